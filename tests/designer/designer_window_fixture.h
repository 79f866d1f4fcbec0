// The designer window on a real window in test mode over a small catalogue: report types with a
// detail band and fields, the stand-in tool window, and the user's steps (New, Open, Save as, a
// field dragged onto a band, a tool placed) as helpers.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/designer_window_calls.h"
#include "designer/report_designer.h"
#include "frame/designer_texts.h"
#include "resources/designer_window.h"
#include "tests/designer/picker_fixture.h"
#include "tests/designer/stand_in_toolbox.h"

namespace designer::test {

using Item = resources::DesignerControl;

// The places of a new Invoices design's bands that the tests use.
inline constexpr std::size_t kPageHeader = 2;
inline constexpr std::size_t kLines = 4;  // the detail band

class DesignerWindowFixture : public PickerFixture {
 protected:
  bool seeded() const override { return false; }

  // Report types 1 "Invoices" (detail band 1 "Lines") and 2 "Orders"; fields 11 "Customer" (page
  // header or detail), 12 "Amount" (detail only, resizable), 13 "Page number" (page footer), all
  // offered on Invoices.
  void SetUp() override {
    PickerFixture::SetUp();
    frame::DesignerTexts.load("no-translation-file.ini");
    DesignerCalls = DesignerOwnCalls();
    DesignerCalls.ControlsAndFieldsWindow = StandInToolbox::run;
    StandInToolbox::received().clear();
    TablesInUse tables{R_Types, R_BonTypes, R_Fields, R_FonT};
    addType(1, "Invoices", 0);
    addType(2, "Orders", 0);
    R_BonTypes->clear();
    R_B->TYPENUMBER = 1;
    R_B->DETAILNUMBER = 1;
    R_B->DETAILNAME = "Lines";
    ASSERT_TRUE(R_BonTypes->add());
    addField(11, "Customer", "CUS:Name", 2 | 8, 0, "@s30");
    addField(12, "Amount", "INV:Amount", 8, 1, "@n10,.2");
    addField(13, "Page number", "PageNo", 4, 0, "@n4");
    for (std::int32_t field : {11, 12, 13}) {
      R_O->TYPENUMBER = 1;
      R_O->FIELDNUMBER = field;
      ASSERT_TRUE(R_FonT->add());
    }
  }
  void TearDown() override {
    DesignerCalls = DesignerOwnCalls();
    PickerFixture::TearDown();
  }

  static void addField(std::int32_t number, const std::string& user, const std::string& name,
                       std::uint8_t bands, std::uint8_t resizable, const std::string& picture) {
    R_Fields->clear();
    R_F->FIELDNUMBER = number;
    R_F->USERFIELDNAME = user;
    R_F->FIELDNAME = name;
    R_F->FIELDTYPE = 2;
    R_F->BAND = bands;
    R_F->RESIZABLE = resizable;
    R_F->PICTURE = picture;
    ASSERT_TRUE(R_Fields->add()) << user;
  }

  // THEREPORTDESIGNER on a thread of its own; returned_ is set when it has returned.
  int startDesigner(std::int32_t request = 0) {
    returned_ = false;
    designer_ = rt_.start([this, request] {
      *Glo_Request = request;
      THEREPORTDESIGNER();
      response_ = *Glo_Response;
      returned_ = true;
    });
    return designer_;
  }

  // An application frame smaller than a page, 750 by 650 pixels, its corner at (x, y) in dialog
  // units: the designer opens in it.
  void startFrame(int x = 0, int y = 0) {
    frame_ = rt_.start([x, y] {
      ui::WindowSpec spec;
      spec.caption = "Frame";
      spec.kind = ui::WindowKind::Frame;
      spec.x = x;
      spec.y = y;
      spec.width = 500;
      spec.height = 400;
      ui::Window window(spec);
      window.open();
      while (window.accept()) {
      }
    });
  }

  ui::Window& designerWindow() { return *rt_.window(designer_); }
  DesignerClass& design() { return *Glo_Designer; }
  void menu(int control) { rt_.post(ui::Event::Accepted, control, designer_); }
  long disabled(int control) { return designerWindow().property(control, ui::Prop::Disable).number(); }
  std::string title() { return rt_.shownText(designer_, 0); }

  // New for a report type, chosen in the picker by name.
  void newDesign(const std::string& type) {
    menu(Item::New);
    ASSERT_EQ(rt_.window(designer_)->property(0, ui::Prop::Text).text(), "Select report for new layout");
    pickRow("?BROWSE:1", type);
    rt_.post(ui::Event::Accepted, "?SELECT:2", designer_);
  }
  // Save as under a name, confirmed in the dialog.
  void saveAs(const std::string& name) {
    menu(Item::SaveAs);
    ASSERT_EQ(rt_.window(designer_)->property(0, ui::Prop::Text).text(), "Save Design As");
    const int entry = control(designer_, "?R_D:DESIGNNAME");
    rt_.window(designer_)->setProperty(entry, ui::Prop::Text, "");
    rt_.typeText(designer_, entry, name);
    rt_.post(ui::Event::Accepted, "?OK", designer_);
  }
  // Open a design of a type by name.
  void open(const std::string& type, const std::string& name) {
    menu(Item::Open);
    ASSERT_EQ(rt_.window(designer_)->property(0, ui::Prop::Text).text(), "Open Design");
    pickRow("?LIST:2", type);
    pickRow("?LIST", name);
    rt_.post(ui::Event::Accepted, "?OK", designer_);
  }
  void pickRow(const char* list, const std::string& name) {
    const std::vector<std::string> names = shownNames(designer_, list);
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end()) << name;
    rt_.clickRow(designer_, control(designer_, list), static_cast<int>(at - names.begin()) + 1);
  }

  // A band's box on the canvas, in the window's unit (thousandths of an inch).
  struct Box {
    int x, y, width, height;
  };
  Box bandBox(std::size_t place) {
    const ScreenControlClass& c = *design().band(place)->CTRL;
    return {c.WINXPOS, c.WINYPOS, c.WINWIDTH, c.WINHEIGHT};
  }
  // A field of the stand-in tool window dragged to a canvas position.
  void dropField(int fieldPlace, int x, int y) {
    rt_.drag(Glo_ToolboxThread, StandInToolbox::FirstField + fieldPlace, designer_, 0, x, y);
  }
  // A tool chosen in the stand-in tool window and placed with a click on the canvas.
  void placeTool(DroppingTool tool, int x, int y) {
    rt_.click(Glo_ToolboxThread, tool + 1);
    rt_.click(designer_, 0, x, y);
  }
  // The controls of a band, as the design holds them.
  std::vector<const ReportControlClass*> controlsOf(std::size_t place) {
    std::vector<const ReportControlClass*> controls;
    for (const auto& c : *design().band(place)->BANDCONTROLS)
      controls.push_back(c.get());
    return controls;
  }
  // A design's content records as stored: (sequence, type, band or control type, data).
  using ContentRow = std::tuple<std::int32_t, std::string, int, std::string>;
  std::vector<ContentRow> contentOf(std::int32_t design) {
    std::vector<ContentRow> rows;
    TablesInUse tables{R_Content};
    R_Content->set(R_C_DESIGNNUMBERSEQ);
    while (R_Content->next())
      if (R_C->DESIGNNUMBER == design)
        rows.emplace_back(R_C->SEQUENCENUMBER, R_C->RECORDTYPE.str(), R_C->BCTYPE,
                          std::string(R_C->THEDATA.view()));
    return rows;
  }

  int designer_ = 0;
  int frame_ = 0;
  bool returned_ = false;
  std::int32_t response_ = -1;
};

}  // namespace designer::test
