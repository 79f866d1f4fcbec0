// The canvas driven as a user drives it, on a real window of the runtime in test mode: selecting
// with the mouse, tagging with Ctrl+click, dragging outlines and handles, Tab and Shift+Tab, arrow
// and Ctrl+arrow steps, Esc.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <memory>
#include <tuple>

#include "designer/designer_globals.h"
#include "frame/designer_texts.h"
#include "platform/ui/message.h"
#include "tests/designer/canvas_sample.h"
#include "tests/designer/design_on_window.h"

namespace designer {
namespace {

using test::DesignOnWindow;
using ui::Event;
using ui::Key;

class CanvasEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::DesignerTexts.load("no-translation-file.ini");
    design = std::make_unique<DesignOnWindow>(
        rt, test::linesAndTotalsBands(), [this](DesignerClass& d) { sample = test::fillCanvasSample(d); });
  }
  void TearDown() override { Glo_HandleSize = 70; }

  DesignerClass& designer() { return design->designer(); }
  // The selection as (SELECTEDCTRL, CURRENTBAND, CURRENTCONTROL).
  std::tuple<int, int, int> selection() {
    return {designer().SELECTEDCTRL, designer().CURRENTBAND, designer().CURRENTCONTROL};
  }
  std::string status(int zone) { return design->window().property(0, ui::Prop::StatusText, zone).text(); }
  ScreenControlClass& control(std::int32_t number) { return *test::screenControlOf(designer(), number); }
  std::tuple<int, int, int, int> rect(std::int32_t number) {
    const ScreenControlClass& c = control(number);
    return {c.XPOS, c.YPOS, c.WIDTH, c.HEIGHT};
  }
  int outlineColour(const SizingHandlesClass& handles) {
    return static_cast<int>(design->window().property(handles.BOXCTRL->CTRLNO, ui::Prop::Color).number());
  }

  ui::test::TestRuntime rt;
  test::CanvasSample sample;
  std::unique_ptr<DesignOnWindow> design;
};

TEST_F(CanvasEvents, AClickSelectsWhatLiesUnderTheMouse) {
  const struct {
    int x, y;
    std::tuple<int, int, int> selected;
    const char* status;
  } cases[] = {
      {1000, 1100, {SelectedControl, 4, sample.A}, "String: A"},
      {1000, 850, {SelectedControl, 2, sample.H}, "String: H"},
      {5000, 1300, {SelectedBand, 4, 0}, "Band: Lines"},
      {5000, 1500, {SelectedBand, 5, 0}, "Band: Totals"},
      {5000, 5000, {SelectedDetailArea, 0, 0}, "DetailArea"},
      {300, 300, {SelectedPaper, 0, 0}, "Paper"},
  };
  for (const auto& c : cases) {
    design->click(c.x, c.y);
    EXPECT_EQ(design->lastAnswer(Event::PreAlert), 0) << c.status;
    EXPECT_EQ(design->lastAnswer(Event::AlertKey), 0) << c.status;
    EXPECT_EQ(selection(), c.selected) << c.status;
    EXPECT_EQ(status(2), c.status);
  }
  EXPECT_EQ(status(1), "pos: (0,0)  size: (8500,11700)");

  // A click on the selection, or outside the paper, keeps it: the press goes on to the control.
  design->click(1000, 1100);
  design->click(1100, 1120);
  EXPECT_EQ(design->lastAnswer(Event::PreAlert), 1);
  design->click(8900, 300);
  EXPECT_EQ(design->lastAnswer(Event::PreAlert), 1);
  EXPECT_EQ(selection(), std::make_tuple(SelectedControl, 4, sample.A));
  EXPECT_EQ(status(1), "pos: (100,20)  size: (500,180)");
}

TEST_F(CanvasEvents, CtrlClickTagsAndUntagsControls) {
  constexpr int ctrlClick = Key::Ctrl | Key::LeftButton;
  design->click(1000, 1100);             // A current
  design->click(1900, 1100, ctrlClick);  // A tagged, B current
  ASSERT_EQ(designer().CountTaggedControls(), 1);
  const SizingHandlesClass& tagA = *designer().TAGGEDCTRLS->at(1);
  EXPECT_EQ(tagA.CTRL->CTRLNO, sample.A);
  EXPECT_EQ(design->window().property(tagA.REGIONSE->CTRLNO, ui::Prop::Fill).number(), 0xFF0000);
  EXPECT_EQ(design->window().property(tagA.REGIONSE->CTRLNO, ui::Prop::Hide).number(), 0);
  EXPECT_EQ(selection(), std::make_tuple(SelectedControl, 4, sample.B));

  design->click(2810, 1300, ctrlClick);  // B tagged too, C current
  EXPECT_EQ(designer().CountTaggedControls(), 2);
  EXPECT_EQ(designer().CURRENTCONTROL, sample.C);

  // A plain click on a tagged control keeps the selection and the tags, for a drag of them all.
  design->click(1000, 1100);
  EXPECT_EQ(design->lastAnswer(Event::PreAlert), 1);
  EXPECT_EQ(designer().CountTaggedControls(), 2);
  EXPECT_EQ(designer().CURRENTCONTROL, sample.C);

  // Ctrl+click on a tagged control takes its tag away; the window loses its handles.
  const std::int32_t firstHandleOfA = designer().TAGGEDCTRLS->at(1)->REGIONNW->CTRLNO;
  design->click(1000, 1100, ctrlClick);
  EXPECT_EQ(designer().CountTaggedControls(), 1);
  EXPECT_EQ(designer().TAGGEDCTRLS->at(1)->CTRL->CTRLNO, sample.B);
  EXPECT_FALSE(design->window().hasControl(firstHandleOfA));
  EXPECT_EQ(designer().CURRENTCONTROL, sample.C);

  // Ctrl+click on the current control hands the selection to the last tagged control.
  design->click(2810, 1300, ctrlClick);
  EXPECT_EQ(designer().CountTaggedControls(), 0);
  EXPECT_EQ(selection(), std::make_tuple(SelectedControl, 4, sample.B));
  // Without tags it changes nothing and is consumed.
  design->click(1900, 1100, ctrlClick);
  EXPECT_EQ(design->lastAnswer(Event::AlertKey, ctrlClick), 1);
  EXPECT_EQ(selection(), std::make_tuple(SelectedControl, 4, sample.B));

  // Ctrl+click on something that is not a control selects it and drops every tag.
  design->click(1000, 1100, ctrlClick);
  ASSERT_EQ(designer().CountTaggedControls(), 1);
  design->click(5000, 1300, ctrlClick);
  EXPECT_EQ(designer().CountTaggedControls(), 0);
  EXPECT_EQ(selection(), std::make_tuple(SelectedBand, 4, 0));
}

// A press on a handle lands where the handle's widget lies on the screen, up to half a pixel from
// its place in thousandths: the expectations count from where the drag began (DRAGSTARTX, Y).
TEST_F(CanvasEvents, DraggingTheOutlineMovesTheSelectionAndItsTags) {
  design->click(1900, 1100);                               // B
  design->click(1000, 1100, Key::Ctrl | Key::LeftButton);  // B tagged, A current
  const SizingHandlesClass& selection = *designer().SELECTEDTAG;
  const SizingHandlesClass& tag = *designer().TAGGEDCTRLS->at(1);

  // Down on A's outline and some 200 right, 80 down: the outlines show and follow, the items wait.
  const int outline = selection.BOXCTRL->CTRLNO;
  rt.mouseDown(design->thread, outline, 100, 80);
  rt.moveMouse(design->thread, 0, 1100, 1150);
  rt.moveMouse(design->thread, 0, 1200, 1180);
  const int dx = 1200 - designer().DRAGSTARTX, dy = 1180 - designer().DRAGSTARTY;
  ASSERT_NEAR(dx, 200, 5);
  ASSERT_NEAR(dy, 80, 5);
  EXPECT_EQ(designer().ISDRAGGING, DragMove | int(DragCounts));
  EXPECT_EQ(outlineColour(selection), 0);
  EXPECT_EQ(outlineColour(tag), 0);
  EXPECT_EQ(design->window().property(outline, ui::Prop::Xpos).number(), 900 + dx);
  EXPECT_EQ(design->window().property(tag.BOXCTRL->CTRLNO, ui::Prop::Ypos).number(), 1020 + dy);
  EXPECT_EQ(ui::cursor(), ui::Cursor::Move);
  EXPECT_EQ(rect(sample.A), std::make_tuple(100, 20, 500, 180));

  rt.mouseUp(design->thread, 0, 1200, 1180);
  EXPECT_EQ(design->lastAnswer(Event::Drag), 0);
  EXPECT_EQ(rect(sample.A), std::make_tuple(100 + dx, 20 + dy, 500, 180));
  EXPECT_EQ(rect(sample.B), std::make_tuple(1000 + dx, 20 + dy, 200, 180));
  EXPECT_EQ(design->window().property(sample.A, ui::Prop::Xpos).number(), 900 + dx);
  EXPECT_EQ(outlineColour(selection), -1);
  EXPECT_EQ(outlineColour(tag), -1);
  EXPECT_EQ(designer().ISDRAGGING, 0);
  EXPECT_EQ(designer().DESIGNCHANGED, 1);
  EXPECT_EQ(ui::cursor(), ui::Cursor::Normal);
  EXPECT_EQ(status(1),
            "pos: (" + std::to_string(100 + dx) + "," + std::to_string(20 + dy) + ")  size: (500,180)");
  EXPECT_EQ(selection.REGIONNW->WINXPOS, 900 + dx) << "the handles follow the item";
}

TEST_F(CanvasEvents, DraggingAHandleSizesTheItemWithinItsBand) {
  design->click(1000, 1100);  // A: 900..1400 on the canvas, in Lines from 800
  // The left edge dragged 300 to the left stops at the band's edge; the right edge stays.
  const SizingHandlesClass& handles = *designer().SELECTEDTAG;
  design->dragControl(handles.REGIONW->CTRLNO, 910, 1100, {{800, 1100}, {600, 1100}});
  EXPECT_EQ(rect(sample.A), std::make_tuple(0, 20, 600, 180));
  EXPECT_EQ(control(sample.A).WINXPOS + control(sample.A).WINWIDTH, 1400);

  // The bottom-right corner of the Totals band, some 300 left and 200 down.
  design->click(5000, 1500);
  design->dragControl(handles.REGIONSE->CTRLNO, 7690, 1690, {{7500, 1800}, {7390, 1890}});
  const BandClass& totals = *designer().band(5);
  EXPECT_EQ(std::make_tuple(totals.CTRL->WIDTH, totals.CTRL->HEIGHT),
            std::make_tuple(6900 + 7390 - designer().DRAGSTARTX, 300 + 1890 - designer().DRAGSTARTY));
  EXPECT_NEAR(totals.CTRL->WIDTH, 6600, 5);

  // The paper grows at its bottom right; the window keeps its margin beyond it.
  design->click(300, 300);
  design->dragControl(handles.REGIONSE->CTRLNO, 8490, 11690, {{8700, 11800}, {8800, 11700}});
  const std::int32_t width = 8500 + 8800 - designer().DRAGSTARTX;
  EXPECT_EQ(std::make_tuple(designer().PAPERCTRL->WIDTH, designer().PAPERCTRL->HEIGHT),
            std::make_tuple(width, 11700 + 11700 - designer().DRAGSTARTY));
  EXPECT_EQ(design->window().property(0, ui::Prop::Width).number(), width + 700);
}

// Pressed where the mouse is, as a person presses it, a handle takes the press from the item's
// outline, which lies under the handles: the right handle sizes the item, it does not move it.
TEST_F(CanvasEvents, AHandlePressedWhereItLiesSizesTheItem) {
  design->click(1000, 1100);  // A: 900..1400 x 1020..1200; its right handle 1330..1400 x 1075..1145
  rt.mouseDown(design->thread, 0, 1380, 1110);
  rt.moveMouse(design->thread, 0, 1500, 1110);
  rt.moveMouse(design->thread, 0, 1680, 1110);
  rt.mouseUp(design->thread, 0, 1680, 1110);
  EXPECT_EQ(designer().DRAGSTARTY, 1110);
  EXPECT_EQ(rect(sample.A), std::make_tuple(100, 20, 500 + 1680 - designer().DRAGSTARTX, 180));
}

TEST_F(CanvasEvents, ASmallMovementOrEscChangesNothing) {
  design->click(1000, 1100);
  const int outline = designer().SELECTEDTAG->BOXCTRL->CTRLNO;
  // 30 thousandths is a drag for the runtime, but not far enough for the designer.
  design->dragControl(outline, 1000, 1100, {{1030, 1100}});
  EXPECT_EQ(design->lastAnswer(Event::Drag), 1);
  EXPECT_EQ(rect(sample.A), std::make_tuple(100, 20, 500, 180));
  EXPECT_EQ(designer().DESIGNCHANGED, 0);

  // Esc during a moving drag ends it: the outline goes back, the release changes nothing.
  rt.mouseDown(design->thread, outline, 100, 80);
  rt.moveMouse(design->thread, 0, 1500, 1300);
  ASSERT_TRUE(designer().ISDRAGGING & DragCounts);
  design->press(Key::Esc);
  EXPECT_EQ(design->lastAnswer(Event::AlertKey, Key::Esc), 1);
  EXPECT_EQ(designer().ISDRAGGING, 0);
  EXPECT_EQ(outlineColour(*designer().SELECTEDTAG), -1);
  EXPECT_EQ(design->window().property(outline, ui::Prop::Xpos).number(), 900);
  rt.moveMouse(design->thread, 0, 1600, 1300);
  EXPECT_EQ(design->lastAnswer(Event::MouseMove), 1);
  rt.mouseUp(design->thread, 0, 1600, 1300);
  EXPECT_EQ(design->lastAnswer(Event::Drag), 1);
  EXPECT_EQ(rect(sample.A), std::make_tuple(100, 20, 500, 180));

  // Esc with nothing to end is left to the window.
  design->press(Key::Esc);
  EXPECT_EQ(design->lastAnswer(Event::AlertKey, Key::Esc), 0);
}

// Tab walks paper, detail area, then each present band of the view followed by its controls, and
// back to the paper; Shift+Tab walks the same way back.
TEST_F(CanvasEvents, TabAndShiftTabWalkTheItemsOfTheView) {
  using Item = std::tuple<int, int, int>;
  const Item paper{SelectedPaper, 0, 0}, detailArea{SelectedDetailArea, 0, 0};
  const std::vector<Item> bandView = {paper,
                                      detailArea,
                                      {SelectedBand, 2, 0},
                                      {SelectedControl, 2, sample.H},
                                      {SelectedBand, 3, 0},
                                      {SelectedBand, 4, 0},
                                      {SelectedControl, 4, sample.A},
                                      {SelectedControl, 4, sample.B},
                                      {SelectedControl, 4, sample.C},
                                      {SelectedBand, 5, 0},
                                      paper};
  for (std::size_t i = 1; i < bandView.size(); ++i) {
    design->press(Key::Tab);
    EXPECT_EQ(selection(), bandView[i]) << "Tab " << i;
  }
  for (std::size_t i = bandView.size() - 1; i-- > 0;) {
    design->press(Key::Shift | Key::Tab);
    EXPECT_EQ(selection(), bandView[i]) << "Shift+Tab back to " << i;
  }

  // Without Totals, Tab on the last control of the last present band selects the paper, and
  // Shift+Tab on the paper selects that control again.
  design->click(5000, 1500);
  design->press(Key::Delete);
  ASSERT_EQ(designer().band(5)->PRESENT, 0);
  design->click(2810, 1300);  // C
  design->press(Key::Tab);
  EXPECT_EQ(selection(), paper);
  design->press(Key::Shift | Key::Tab);
  EXPECT_EQ(selection(), std::make_tuple(SelectedControl, 4, sample.C));

  // Page-form view: paper, the page form band, its controls, paper; Shift+Tab back.
  designer().SetCurrentView('F');
  const std::vector<Item> pageFormView = {paper, {SelectedBand, 1, 0}, {SelectedControl, 1, sample.F}, paper};
  for (std::size_t i = 1; i < pageFormView.size(); ++i) {
    design->press(Key::Tab);
    EXPECT_EQ(selection(), pageFormView[i]) << "page form Tab " << i;
  }
  design->press(Key::Shift | Key::Tab);
  design->press(Key::Shift | Key::Tab);
  EXPECT_EQ(selection(), std::make_tuple(SelectedBand, 1, 0));
  design->press(Key::Shift | Key::Tab);
  EXPECT_EQ(selection(), paper);
}

TEST_F(CanvasEvents, ArrowsMoveAndCtrlArrowsSizeTheSelectedControls) {
  design->click(2810, 1300);                               // C: 30 wide at (2000, 200)
  design->click(1000, 1100, Key::Ctrl | Key::LeftButton);  // C tagged, A current at (100, 20)
  const struct {
    int key;
    std::tuple<int, int, int, int> a, c;
  } steps[] = {
      {Key::Right, {140, 20, 500, 180}, {2040, 200, 30, 180}},
      {Key::Up, {140, 0, 500, 180}, {2040, 160, 30, 180}},  // A stops at its band's top
      {Key::Down, {140, 40, 500, 180}, {2040, 200, 30, 180}},
      {Key::Left, {100, 40, 500, 180}, {2000, 200, 30, 180}},
      {Key::Ctrl | Key::Right, {100, 40, 540, 180}, {2000, 200, 70, 180}},
      {Key::Ctrl | Key::Up, {100, 40, 540, 140}, {2000, 200, 70, 140}},
      {Key::Ctrl | Key::Down, {100, 40, 540, 180}, {2000, 200, 70, 180}},
      {Key::Ctrl | Key::Left, {100, 40, 500, 180}, {2000, 200, 30, 180}},
      {Key::Ctrl | Key::Left, {100, 40, 460, 180}, {2000, 200, 0, 180}},  // 30 wide less 40 is 0 wide
  };
  for (const auto& s : steps) {
    design->press(s.key);
    EXPECT_EQ(design->lastAnswer(Event::AlertKey, s.key), 0) << s.key;
    EXPECT_EQ(rect(sample.A), s.a) << s.key;
    EXPECT_EQ(rect(sample.C), s.c) << s.key;
  }
  EXPECT_EQ(design->window().property(sample.A, ui::Prop::Width).number(), 460);
  EXPECT_EQ(designer().DESIGNCHANGED, 1);

  // With a band selected the arrows change nothing and are consumed.
  design->click(5000, 1300);
  design->press(Key::Left);
  EXPECT_EQ(design->lastAnswer(Event::AlertKey, Key::Left), 1);
  EXPECT_EQ(designer().band(4)->CTRL->XPOS, 0);
}

// A check box or a text field is selected by a click on it, given as the mouse gives it, like any
// other control: the canvas shows them disabled, and a disabled check box of its own would take the
// click and do nothing with it.
TEST(CanvasClicks, AClickOnACheckBoxOrATextFieldSelectsIt) {
  frame::DesignerTexts.load("no-translation-file.ini");
  ui::test::TestRuntime rt;
  std::int32_t check = 0, text = 0;
  DesignOnWindow design(rt, test::linesAndTotalsBands(), [&](DesignerClass& d) {
    d.band(4)->CTRL->HEIGHT = 400;
    check = test::addSampleControl(d, 4, CheckBoxControl, 100, 50, 900, 200, "Paid").CTRL->CTRLNO;
    text = test::addSampleControl(d, 4, TextFieldControl, 1200, 50, 1500, 300).CTRL->CTRLNO;
  });
  // Lines lies from 1000 down in the detail area 800 in: the check box at 900..1800 x 1050..1250,
  // the text field at 2000..3500 x 1050..1350. Each is clicked while the other one is current.
  for (auto [x, y, control] :
       {std::tuple{2500, 1200, text}, std::tuple{1300, 1150, check}, std::tuple{2500, 1200, text}}) {
    rt.clickAt(design.thread, x, y);
    EXPECT_EQ(design.designer().SELECTEDCTRL, SelectedControl) << control;
    EXPECT_EQ(design.designer().CURRENTCONTROL, control);
  }
}

// Writes canvas_drag_with_tags.png (in the test's working folder, under build/) in the middle of a
// drag of a control with a tagged one, and checks the colours where the handles and outlines are.
TEST_F(CanvasEvents, AScreenshotShowsTheHandlesAndTheDragOutlines) {
  design->click(1900, 1100);                               // B
  design->click(1000, 1100, Key::Ctrl | Key::LeftButton);  // B tagged, A selected
  const SizingHandlesClass& selection = *designer().SELECTEDTAG;
  const SizingHandlesClass& tag = *designer().TAGGEDCTRLS->at(1);
  rt.mouseDown(design->thread, selection.BOXCTRL->CTRLNO, 100, 80);
  rt.moveMouse(design->thread, 0, 1300, 1480);
  ASSERT_TRUE(rt.screenshot(design->thread, "canvas_drag_with_tags.png"));
  const QImage shot("canvas_drag_with_tags.png");
  ASSERT_FALSE(shot.isNull());

  // A point in thousandths of an inch at 96 pixels per inch; the client area starts at the
  // picture's corner. Colours as "#rrggbb", so that a failure reads.
  auto at = [&](long x, long y) {
    return shot.pixelColor(int(std::lround(x * 0.096)), int(std::lround(y * 0.096))).name().toStdString();
  };
  auto inside = [&](const ScreenControlClass& region) {
    return at(region.WINXPOS + region.WINWIDTH / 2, region.WINYPOS + region.WINHEIGHT / 2);
  };
  EXPECT_EQ(inside(*selection.REGIONNW), "#ff0000") << "the selection's handles are red";
  EXPECT_EQ(inside(*selection.REGIONSE), "#ff0000");
  EXPECT_EQ(inside(*tag.REGIONNW), "#0000ff") << "a tagged control's handles are blue";
  EXPECT_EQ(inside(*tag.REGIONSE), "#0000ff");
  // The outlines, drawn black at their left edges, midway down, where the drag has taken them.
  for (const SizingHandlesClass* handles : {&selection, &tag}) {
    const ui::Window& window = design->window();
    const long x = window.property(handles->BOXCTRL->CTRLNO, ui::Prop::Xpos).number();
    const long y = window.property(handles->BOXCTRL->CTRLNO, ui::Prop::Ypos).number() + 90;
    EXPECT_EQ(at(x, y), "#000000") << "outline at " << x;
    EXPECT_NE(at(x + 100, y), "#000000") << "inside the outline";
  }
  EXPECT_EQ(at(300, 6000), "#ffffff") << "the paper";
  rt.mouseUp(design->thread, 0, 1300, 1480);
}

}  // namespace
}  // namespace designer
