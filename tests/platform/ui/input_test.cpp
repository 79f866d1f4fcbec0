// Input through Qt: key codes with Shift and Ctrl, PreAlert consumed and not, immediate mouse
// events in the window's unit, and a drag with a drop datum between two threads' windows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <string>
#include <tuple>
#include <vector>

#include "internal/window_host.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Key;
using ui::Prop;
using ui::test::TestRuntime;

// One event as the procedure saw it, with every query answered at that moment; the defaulted ==
// compares whole records at once.
struct Seen {
  int event;
  int field;
  int keyCode;
  int mouseX;
  int mouseY;
  std::string dropId;
  bool operator==(const Seen&) const = default;
};

// Lets gtest print a Seen in failure messages instead of raw bytes.
void PrintTo(const Seen& s, std::ostream* out) {
  *out << "{event " << s.event << ", field " << s.field << ", key " << s.keyCode << ", at " << s.mouseX << ","
       << s.mouseY << ", drop '" << s.dropId << "'}";
}

// A window in thousandths placed at x across: an immediate box 101, button 102 and entry 103. Drag
// tests open two of these, at 0 and at 600.
ui::WindowSpec canvas(int x) {
  ui::WindowSpec spec;
  spec.caption = "Canvas";
  spec.unit = ui::Unit::Thous;
  spec.x = x;
  spec.y = 0;
  spec.width = 3000;
  spec.height = 2000;
  spec.controls = {
      {"?Box", 101, ControlKind::Box, 1000, 500, 1000, 1000, "", {{Prop::Imm, 1}}},
      {"?OK", 102, ControlKind::Button, 100, 1700, 600, 250, "OK"},
      {"?Entry", 103, ControlKind::Entry, 100, 100, 600, 250, ""},
  };
  return spec;
}

// Runs a canvas window recording every event but OpenWindow; consumes PreAlert when asked.
struct CanvasProcedure {
  std::vector<Seen> seen;
  bool consumePreAlert = false;
  // Off by default, so the mouse tracking an immediate control does not bury the events a test
  // looks for.
  bool recordMouse = false;  // MouseMove, MouseUp, MouseIn, MouseOut too
  // When set, it is handed to the runtime on Dragging and reaches the target as its dropId.
  std::string datum;         // set on Dragging
  ui::WindowSpec spec;
  void operator()() {
    ui::Window window(spec);
    window.open();
    // Alerts on control 0 cover the whole window; these three combinations are the only key codes
    // the KeyCodes test expects to reach the procedure.
    window.alert(0, Key::Tab | Key::Shift);
    window.alert(0, Key::LeftButton | Key::Ctrl);
    window.alert(0, Key::Left | Key::Ctrl);
    while (window.accept()) {
      int event = window.event();
      bool mouse = event == Event::MouseMove || event == Event::MouseUp || event == Event::MouseIn ||
                   event == Event::MouseOut;
      // continue skips the record entirely, so a skipped mouse event leaves no trace in seen.
      if (event == Event::OpenWindow || (mouse && !recordMouse)) continue;
      seen.push_back({window.event(), window.field(), window.keyCode(), window.mouseX(), window.mouseY(),
                      window.dropId()});
      // Consuming PreAlert lets the key's own action run in place of AlertKey, as the PreAlert
      // test checks both ways.
      if (window.event() == Event::PreAlert && consumePreAlert) window.consume();
      if (window.event() == Event::Dragging && !datum.empty()) window.setDropId(datum);
    }
  }
};

TEST(Input, KeyCodesCombineShiftAndCtrl) {
  struct Case {
    const char* what;
    int code;
    bool mouse;
  };
  // Each code must match one of the three alerts the procedure registers; an unalerted code
  // reaches the procedure not at all, as the next test shows.
  const Case cases[] = {
      {"Shift+Tab", 265, false},
      {"Ctrl+left button", 513, true},
      {"Ctrl+left arrow", 549, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestRuntime rt;
    // std::ref makes the runtime call this very object, so the seen the thread fills is the one
    // the test reads.
    CanvasProcedure procedure{.spec = canvas(0)};
    int thread = rt.start(std::ref(procedure));
    if (c.mouse)
      rt.click(thread, 101, 40, 50, c.code);
    else
      rt.pressKey(thread, 101, c.code);
    ASSERT_EQ(procedure.seen.size(), 2u);
    EXPECT_EQ(procedure.seen[0].event, Event::PreAlert);
    EXPECT_EQ(procedure.seen[1].event, Event::AlertKey);
    EXPECT_EQ(procedure.seen[1].keyCode, c.code);
    EXPECT_EQ(procedure.seen[1].field, 101);
    if (c.mouse) {
      // The mouse in the window's unit, from the client area's corner.
      EXPECT_EQ(procedure.seen[1].mouseX, 1040);
      EXPECT_EQ(procedure.seen[1].mouseY, 550);
    }
  }
}

TEST(Input, KeysNotAlertedNeverReachTheProcedure) {
  TestRuntime rt;
  CanvasProcedure procedure{.spec = canvas(0)};
  int thread = rt.start(std::ref(procedure));
  // Plain Tab and a plain left click match none of the window's alerts.
  rt.pressKey(thread, 101, Key::Tab);
  rt.click(thread, 101, 10, 10, Key::LeftButton);
  EXPECT_TRUE(procedure.seen.empty());
}

TEST(Input, PreAlertConsumedRunsTheKeysOwnActionInsteadOfAlertKey) {
  for (bool consume : {false, true}) {
    SCOPED_TRACE(consume ? "consumed" : "not consumed");
    TestRuntime rt;
    CanvasProcedure procedure{.consumePreAlert = consume, .spec = canvas(0)};
    // The entry 103 alerts 'A' and the OK button 102 alerts the left button, so both the key and
    // the click pass through PreAlert.
    procedure.spec.controls[2].alerts = {'A'};
    procedure.spec.controls[1].alerts = {Key::LeftButton};
    int thread = rt.start(std::ref(procedure));
    rt.pressKey(thread, 103, 'A');
    rt.click(thread, 102);
    auto* entry = static_cast<QLineEdit*>(rt.window(thread)->host()->controlWidget(103));
    std::vector<int> events;
    for (const Seen& s : procedure.seen)
      events.push_back(s.event);
    // Consumed, the key is typed into the entry as a lowercase a and the click presses OK; not
    // consumed, each becomes AlertKey and its action is dropped.
    if (consume) {
      EXPECT_EQ(entry->text(), "a");  // the key went on to the entry
      EXPECT_EQ(events, (std::vector<int>{Event::PreAlert, Event::PreAlert, Event::Accepted}));
      EXPECT_EQ(procedure.seen.back().field, 102);  // the button ran
    } else {
      EXPECT_EQ(entry->text(), "");
      EXPECT_EQ(events,
                (std::vector<int>{Event::PreAlert, Event::AlertKey, Event::PreAlert, Event::AlertKey}));
    }
  }
}

TEST(Input, ImmediateControlReportsMouseMovesInWindowUnits) {
  TestRuntime rt;
  CanvasProcedure procedure{.recordMouse = true, .spec = canvas(0)};
  int thread = rt.start(std::ref(procedure));
  // 250,125 from the box's corner at 1000,500 gives the 1250,625 the procedure sees.
  rt.moveMouse(thread, 101, 250, 125);
  ASSERT_FALSE(procedure.seen.empty());
  EXPECT_EQ(procedure.seen.back(), (Seen{Event::MouseMove, 101, 0, 1250, 625, ""}));
}

TEST(Input, MouseInAndOutReachTheProcedureFromImmediateControlsOnly) {
  TestRuntime rt;
  CanvasProcedure procedure{.recordMouse = true, .spec = canvas(0)};
  int thread = rt.start(std::ref(procedure));
  ui::WindowHost* host = rt.window(thread)->host();
  // Enter and leave are sent straight to the widgets; only the immediate box turns them into
  // MouseIn and MouseOut for the procedure.
  for (int control : {101, 103}) {  // the box is immediate, the entry is not
    QWidget* widget = host->controlWidget(control);
    QEnterEvent enter(QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), widget->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(widget, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
  }
  // Sent events are queued for the procedure's thread; this runs them before seen is read.
  rt.runUntilIdle();
  std::vector<std::pair<int, int>> events;
  for (const Seen& s : procedure.seen)
    events.push_back({s.event, s.field});
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{Event::MouseIn, 101}, {Event::MouseOut, 101}}));
}

// An immediate entry reports each change the user types as it is made, with the text as it then
// stood, and its acceptance when left; it gives no mouse events. Other entries report only their
// acceptance.
TEST(Input, AnImmediateEntryReportsEveryTypedChange) {
  TestRuntime rt;
  ui::WindowSpec spec = canvas(0);
  spec.controls = {
      {"?Immediate", 1, ControlKind::Entry, 100, 100, 1000, 250, "", {{Prop::Imm, 1}}},
      {"?Plain", 2, ControlKind::Entry, 100, 500, 1000, 250, ""},
  };
  using Typed = std::tuple<int, int, std::string>;  // event, field, the text read then
  std::vector<Typed> seen;
  int thread = rt.start([&] {
    ui::Window window(spec);
    window.open();
    while (window.accept())
      if (window.event() != Event::OpenWindow && window.event() != Event::GainFocus)
        seen.emplace_back(window.event(), window.field(), window.property(window.field(), Prop::Text).text());
  });
  ui::Window* window = rt.window(thread);
  // Both entries get the same input: the immediate one reports a, ab, a and then Accepted on Tab,
  // the plain one only Accepted. Mouse moves add nothing.
  for (int entry : {1, 2}) {
    window->select(entry);
    // Lets the focus settle in the entry before typing, so the keys land in it.
    rt.runUntilIdle();
    rt.typeText(thread, entry, "ab");
    rt.pressKey(thread, entry, Key::Backspace);
    rt.moveMouse(thread, entry, 10, 10);
    rt.pressKey(thread, entry, Key::Tab);
  }
  EXPECT_EQ(seen, (std::vector<Typed>{{Event::NewSelection, 1, "a"},
                                      {Event::NewSelection, 1, "ab"},
                                      {Event::NewSelection, 1, "a"},
                                      {Event::Accepted, 1, "a"},
                                      {Event::Accepted, 2, "a"}}));
}

TEST(Input, DragWithDatumFromOneThreadsWindowToAnothers) {
  TestRuntime rt;
  CanvasProcedure source{.datum = "42", .spec = canvas(0)};
  // The target window accepts DragFromFieldList, which appears in this DragID, so the drop is
  // taken.
  source.spec.controls[0].properties.push_back({Prop::DragID, "Other,DragFromFieldList"});
  CanvasProcedure target{.spec = canvas(600)};
  target.spec.dropId = "DragFromFieldList";
  int from = rt.start(std::ref(source));
  int to = rt.start(std::ref(target));
  ASSERT_NE(from, to);
  // The drop lands on control 0 of the other thread's window, that is on the window itself, at
  // 1500,700.
  rt.drag(from, 101, to, 0, 1500, 700);
  std::vector<int> sourceEvents;
  for (const Seen& s : source.seen)
    if (s.event != Event::MouseMove) sourceEvents.push_back(s.event);
  EXPECT_EQ(sourceEvents, (std::vector<int>{Event::Dragging, Event::Drag}));
  ASSERT_EQ(target.seen.size(), 1u);
  // With a datum set on Dragging, the target's Drop carries it as its dropId.
  EXPECT_EQ(target.seen[0], (Seen{Event::Drop, 0, 0, 1500, 700, "42"}));
}

TEST(Input, DropWithoutDatumAnswersTheMatchingIdentifier) {
  TestRuntime rt;
  CanvasProcedure source{.spec = canvas(0)};
  // No datum is set here, so the target's dropId is the identifier both sides share.
  source.spec.controls[0].properties.push_back({Prop::DragID, "BdRptDes"});
  CanvasProcedure target{.spec = canvas(600)};
  target.spec.controls[0].properties.push_back({Prop::DropID, "BdRptDes"});
  int from = rt.start(std::ref(source));
  int to = rt.start(std::ref(target));
  rt.drag(from, 101, to, 101, 10, 10);
  ASSERT_EQ(target.seen.size(), 1u);
  EXPECT_EQ(target.seen[0].field, 101);
  EXPECT_EQ(target.seen[0].dropId, "BdRptDes");
}

TEST(Input, DropOnAWindowThatAcceptsNothingOnlyEndsTheDrag) {
  TestRuntime rt;
  CanvasProcedure source{.spec = canvas(0)};
  source.spec.controls[0].properties.push_back({Prop::DragID, "BdRptDes"});
  CanvasProcedure target{.spec = canvas(600)};
  int from = rt.start(std::ref(source));
  int to = rt.start(std::ref(target));
  // The target has no DropID at all: it gets no event, while the source still ends with Drag.
  rt.drag(from, 101, to, 0, 100, 100);
  EXPECT_TRUE(target.seen.empty());
  EXPECT_EQ(source.seen.back().event, Event::Drag);
}

TEST(Input, HandleDragInOneWindowAfterAConsumedPreAlert) {
  // As the designer's sizing handles: the press is alerted, the procedure lets the press go on,
  // the drag starts on the handle and every move reaches it in exact thousandths.
  TestRuntime rt;
  // Consuming PreAlert lets the press go on and start the drag from the box's DragID; recordMouse
  // keeps every move.
  CanvasProcedure procedure{.consumePreAlert = true, .recordMouse = true, .spec = canvas(0)};
  procedure.spec.controls[0].properties.push_back({Prop::DragID, "BdRptDes"});
  // A window-wide alert, so a press anywhere passes through PreAlert first.
  procedure.spec.alerts = {Key::LeftButton};
  int thread = rt.start(std::ref(procedure));
  // 0,0 from the box's corner is window 1000,500, as the first record shows.
  rt.mouseDown(thread, 101, 0, 0);     // the box's corner, at 1000, 500
  rt.moveMouse(thread, 0, 1040, 500);  // 40 right: d = 1600
  rt.moveMouse(thread, 0, 1040, 501);  // and 1 down: d = 1601
  // A mouse-up that ends a drag reports Drag, not MouseUp.
  rt.mouseUp(thread, 0, 1040, 501);    // the end of a drag: Drag, not MouseUp
  EXPECT_EQ(procedure.seen, (std::vector<Seen>{
                                {Event::PreAlert, 101, Key::LeftButton, 1000, 500, ""},
                                {Event::Dragging, 101, 0, 1000, 500, ""},
                                {Event::MouseMove, 101, 0, 1040, 500, ""},
                                {Event::MouseMove, 101, 0, 1040, 501, ""},
                                {Event::Drag, 101, 0, 1040, 501, ""},
                            }));
}

TEST(Input, EditingControlsKeepTheUsersValueAndReportAccepted) {
  TestRuntime rt;
  ui::WindowSpec spec = canvas(0);
  spec.statusZones = {0};
  spec.controls = {
      {"?Name", 1, ControlKind::Entry, 100, 100, 1000, 250, "", {{Prop::Msg, "Type the name"}}},
      {"?Resizable", 2, ControlKind::Check, 100, 500, 1000, 250, "Resizable"},
      {"?Step", 3, ControlKind::Spin, 100, 900, 600, 250, "40", {{Prop::Step, 40}}},
  };
  CanvasProcedure procedure{.spec = spec};
  int thread = rt.start(std::ref(procedure));
  ui::Window* window = rt.window(thread);
  window->select(1);
  rt.pressKey(thread, 1, 'A');
  // Without Shift the letter goes in lowercase, with it in uppercase: together aB.
  rt.pressKey(thread, 1, 'B' | Key::Shift);
  rt.pressKey(thread, 1, Key::Enter);
  // A click on the check box sets Checked to 1 and reports Accepted for it.
  rt.click(thread, 2, 3, 50);
  window->host()->controlWidget(3)->setFocus();
  // Up on the spin adds its Step of 40 to 40, giving 80, and reports NewSelection rather than
  // Accepted.
  rt.pressKey(thread, 3, Key::Up);
  // The focused entry's Msg appears as the window's status text, read here with index 1.
  EXPECT_EQ(window->property(0, Prop::StatusText, 1), "Type the name");  // the entry's message
  EXPECT_EQ(window->property("?Name", Prop::Text), "aB");
  EXPECT_EQ(window->property("?Resizable", Prop::Checked), 1);
  EXPECT_EQ(window->property("?Step", Prop::Text), 80);
  std::vector<std::pair<int, int>> events;
  for (const Seen& s : procedure.seen)
    if (s.event != Event::GainFocus) events.push_back({s.event, s.field});
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{
                        {Event::Accepted, 1}, {Event::Accepted, 2}, {Event::NewSelection, 3}}));
}

// An entry the window filled before the user reached it has its text selected when it gets the
// focus, so that typing replaces it; a click places the caret instead, so does the procedure when it
// names the place, and an entry the user is in keeps its caret when the window writes to it or is
// activated again.
TEST(Input, AnEntryFilledBeforeTheUserReachesItIsSelectedWhenItGetsTheFocus) {
  enum How { Opening, Selected, CaretPlaced, Clicked, FilledWhileIn, TypedThenActivatedAgain };
  const struct {
    const char* why;
    How how;
    const char* selected;  // then shown selected in the entry
    const char* shown;     // after typing "12"
  } cases[] = {
      {"the window opens with the focus in it", Opening, "Standard", "12"},
      {"the procedure selects it", Selected, "Standard", "12"},
      {"the procedure places the caret", CaretPlaced, "", "Sta12ndard"},
      {"a click at its start", Clicked, "", "12Standard"},
      {"filled while the user is in it", FilledWhileIn, "", "Other12"},
      {"typed in, the window activated again", TypedThenActivatedAgain, "", "1212Standard"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TestRuntime rt;
    ui::WindowSpec spec = canvas(0);
    spec.controls = {
        {"?Other", 1, ControlKind::Entry, 100, 100, 1000, 250, "Other"},
        {"?Name", 2, ControlKind::Entry, 100, 500, 1000, 250, "Standard"},
    };
    // For Opening, ?Name becomes the first control and so takes the focus when the window opens;
    // control("?Name") still finds it by its name.
    if (c.how == Opening) std::swap(spec.controls[0], spec.controls[1]);
    CanvasProcedure procedure{.spec = spec};
    const int thread = rt.start(std::ref(procedure));
    ui::Window& window = *rt.window(thread);
    const int entry = window.control("?Name");
    switch (c.how) {
      case Opening:
        break;
      case Selected:
        window.select(entry);
        break;
      case CaretPlaced:
        // The position counts from 1, so typing lands before the fourth character: Sta12ndard.
        // Switching away and back must keep that caret.
        window.select(entry, 4);
        rt.switchAwayAndBack(thread);
        break;
      case Clicked:
        // A click near the start puts the caret before the text, so typing gives 12Standard.
        rt.click(thread, entry, 10, 125);
        break;
      case FilledWhileIn:
        rt.click(thread, entry, 10, 125);
        // Written while the user is in it, the text is not selected; typing goes after it, giving
        // Other12.
        window.setProperty(entry, Prop::Text, "Other");
        break;
      case TypedThenActivatedAgain:
        rt.click(thread, entry, 10, 125);
        rt.typeText(thread, entry, "12");
        // The caret after the first 12 survives reactivation, so typing again gives 1212Standard.
        rt.switchAwayAndBack(thread);
        break;
    }
    rt.runUntilIdle();
    // ASSERT, so the selection is only checked once the entry really has the focus.
    ASSERT_EQ(rt.focusedControl(thread), entry);
    EXPECT_EQ(rt.shownSelection(thread, entry), c.selected);
    rt.typeText(thread, entry, "12");
    EXPECT_EQ(rt.shownText(thread, entry), c.shown);
  }
}

}  // namespace
