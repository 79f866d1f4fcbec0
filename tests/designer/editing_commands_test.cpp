// The editing commands on a design shown on a real window of the runtime in test mode: align and
// same size against the selected control, the unit switch, deleting controls and bands, inserting
// bands and controls through the dialogs' seams.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "designer/designer_globals.h"
#include "frame/designer_texts.h"
#include "platform/ui/message.h"
#include "tests/designer/canvas_sample.h"
#include "tests/designer/design_on_window.h"
#include "tests/designer/fake_canvas.h"

namespace designer {
namespace {

using test::DesignOnWindow;
using ui::Event;
using ui::Key;

constexpr int ctrlClick = Key::Ctrl | Key::LeftButton;

class EditingCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::DesignerTexts.load("no-translation-file.ini");
    design = std::make_unique<DesignOnWindow>(rt, test::linesAndTotalsBands(), [this](DesignerClass& d) {
      sample = test::fillCanvasSample(d);
      totalsControl = test::addSampleControl(d, 5, StringControl, 3000, 100, 400, 100, "T").CTRL->CTRLNO;
    });
  }
  void TearDown() override { Glo_HandleSize = 70; }

  DesignerClass& designer() { return design->designer(); }
  ui::Window& window() { return design->window(); }
  ScreenControlClass& control(std::int32_t number) { return *test::screenControlOf(designer(), number); }
  // A control's rectangle on the canvas.
  std::tuple<int, int, int, int> canvasRect(std::int32_t number) {
    const ScreenControlClass& c = control(number);
    return {c.WINXPOS, c.WINYPOS, c.WINWIDTH, c.WINHEIGHT};
  }
  void place(std::int32_t number, int x, int y, int width, int height) {
    ScreenControlClass& c = control(number);
    std::tie(c.XPOS, c.YPOS, c.WIDTH, c.HEIGHT) = std::make_tuple(x, y, width, height);
    designer().RefreshDesignWindow();
  }
  std::string status(int zone) { return window().property(0, ui::Prop::StatusText, zone).text(); }

  ui::test::TestRuntime rt;
  test::CanvasSample sample;
  std::int32_t totalsControl = 0;  // T: in Totals at (3000, 100), 400 x 100
  std::unique_ptr<DesignOnWindow> design;
};

TEST_F(EditingCommands, AlignAndSameSizeFollowTheSelectedControl) {
  // s: A at canvas x 1000, 500 x 180 (y 1020); t: B 200 x 100 at canvas (1800, 1200); both in Lines.
  place(sample.A, 200, 20, 500, 180);
  place(sample.B, 1000, 200, 200, 100);
  design->click(1900, 1250);             // B
  design->click(1100, 1100, ctrlClick);  // B tagged, A selected
  ASSERT_EQ(designer().CountTaggedControls(), 1);
  const struct {
    void (DesignerClass::*command)();
    std::tuple<int, int, int, int> t;
    const char* name;
  } cases[] = {
      {&DesignerClass::AlignLeftEdges, {1000, 1200, 200, 100}, "align left"},
      {&DesignerClass::AlignRightEdges, {1300, 1200, 200, 100}, "align right: 1000 + 500 - 200"},
      {&DesignerClass::AlignTopEdges, {1800, 1020, 200, 100}, "align top"},
      {&DesignerClass::AlignBottomEdges, {1800, 1100, 200, 100}, "align bottom: 1020 + 180 - 100"},
      {&DesignerClass::MakeSameHeight, {1800, 1200, 200, 180}, "same height"},
      {&DesignerClass::MakeSameWidth, {1800, 1200, 500, 100}, "same width"},
      {&DesignerClass::MakeSameSize, {1800, 1200, 500, 180}, "same size"},
  };
  for (const auto& c : cases) {
    place(sample.B, 1000, 200, 200, 100);
    designer().DESIGNCHANGED = 0;
    (designer().*c.command)();
    EXPECT_EQ(canvasRect(sample.B), c.t) << c.name;
    EXPECT_EQ(window().property(sample.B, ui::Prop::Xpos).number(), std::get<0>(c.t)) << c.name;
    EXPECT_EQ(window().property(sample.B, ui::Prop::Width).number(), std::get<2>(c.t)) << c.name;
    EXPECT_EQ(canvasRect(sample.A), std::make_tuple(1000, 1020, 500, 180)) << c.name;
    EXPECT_EQ(designer().CountTaggedControls(), 1) << c.name;
    EXPECT_EQ(designer().CURRENTCONTROL, sample.A) << c.name;
    EXPECT_EQ(designer().DESIGNCHANGED, 1) << c.name;
  }
  EXPECT_EQ(control(sample.B).HEIGHT, 180) << "the size is the design's too";

  // A control of another band aligns only as far as its band allows: Totals begins at 1400.
  design->click(4000, 1550);             // T: 3800..4200 x 1500..1600
  design->click(1100, 1100, ctrlClick);  // T tagged, A selected
  designer().AlignTopEdges();
  EXPECT_EQ(std::get<1>(canvasRect(totalsControl)), 1400);
  EXPECT_EQ(control(totalsControl).YPOS, 0);
}

TEST_F(EditingCommands, TheUnitSwitchConvertsTheDesignAndTheStep) {
  design->click(1000, 1100);  // A, at (100, 20), 500 x 180 in thousandths
  design->click(1900, 1100, ctrlClick);
  designer().SetMeasureUnit('1');  // already in thousandths: nothing at all
  EXPECT_EQ(designer().CountTaggedControls(), 1);
  EXPECT_EQ(designer().DESIGNCHANGED, 0);

  designer().SetMeasureUnit('M');
  EXPECT_EQ(designer().GetMeasureUnit(), 'M');
  EXPECT_EQ(designer().GetStepSize(), 1) << "40 x 25.4 / 1000 = 1.016";
  EXPECT_EQ(Glo_HandleSize, 2);
  EXPECT_EQ(window().property(0, ui::Prop::MM).number(), 1);
  EXPECT_EQ(std::make_tuple(designer().PAPERCTRL->WIDTH, designer().PAPERCTRL->HEIGHT),
            std::make_tuple(216, 297));
  EXPECT_EQ(std::make_tuple(window().property(0, ui::Prop::Width).number(),
                            window().property(0, ui::Prop::Height).number()),
            std::make_tuple(236L, 317L));
  const ScreenControlClass& area = *designer().DETAILAREA;
  EXPECT_EQ(std::make_tuple(area.XPOS, area.YPOS, area.WIDTH, area.HEIGHT),
            std::make_tuple(20, 25, 175, 246));
  const ScreenControlClass& a = control(sample.A);
  EXPECT_EQ(std::make_tuple(a.XPOS, a.YPOS, a.WIDTH, a.HEIGHT), std::make_tuple(3, 1, 13, 5));
  EXPECT_EQ(std::make_tuple(a.WINXPOS, a.WINYPOS), std::make_tuple(23, 26)) << "within Lines at (20, 25)";
  EXPECT_EQ(designer().CountTaggedControls(), 0);
  EXPECT_EQ(designer().CURRENTCONTROL, sample.B) << "the selection stays, in the new unit";
  EXPECT_EQ(status(1), "pos: (25,1)  size: (5,5)");
  EXPECT_EQ(designer().DESIGNCHANGED, 1);

  // A step of 3 mm goes back as ROUND(118.11, 10) = 120; the paper as ROUND(v x 1000 / 25.4).
  designer().SetStepSize(3);
  designer().SetMeasureUnit('1');
  EXPECT_EQ(designer().GetStepSize(), 120);
  EXPECT_EQ(Glo_HandleSize, 70);
  EXPECT_EQ(window().property(0, ui::Prop::Thous).number(), 1);
  EXPECT_EQ(std::make_tuple(designer().PAPERCTRL->WIDTH, designer().PAPERCTRL->HEIGHT),
            std::make_tuple(8504, 11693));
  EXPECT_EQ(std::make_tuple(a.XPOS, a.WIDTH), std::make_tuple(118, 512));

  // The default step makes the round trip unchanged.
  designer().SetStepSize(40);
  designer().SetMeasureUnit('M');
  designer().SetMeasureUnit('1');
  EXPECT_EQ(designer().GetStepSize(), 40);
}

TEST_F(EditingCommands, DeleteRemovesTheTaggedControlsAndTheCurrentOne) {
  design->click(1000, 1100);             // A
  design->click(1900, 1100, ctrlClick);  // A tagged, B current
  design->click(2810, 1300, ctrlClick);  // B tagged, C current
  const std::int32_t tagHandle = designer().TAGGEDCTRLS->at(1)->BOXCTRL->CTRLNO;
  design->press(Key::Delete);
  EXPECT_EQ(design->lastAnswer(Event::AlertKey, Key::Delete), 0);
  EXPECT_TRUE(designer().band(4)->BANDCONTROLS->isEmpty());
  for (std::int32_t number : {sample.A, sample.B, sample.C, tagHandle})
    EXPECT_FALSE(window().hasControl(number)) << number;
  EXPECT_EQ(std::make_tuple(designer().SELECTEDCTRL, designer().CURRENTBAND, designer().CURRENTCONTROL),
            std::make_tuple(SelectedBand, 4, 0));
  EXPECT_EQ(designer().CountTaggedControls(), 0);
  EXPECT_EQ(status(2), "Band: Lines");
  EXPECT_EQ(designer().DESIGNCHANGED, 1);
  EXPECT_TRUE(window().hasControl(sample.H)) << "other bands keep theirs";

  // Delete on the band now removes it and its other controls; the paper is selected.
  design->press(Key::Delete);
  EXPECT_EQ(designer().band(4)->PRESENT, 0);
  EXPECT_EQ(window().property(designer().band(4)->CTRL->CTRLNO, ui::Prop::Hide).number(), 1);
  EXPECT_EQ(designer().SELECTEDCTRL, SelectedPaper);
  EXPECT_EQ(designer().CanInsertBand(), 1);

  // Nothing to delete: the commands do nothing.
  const std::int32_t next = designer().NEXTCTRL;
  designer().DeleteSelectedControls();
  designer().RemoveSelectedBand();
  EXPECT_EQ(designer().NEXTCTRL, next);
  EXPECT_EQ(designer().SELECTEDCTRL, SelectedPaper);
}

TEST_F(EditingCommands, InsertBandOffersTheAbsentBandsOfTheView) {
  std::vector<std::vector<std::string>> offers;
  std::optional<std::string> answer;
  designer().dialogs.selectNewBand = [&](const std::vector<std::string>& names) {
    offers.push_back(names);
    return answer;
  };
  // Every band is present: nothing is offered and nothing happens.
  EXPECT_EQ(designer().CanInsertBand(), 0);
  designer().InsertBand();
  EXPECT_TRUE(offers.empty());

  design->click(5000, 1300);
  design->press(Key::Delete);  // Lines
  design->click(5000, 1050);
  design->press(Key::Delete);  // Totals, now at the top of the detail area
  designer().DESIGNCHANGED = 0;
  design->click(1000, 850);  // H, selected while the dialog is cancelled
  designer().InsertBand();
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0], (std::vector<std::string>{"Lines", "Totals"}));
  EXPECT_EQ(designer().band(4)->PRESENT, 0);
  EXPECT_EQ(designer().DESIGNCHANGED, 0);
  EXPECT_EQ(designer().SELECTEDCTRL, SelectedControl);

  answer = "Totals                          ";  // the dialog hands the name back padded
  designer().InsertBand();
  EXPECT_EQ(designer().band(5)->PRESENT, 1);
  EXPECT_EQ(std::make_tuple(designer().SELECTEDCTRL, designer().CURRENTBAND),
            std::make_tuple(SelectedBand, 5));
  EXPECT_EQ(window().property(designer().band(5)->CTRL->CTRLNO, ui::Prop::Hide).number(), 0);
  EXPECT_EQ(designer().band(5)->CTRL->WINYPOS, 1000) << "stacked at the top of the detail area";
  EXPECT_EQ(status(2), "Band: Totals");
  EXPECT_EQ(designer().DESIGNCHANGED, 1);

  // The page-form view offers the page form alone.
  designer().SetCurrentView('F');
  EXPECT_EQ(designer().CanInsertBand(), 0);
  design->click(5000, 5000);
  design->press(Key::Delete);
  EXPECT_EQ(designer().band(1)->PRESENT, 0);
  answer = "PageForm";
  designer().InsertBand();
  EXPECT_EQ(offers.back(), (std::vector<std::string>{"PageForm"}));
  EXPECT_EQ(designer().band(1)->PRESENT, 1);
}

TEST_F(EditingCommands, InsertModePlacesAControlOnlyWhenTheDialogConfirms) {
  std::vector<std::pair<std::int32_t, std::int32_t>> asked;  // (band's box number, control number)
  bool confirm = false;
  designer().dialogs.addBandControl = [&](BandClass& band, std::int32_t number) {
    asked.emplace_back(band.CTRL->CTRLNO, number);
    if (!confirm) return false;
    auto control = std::make_unique<ReportControlClass>(band.window());
    control->InitReportControl();
    control->PICTURE.assign("New");
    control->CTRL->CTRLNO = number;
    control->CreateControlWindow();
    control->ApplyControlProperties();
    ScreenControlClass& ctrl = *control->CTRL;
    ctrl.SetScreenControlPosition(band.CTRL->WINXPOS, band.CTRL->WINYPOS,
                                  band.window().mouseX() - band.CTRL->WINXPOS,
                                  band.window().mouseY() - band.CTRL->WINYPOS, 600, 200, 0, 0);
    band.BANDCONTROLS->add(std::move(control));
    return true;
  };
  const std::int32_t next = designer().NEXTCTRL;
  designer().StartInsertMode();
  EXPECT_EQ(ui::cursor(), ui::Cursor::Cross);
  EXPECT_EQ(status(2), "Place new control");
  design->click(5000, 1550);  // in Totals; the dialog is cancelled
  EXPECT_EQ(design->lastAnswer(Event::PreAlert), 0);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(designer().band(5)->CTRL->CTRLNO, next));
  EXPECT_EQ(designer().NEXTCTRL, next);
  EXPECT_EQ(std::make_tuple(designer().SELECTEDCTRL, designer().CURRENTBAND),
            std::make_tuple(SelectedBand, 5));
  EXPECT_EQ(designer().ISINSERTING, 0);
  EXPECT_EQ(ui::cursor(), ui::Cursor::Normal);
  EXPECT_EQ(designer().DESIGNCHANGED, 0);
  EXPECT_FALSE(window().hasControl(next));

  // Outside every band: nothing is asked.
  designer().StartInsertMode();
  design->click(300, 300);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(designer().SELECTEDCTRL, SelectedBand) << "the click selects nothing either";

  // Esc leaves insert mode.
  designer().StartInsertMode();
  design->press(Key::Esc);
  EXPECT_EQ(designer().ISINSERTING, 0);
  EXPECT_EQ(ui::cursor(), ui::Cursor::Normal);

  confirm = true;
  designer().StartInsertMode();
  design->click(5000, 1550);
  EXPECT_EQ(designer().NEXTCTRL, next + 1);
  EXPECT_EQ(std::make_tuple(designer().SELECTEDCTRL, designer().CURRENTBAND, designer().CURRENTCONTROL),
            std::make_tuple(SelectedControl, 5, next));
  EXPECT_EQ(window().property(next, ui::Prop::Hide).number(), 0);
  EXPECT_EQ(window().property(next, ui::Prop::Xpos).number(), 5000);
  EXPECT_EQ(status(2), "String: New");
  EXPECT_EQ(designer().DESIGNCHANGED, 1);
}

TEST_F(EditingCommands, TheViewSwitchSelectsThePaperAndChangesNothing) {
  design->click(1000, 850);  // H in the page header
  designer().SetCurrentView('F');
  EXPECT_EQ(designer().GetCurrentView(), 'F');
  EXPECT_EQ(designer().SELECTEDCTRL, SelectedPaper);
  EXPECT_EQ(window().property(designer().band(2)->CTRL->CTRLNO, ui::Prop::Hide).number(), 1);
  EXPECT_EQ(window().property(sample.H, ui::Prop::Hide).number(), 1);
  EXPECT_EQ(window().property(sample.F, ui::Prop::Hide).number(), 0);
  EXPECT_EQ(designer().DESIGNCHANGED, 0);
  // In page-form view a click finds the page form's controls only.
  design->click(1000, 950);
  EXPECT_EQ(designer().CURRENTCONTROL, sample.F);
}

// The offer is not cut at any length, and the name chosen is matched among the bands offered, so a
// present band of the same name is never taken for it.
TEST(InsertBand, OffersEveryAbsentBandAndTakesOnlyAnOfferedOne) {
  frame::DesignerTexts.load("no-translation-file.ini");
  test::FakeCanvas canvas;
  DesignerClass designer;
  std::vector<DetailBandDefinition> details(40);
  for (std::uint8_t n = 1; n <= 40; ++n) {
    details[n - 1].DETAILNUMBER = n;
    details[n - 1].DETAILNAME.assign(n == 40 ? std::string("Lines")
                                             : "Detail band number " + std::to_string(n));
  }
  details[0].DETAILNAME.assign("Lines");
  designer.InitDesign(canvas, details);
  designer.ShowAllBands();
  for (std::size_t place = 5; place <= designer.BANDS->records(); ++place)
    designer.band(place)->PRESENT = 0;
  std::vector<std::string> offered;
  designer.dialogs.selectNewBand = [&](const std::vector<std::string>& names) {
    offered = names;
    return std::optional<std::string>("Lines");
  };
  designer.InsertBand();
  ASSERT_EQ(offered.size(), 39u);  // places 5 to 43: far beyond 500 characters of names
  EXPECT_EQ(offered.front(), "Detail band number 2");
  EXPECT_EQ(offered.back(), "Lines");
  EXPECT_EQ(designer.band(43)->PRESENT, 1) << "the absent band named Lines, not the present one at 4";
  EXPECT_EQ(designer.CURRENTBAND, 43);
  designer.DisposeDesign();
  Glo_HandleSize = 70;
}

}  // namespace
}  // namespace designer
