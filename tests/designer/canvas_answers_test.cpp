// The answers of the canvas event handling on an in-memory canvas: which events it consumes (1)
// and which it leaves to the designer window (0), and when a drag starts to count.
#include <gtest/gtest.h>

#include <functional>

#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "frame/designer_texts.h"
#include "platform/ui/events.h"
#include "tests/designer/canvas_sample.h"
#include "tests/designer/fake_canvas.h"

namespace designer {
namespace {

using test::FakeCanvas;
using ui::Event;
using ui::Key;

// Fixture for every test here: the sample design on an in-memory canvas. send() feeds one event to
// HandleCanvasEvent and hands back its answer, 1 when the canvas consumed it and 0 when the
// designer window should still act on it.
class CanvasAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::DesignerTexts.load("no-translation-file.ini");
    // ShowAllBands runs before the sample is filled, so every sample control lands in a band that
    // is shown; RefreshDesignWindow then puts them all on the fake canvas.
    designer.InitDesign(canvas, test::linesAndTotalsBands());
    designer.ShowAllBands();
    sample = test::fillCanvasSample(designer);
    designer.RefreshDesignWindow();
  }
  void TearDown() override {
    designer.DisposeDesign();
    // Glo_HandleSize is a global that outlives the fixture; setting it back to 70 gives a later
    // test in the same process that size, whatever this one left.
    Glo_HandleSize = 70;
  }

  // Sets every input the handler reads (event, key code, mouse place, field) on each call, so
  // nothing from the previous event leaks in; field stays 0 except for drag starts, which pass the
  // number of the pressed canvas control.
  std::int16_t send(int event, int keyCode = 0, std::int32_t x = 0, std::int32_t y = 0,
                    std::int32_t field = 0) {
    canvas.eventValue = event;
    canvas.keyCodeValue = keyCode;
    canvas.setMouse(x, y);
    canvas.field = field;
    return designer.HandleCanvasEvent();
  }
  void clickAt(std::int32_t x, std::int32_t y, int keyCode = Key::LeftButton) {
    // A click reaches the handler as AlertKey; the press before it is a separate PreAlert, which
    // these tests send only where they list it.
    send(Event::AlertKey, keyCode, x, y);
  }

  FakeCanvas canvas;
  DesignerClass designer;
  test::CanvasSample sample;
};

TEST_F(CanvasAnswers, ConsumesExactlyTheEventsItFinishes) {
  // Places on the canvas (see canvas_sample.h).
  constexpr std::int32_t onA[] = {1000, 1100}, onB[] = {1900, 1100}, onPaper[] = {300, 300};
  // why names the case in a failure message; before builds the state the event meets, after the
  // per-case reset below.
  struct Case {
    const char* why;
    std::function<void()> before;
    int event, keyCode;
    std::int32_t x, y;
    std::int16_t answer;
  };
  const auto nothing = [] {};
  const auto selectA = [&] { clickAt(onA[0], onA[1]); };
  const auto selectBand = [this] { clickAt(5000, 1300); };
  const auto tagAThenSelectB = [&] {
    clickAt(onA[0], onA[1]);
    clickAt(onB[0], onB[1], Key::Ctrl | Key::LeftButton);
  };
  const Case cases[] = {
      {"mouse in", nothing, Event::MouseIn, 0, 0, 0, 1},
      {"mouse out", nothing, Event::MouseOut, 0, 0, 0, 1},
      {"right press: the window's context menu", nothing, Event::PreAlert, Key::RightButton, 0, 0, 0},
      {"press in insert mode", [this] { designer.StartInsertMode(); }, Event::PreAlert, Key::LeftButton,
       onA[0], onA[1], 0},
      {"press on the selected paper", nothing, Event::PreAlert, Key::LeftButton, onPaper[0], onPaper[1], 1},
      {"press on another item", nothing, Event::PreAlert, Key::LeftButton, onA[0], onA[1], 0},
      {"press outside the paper keeps the selection", nothing, Event::PreAlert, Key::LeftButton, 8800, 300,
       1},
      {"press on a tagged control", tagAThenSelectB, Event::PreAlert, Key::LeftButton, onA[0], onA[1], 1},
      {"ctrl+press comes back as AlertKey", selectA, Event::PreAlert, Key::Ctrl | Key::LeftButton, onA[0],
       onA[1], 0},
      {"drag start without a recorded drag", nothing, Event::Dragging, 0, 0, 0, 0},
      {"drag start with a drag recorded", [this] { designer.ISDRAGGING = DragMove; }, Event::Dragging, 0, 0,
       0, 1},
      {"mouse move without a drag", nothing, Event::MouseMove, 0, 100, 100, 1},
      {"drag end of a drag that never counted", nothing, Event::Drag, 0, 0, 0, 1},
      {"click on the current item", selectA, Event::AlertKey, Key::LeftButton, onA[0], onA[1], 1},
      {"click on another item", nothing, Event::AlertKey, Key::LeftButton, onA[0], onA[1], 0},
      {"click outside the paper", nothing, Event::AlertKey, Key::LeftButton, 8800, 300, 1},
      {"ctrl+click on the current control without tags", selectA, Event::AlertKey,
       Key::Ctrl | Key::LeftButton, onA[0], onA[1], 1},
      {"ctrl+click on another control", selectA, Event::AlertKey, Key::Ctrl | Key::LeftButton, onB[0], onB[1],
       0},
      {"Esc with neither insert mode nor a moving drag", nothing, Event::AlertKey, Key::Esc, 0, 0, 0},
      {"Esc in insert mode", [this] { designer.StartInsertMode(); }, Event::AlertKey, Key::Esc, 0, 0, 1},
      {"Delete with the paper selected", nothing, Event::AlertKey, Key::Delete, 0, 0, 1},
      {"arrow with a band selected", selectBand, Event::AlertKey, Key::Left, 0, 0, 1},
      {"ctrl+arrow with the paper selected", nothing, Event::AlertKey, Key::Ctrl | Key::Down, 0, 0, 1},
      {"arrow with a control selected", selectA, Event::AlertKey, Key::Right, 0, 0, 0},
      {"ctrl+arrow with a control selected", selectA, Event::AlertKey, Key::Ctrl | Key::Up, 0, 0, 0},
      {"Tab", nothing, Event::AlertKey, Key::Tab, 0, 0, 0},
      {"Shift+Tab", nothing, Event::AlertKey, Key::Shift | Key::Tab, 0, 0, 0},
      {"Enter", nothing, Event::AlertKey, Key::Enter, 0, 0, 0},
      {"double click", nothing, Event::AlertKey, Key::LeftDoubleClick, 0, 0, 0},
      {"a key the canvas does not use", nothing, Event::AlertKey, 'A', 0, 0, 0},
      {"an event the canvas does not use", nothing, Event::Accepted, 0, 0, 0, 0},
      // Last, as they remove A and then its band.
      {"Delete with a control selected", selectA, Event::AlertKey, Key::Delete, 0, 0, 0},
      {"Delete with a band selected", selectBand, Event::AlertKey, Key::Delete, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Every case starts from the same cleared state with the paper selected and the status line
    // showing it, so one case's selection, tags or insert mode cannot change the next one's
    // answer.
    designer.ClearDesignerState(15);
    designer.SELECTEDCTRL = SelectedPaper;
    designer.ShowSelectionStatus();
    c.before();
    EXPECT_EQ(send(c.event, c.keyCode, c.x, c.y), c.answer) << c.why;
  }
}

// The mouse must move more than 40 thousandths of an inch (1 mm) from where the drag began before
// the outline follows it; a drag that never counted changes nothing when it ends.
TEST_F(CanvasAnswers, ADragCountsOnlyPastItsThreshold) {
  // unit is the PAPERSCALE the threshold is read in; the trailing comments give d, the squared
  // distance from the drag start. In '1' the limit is 40 squared: 40,0 gives 1600 and stays put,
  // 40,1 gives 1601 and moves. In 'M' a squared distance of 1 stays and 2 moves.
  const struct {
    char unit;
    std::int32_t dx, dy;
    bool counts;
  } cases[] = {
      {'1', 40, 0, false},                      // d = 1600
      {'1', 40, 1, true},                       // d = 1601
      {'1', 0, -41, true}, {'M', 1, 0, false},  // d = 1
      {'M', 1, 1, true},                        // d = 2
  };
  for (const auto& c : cases) {
    designer.PAPERSCALE = c.unit;
    clickAt(1000, 1100);  // A
    ScreenControlClass& a = *test::screenControlOf(designer, sample.A);
    const std::int32_t x = a.XPOS, y = a.YPOS;
    // The press on A's outline (BOXCTRL) starts a moving drag, but the answer is 0 so the
    // runtime's own drag goes on.
    EXPECT_EQ(send(Event::Dragging, 0, 1000, 1100, designer.SELECTEDTAG->BOXCTRL->CTRLNO), 0);
    ASSERT_EQ(designer.ISDRAGGING, DragMove);
    // While the drag has not passed its threshold the move is consumed and the outline stays; once
    // it counts, the answer is 0.
    EXPECT_EQ(send(Event::MouseMove, 0, 1000 + c.dx, 1100 + c.dy), c.counts ? 0 : 1)
        << c.unit << c.dx << c.dy;
    EXPECT_EQ(send(Event::Drag, 0, 1000 + c.dx, 1100 + c.dy), c.counts ? 0 : 1);
    EXPECT_EQ(a.XPOS, x + (c.counts ? c.dx : 0));
    // A's y is clamped at 0: in the 0,-41 case A at y 20 would reach -21 and stops at 0 instead.
    EXPECT_EQ(a.YPOS, std::max(0, y + (c.counts ? c.dy : 0)));
    // Drag ends the drag state whether or not it counted.
    EXPECT_EQ(designer.ISDRAGGING, 0);
  }
}

// A drag between the far ends of the LONG range counts, and its outline stops at the LONG range.
TEST_F(CanvasAnswers, ADragAcrossTheWholeRangeCounts) {
  clickAt(1000, 1100);
  // A press at the low end and a move to the high end are 4,000,000,000 apart in each axis, more
  // than a 32-bit LONG holds.
  send(Event::Dragging, 0, -2'000'000'000, -2'000'000'000, designer.SELECTEDTAG->BOXCTRL->CTRLNO);
  ASSERT_EQ(designer.ISDRAGGING, DragMove);
  EXPECT_EQ(send(Event::MouseMove, 0, 2'000'000'000, 2'000'000'000), 0);
  // 2'147'483'647 is the largest 32-bit value: the outline's x is held there rather than wrapping.
  EXPECT_EQ(canvas.property(designer.SELECTEDTAG->BOXCTRL->CTRLNO, CanvasProperty::Xpos), 2'147'483'647);
}

// A move to where the mouse was at the last step changes nothing more.
TEST_F(CanvasAnswers, AStepToTheSamePlaceIsConsumed) {
  clickAt(1000, 1100);
  // The press lands on the east handle (REGIONE), which makes the drag a right-edge sizing drag,
  // not a move.
  send(Event::Dragging, 0, 1000, 1100, designer.SELECTEDTAG->REGIONE->CTRLNO);
  ASSERT_EQ(designer.ISDRAGGING, DragRight);
  EXPECT_EQ(send(Event::MouseMove, 0, 1100, 1100), 0);
  // A 100 move passes the threshold, so DragCounts joins DragRight and the cursor turns to the
  // east-west sizing one.
  EXPECT_EQ(designer.ISDRAGGING, DragRight | int(DragCounts));
  EXPECT_EQ(canvas.cursor, CanvasCursor::SizeWE);
  EXPECT_EQ(send(Event::MouseMove, 0, 1100, 1100), 1);
  // The outline width is A's 500 plus the 100 step; the second move to the same place added
  // nothing.
  EXPECT_EQ(canvas.property(designer.SELECTEDTAG->BOXCTRL->CTRLNO, CanvasProperty::Width), 600);
}

}  // namespace
}  // namespace designer
