// The designer and the controls-and-fields tool window on two logical threads, meeting as the
// program has them meet: the designer's thread hands its canvas events to the designer, applies the
// tool window's settings when told, tells the tool window about its current control after every
// event, and notes the fields dropped on it; the tool window is the program's. A small catalogue
// of fields for report type 1, and the current directory (where the settings file lies) a fresh
// folder. Test helper of tests/designer.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "designer/canvas_keys.h"
#include "designer/controls_and_fields_window.h"
#include "designer/designer_events.h"
#include "designer/designer_globals.h"
#include "designer/runtime_canvas.h"
#include "designer/tool_settings.h"
#include "frame/designer_texts.h"
#include "platform/files/file_system.h"
#include "platform/ui/window.h"
#include "tests/designer/canvas_sample.h"
#include "tests/designer/design_on_window.h"
#include "tests/frame/design_fixture.h"

namespace designer::test {

class ToolWindowFixture : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    keptDirectory_ = files::currentDirectory();
    ASSERT_TRUE(files::setCurrentDirectory(path("")));
    frame::DesignerTexts.load("qosimes.ini");
    makeCatalogue();
    startDesigner();
  }
  void TearDown() override {
    files::setCurrentDirectory(keptDirectory_);
    Glo_HandleSize = 70;
    DesignFixture::TearDown();
  }

  // The tool window, as the designer window starts it.
  void startToolWindow() {
    tool = rt_.start(ControlsAndFieldsWindow);
    ASSERT_NE(rt_.window(tool), nullptr);
  }
  ui::Window& toolWindow() { return *rt_.window(tool); }
  int toolControl(const char* use) { return toolWindow().control(use); }
  long shown(const char* use, ui::Prop prop) { return toolWindow().property(use, prop).number(); }
  void clickTool(const char* use) { rt_.click(tool, toolControl(use)); }

  // Input on the designer's canvas, in thousandths of an inch.
  void clickCanvas(int x, int y, int keyCode = ui::Key::LeftButton) {
    rt_.click(designerThread, 0, x, y, keyCode);
  }
  void pressCanvas(int keyCode) { rt_.pressKey(designerThread, 0, keyCode); }

  DesignerClass& designer() { return *designer_; }
  ReportControlClass& controlNumbered(std::int32_t number) {
    for (const auto& band : *designer_->BANDS)
      if (ReportControlClass* found = band->FindBandControl(number)) return *found;
    throw std::logic_error("no such control");
  }

  int designerThread = 0;
  int tool = 0;
  CanvasSample sample;
  std::int32_t image = 0;          // an image control in Totals at canvas (900..1300, 1420..1620)
  std::int32_t field = 0;          // a field control in Totals at canvas (2000..2600, 1420..1520)
  int settingsApplied = 0;         // ToolSettingsChanged events the designer took
  std::vector<std::string> drops;  // the drop data of every drop on the canvas
  std::vector<int> dropsAt;        // and the band place under the mouse then

 private:
  void makeCatalogue() {
    for (store::Table* table :
         std::initializer_list<store::Table*>{&R_Types.get(), &R_Fields.get(), &R_FonT.get()}) {
      ASSERT_TRUE(table->create()) << table->name();
      ASSERT_TRUE(table->open()) << table->name();
    }
    R_Types->clear();
    R_T->TYPENUMBER = 1;
    R_T->TYPENAME = "Invoice";
    ASSERT_TRUE(R_Types->add());
    // number, user name; the type offers 3, 1, 2 and 99 (no field of the catalogue)
    for (const auto& [number, name] :
         {std::pair<int, const char*>{1, "Customer"}, {2, "Amount"}, {3, "Date"}}) {
      R_Fields->clear();
      R_F->FIELDNUMBER = number;
      R_F->USERFIELDNAME = name;
      R_F->FIELDNAME = name;
      ASSERT_TRUE(R_Fields->add());
    }
    for (int number : {3, 1, 2, 99}) {
      R_FonT->clear();
      R_O->TYPENUMBER = 1;
      R_O->FIELDNUMBER = number;
      ASSERT_TRUE(R_FonT->add());
    }
    for (store::Table* table :
         std::initializer_list<store::Table*>{&R_Types.get(), &R_Fields.get(), &R_FonT.get()})
      table->close();
  }

  void startDesigner() {
    designerThread = rt_.start([this] {
      ui::Window window(designCanvasSpec());
      window.open();
      for (int key : CanvasAlertKeys)
        window.alert(0, key);
      window.setProperty(0, ui::Prop::DropID, DragFromFieldList);
      RuntimeCanvas canvas(window);
      DesignerClass designer;
      designer.InitDesign(canvas, linesAndTotalsBands());
      designer.ShowAllBands();
      sample = fillCanvasSample(designer);
      image = addSampleControl(designer, 5, ImageControl, 100, 20, 400, 200).CTRL->CTRLNO;
      field = addSampleControl(designer, 5, FieldControl, 1200, 20, 600, 100, "@N12.2").CTRL->CTRLNO;
      designer.RefreshDesignWindow();
      designer.DESIGNCHANGED = 0;
      designer_ = &designer;
      Glo_Designer = &designer;
      Glo_DesignerHandle = &window;
      Glo_DesignerThread = window.thread();
      Glo_ToolboxReportType = 1;
      CurrentControlAnnouncer announcer;
      while (window.accept()) {
        const int event = window.event();
        if (event == DesignerEvent::ToolSettingsChanged) {
          ++settingsApplied;
          ApplyToolSettings(designer);
          announcer.note(designer);
        } else if (event == ui::Event::Drop) {
          std::int32_t control = 0, band = 0;
          designer.FindItemAtMouse(control, band);
          drops.push_back(window.dropId());
          dropsAt.push_back(band);
        } else if (designer.HandleCanvasEvent()) {
          window.consume();
        }
        announcer.announce(designer);
      }
      Glo_Designer = nullptr;
      Glo_DesignerHandle = nullptr;
      designer.DisposeDesign();
    });
  }

  DesignerClass* designer_ = nullptr;
  std::string keptDirectory_;
};

}  // namespace designer::test
