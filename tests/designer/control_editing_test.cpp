// Inserting and editing a control through the control properties dialog on a design shown on a real
// window: a control inserted at the mouse, edited, saved and read back unchanged; a cancelled
// insertion; a type change that needs another kind of window control.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "designer/designer_dialogs.h"
#include "designer/designer_globals.h"
#include "designer/property_exchange.h"
#include "tests/designer/canvas_sample.h"
#include "tests/designer/control_properties_fixture.h"
#include "tests/designer/design_on_window.h"
#include "tests/designer/dialog_input.h"
#include "tests/designer/fake_canvas.h"

namespace designer {
namespace {

using ui::Event;
using ui::Key;
using ui::Prop;

// Each test gets a design shown on a window, filled with the canvas sample, whose insert mode adds
// a control through the control properties dialog. The catalogue is opened before the design is
// built.
class ControlEditingTest : public test::ControlPropertiesFixture {
 protected:
  void SetUp() override {
    ControlPropertiesFixture::SetUp();
    openCatalogue();
    design =
        std::make_unique<test::DesignOnWindow>(rt_, test::linesAndTotalsBands(), [this](DesignerClass& d) {
          R_Types->clear();
          R_T->TYPENUMBER = 1;  // the design's report type, whose fields the dialog offers
          sample = test::fillCanvasSample(d);
          // Insert mode then opens the control properties dialog for the new control. The tests
          // drive that dialog through dialog(), choose(), type() and post().
          d.dialogs.addBandControl = AddBandControlByDialog;
        });
  }
  // The design is released before the fixture's own TearDown. Glo_HandleSize goes back to 70 so
  // that no test's value carries into the next.
  void TearDown() override {
    design.reset();
    Glo_HandleSize = 70;
    ControlPropertiesFixture::TearDown();
  }

  DesignerClass& designer() { return design->designer(); }
  // The dialog open on the designer's thread over its window.
  ui::Window& dialog() { return *rt_.window(design->thread); }
  // These helpers act on the designer's thread, which is where the dialog runs.
  void choose(const char* use, int place) { test::chooseItem(rt_, design->thread, use, place); }
  void type(const char* use, const std::string& text) { test::typeInto(rt_, design->thread, use, text); }
  void post(int event, const char* use) { rt_.post(event, use, design->thread); }
  ReportControlClass* control(std::size_t band, std::int32_t number) {
    return designer().band(band)->FindBandControl(number);
  }

  test::CanvasSample sample;
  std::unique_ptr<test::DesignOnWindow> design;
};

// The fields of a control that a save stores and a load reads back.
auto storedFields(const ReportControlClass& c) {
  return std::make_tuple(c.USERFIELDNAME.str(), c.FIELDNAME.str(), int(c.CONTROLTYPE), c.JUSTIFICATION,
                         int(c.RESIZABLE), c.PICTURE.str(), int(c.TRANSPARENT), c.LINECOLOR, c.BOXCOLOR,
                         int(c.BOXROUND), c.FONTNAME.str(), c.FONTSTYLE, c.FONTSIZE, c.FONTCOLOR,
                         c.CTRL->XPOS, c.CTRL->YPOS, c.CTRL->WIDTH, c.CTRL->HEIGHT);
}

TEST_F(ControlEditingTest, AControlInsertedAtTheMouseAndEditedIsSavedAndReadBackUnchanged) {
  const std::int32_t number = designer().NEXTCTRL;
  designer().StartInsertMode();
  design->click(5000, 1550);  // in Totals, whose box lies at (800, 1400)
  // dialog() returns the thread's top window, so it differs from the design's window only while
  // the dialog is open.
  ASSERT_NE(&dialog(), &design->window()) << "the dialog is open";
  EXPECT_EQ(dialog().property("?LOC:DEFAULTW", Prop::Selected), 1);
  // The dialog gives the position relative to the band that was clicked. Here 5000 − 800 = 4200
  // and 1550 − 1400 = 150.
  EXPECT_EQ(dialog().property("?LOC:X", Prop::Text), "4200");
  EXPECT_EQ(dialog().property("?LOC:Y", Prop::Text), "150");
  choose("?LOC:CTRLTYPE", FieldControl);
  choose("?LOC:FIELD", 2);  // Customer
  post(Event::Accepted, "?OK");
  ASSERT_EQ(rt_.window(design->thread), &design->window()) << "the dialog closed";

  // The insertion uses the number that NEXTCTRL held before it, then advances NEXTCTRL by one. The
  // new control is left selected in band 5, Totals.
  EXPECT_EQ(designer().NEXTCTRL, number + 1);
  EXPECT_EQ(std::make_tuple(designer().SELECTEDCTRL, designer().CURRENTBAND, designer().CURRENTCONTROL),
            std::make_tuple(SelectedControl, 5, number));
  ReportControlClass* inserted = control(5, number);
  ASSERT_NE(inserted, nullptr);
  EXPECT_EQ(inserted->CONTROLTYPE, FieldControl);
  EXPECT_EQ(inserted->USERFIELDNAME.str(), "Customer");
  EXPECT_EQ(inserted->FIELDNAME.str(), "CUS:NAME");
  EXPECT_EQ(inserted->PICTURE.str(), "@S30");
  EXPECT_EQ(inserted->JUSTIFICATION, 'R') << "the catalogue's, for a field newly chosen";
  // The width is -1 because the default width was left chosen.
  EXPECT_EQ(std::make_tuple(inserted->CTRL->XPOS, inserted->CTRL->YPOS, inserted->CTRL->WIDTH),
            std::make_tuple(4200, 150, -1));
  // On the canvas the control sits back at x 5000, which is the band's 800 plus 4200.
  EXPECT_EQ(design->window().property(number, Prop::Xpos), 5000);
  EXPECT_EQ(design->window().property(number, Prop::Hide), 0);
  EXPECT_EQ(designer().DESIGNCHANGED, 1);

  // Enter edits the selected control: a fixed width, centred, a numeric picture with a comma.
  designer().DESIGNCHANGED = 0;
  design->press(Key::Enter);
  ASSERT_NE(&dialog(), &design->window());
  EXPECT_EQ(dialog().property("?LOC:X", Prop::Text), "4200");
  EXPECT_EQ(dialog().property("?LOC:JUST", Prop::Selected), 2) << "its own justification: Right";
  choose("?LOC:DEFAULTW", 2);
  type("?LOC:W", "900");
  choose("?LOC:JUST", 3);  // Center
  type("?LOC:PICTEXTFILE", "@N12,2");
  post(Event::Accepted, "?OK");
  ASSERT_EQ(rt_.window(design->thread), &design->window());
  EXPECT_EQ(inserted->PICTURE.str(), "@N12`2") << "a field's first comma becomes a grave accent";
  EXPECT_EQ(inserted->JUSTIFICATION, 'C');
  EXPECT_EQ(inserted->CTRL->WIDTH, 900);
  EXPECT_EQ(design->window().property(number, Prop::Width), 900);
  EXPECT_EQ(design->window().property(number, Prop::Center), 1);
  EXPECT_EQ(designer().DESIGNCHANGED, 1);

  // The fields are taken before the save. They are then compared with those read by a separate
  // designer on a FakeCanvas, using the same layout number, 7.
  const auto before = storedFields(*inserted);
  // The block runs with the designer thread's values, so R_Content and the design belong to the
  // thread that built them.
  rt_.withThreadValues(design->thread, [&] {
    ASSERT_TRUE(R_Content->create());
    ASSERT_TRUE(R_Content->open());
    ASSERT_TRUE(designer().SaveLayout(7));
    test::FakeCanvas canvas;
    DesignerClass loaded;
    loaded.InitDesign(canvas, test::linesAndTotalsBands());
    ASSERT_TRUE(loaded.LoadLayout(7));
    // Band 5 must hold exactly the inserted control. Its records are reached from index 1.
    ASSERT_EQ(loaded.band(5)->BANDCONTROLS->records(), 1u);
    EXPECT_EQ(storedFields(*loaded.band(5)->BANDCONTROLS->at(1)), before);
    loaded.DisposeDesign();
    R_Content->close();
  });
}

// A cancelled dialog leaves NEXTCTRL unchanged, adds no window control and keeps the band selected
// rather than a control.
TEST_F(ControlEditingTest, ACancelledInsertionLeavesTheBandAndTheNumbering) {
  const std::int32_t next = designer().NEXTCTRL;
  designer().StartInsertMode();
  design->click(5000, 1550);
  post(Event::Accepted, "?CANCEL");
  EXPECT_EQ(designer().NEXTCTRL, next);
  EXPECT_TRUE(designer().band(5)->BANDCONTROLS->isEmpty());
  EXPECT_FALSE(design->window().hasControl(next));
  EXPECT_EQ(std::make_tuple(designer().SELECTEDCTRL, designer().CURRENTBAND),
            std::make_tuple(SelectedBand, 5));
  EXPECT_EQ(designer().DESIGNCHANGED, 0);
}

// A string edited into a box needs another kind of window control under the same number; a
// cancelled edit changes nothing.
TEST_F(ControlEditingTest, EditingAStringIntoABoxMakesABox) {
  // The point (1000, 1100) lies within A's box of 900..1400 x 1020..1200.
  design->click(1000, 1100);  // A
  ASSERT_EQ(designer().CURRENTCONTROL, sample.A);
  designer().DESIGNCHANGED = 0;
  // The first Enter is cancelled, so the design stays unchanged and the window control is still a
  // string.
  design->press(Key::Enter);
  post(Event::Accepted, "?CANCEL");
  EXPECT_EQ(designer().DESIGNCHANGED, 0);
  EXPECT_EQ(design->window().property(sample.A, Prop::Type), int(ui::ControlKind::String));

  // The second Enter changes the type to box. The same number must now show a box on the window.
  design->press(Key::Enter);
  choose("?LOC:CTRLTYPE", BoxControl);
  post(Event::Accepted, "?OK");
  EXPECT_EQ(design->window().property(sample.A, Prop::Type), int(ui::ControlKind::Box));
  EXPECT_EQ(control(4, sample.A)->CONTROLTYPE, BoxControl);
  EXPECT_EQ(design->window().property(sample.A, Prop::Fill), 0xFF0000)
      << "the refresh applied its properties";
  EXPECT_EQ(designer().DESIGNCHANGED, 1);
}

}  // namespace
}  // namespace designer
