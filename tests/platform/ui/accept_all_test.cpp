// Accepting every control of a window in turn (AcceptAll) with the checks of required and
// ranged entries, a rejected entry selecting itself, and the ditto key reaching the procedure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <utility>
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
using Seen = std::pair<int, int>;  // event, field

const ui::WindowSpec& orderWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Order";
    w.width = 200;
    w.height = 100;
    w.controls = {
        {"?Name", 1, ControlKind::Entry, 40, 4, 100, 10, "", {{Prop::Req, 1}}, {Key::Ctrl | Key::Quote}},
        {"?Count", 2, ControlKind::Entry, 40, 20, 40, 10, "1", {{Prop::RangeLow, 1}, {Prop::RangeHigh, 99}}},
        {"?Note", 3, ControlKind::Entry, 40, 36, 100, 10, "", {{Prop::Hide, 1}}},
        {"?Paid", 4, ControlKind::Check, 40, 52, 60, 10, "Paid"},
        {"?Label", 5, ControlKind::Prompt, 4, 4, 30, 10, "Name:"},
        {"?OK", 6, ControlKind::Button, 100, 80, 40, 14, "OK"},
        // Disabled with its group, the required entry left blank is not accepted.
        {"?Extra", 7, ControlKind::Group, 150, 4, 46, 30, "Extra", {{Prop::Disable, 1}}},
        {"?Code", 8, ControlKind::Entry, 154, 14, 38, 10, "", {{Prop::Req, 1}}, {}, 7},
    };
    return w;
  }();
  return spec;
}

// Records every event but OpenWindow, PreAlert and GainFocus; OK starts accept-all; failOn selects that
// control when it is accepted, as a failed field check does.
struct OrderProcedure {
  std::vector<Seen> seen;
  std::vector<long> acceptingAll;  // Prop::AcceptAll as read at each Accepted of a value control
  std::vector<int> keys;           // AlertKey codes
  int failOn = 0;
  void operator()() {
    ui::Window window(orderWindow());
    window.open();
    while (window.accept()) {
      if (window.event() == Event::OpenWindow || window.event() == Event::PreAlert ||
          window.event() == Event::GainFocus)
        continue;
      seen.emplace_back(window.event(), window.field());
      if (window.event() == Event::AlertKey) keys.push_back(window.keyCode());
      if (window.event() != Event::Accepted) continue;
      if (window.field() == window.control("?OK")) {
        window.setProperty(0, Prop::AcceptAll, 1);
      } else {
        acceptingAll.push_back(window.property(0, Prop::AcceptAll).number());
        if (window.field() == failOn) window.select(failOn);
      }
    }
  }
};

TEST(AcceptAll, EveryShownValueControlIsAcceptedInTurnThenCompleted) {
  TestRuntime rt;
  OrderProcedure procedure;
  const int thread = rt.start(std::ref(procedure));
  rt.window(thread)->setProperty("?Name", Prop::Text, "Smith");
  rt.post(Event::Accepted, "?OK", thread);
  // The hidden note, the prompt, the button and the entry of the disabled group are not accepted.
  EXPECT_EQ(procedure.seen, (std::vector<Seen>{{Event::Accepted, 6},
                                               {Event::Accepted, 1},
                                               {Event::Accepted, 2},
                                               {Event::Accepted, 4},
                                               {Event::Completed, 0}}));
  EXPECT_EQ(procedure.acceptingAll, (std::vector<long>{1, 1, 1}));
  EXPECT_EQ(rt.window(thread)->property(0, Prop::AcceptAll).number(), 0);
}

struct StopCase {
  const char* why;
  const char* name;
  const char* count;
  int failOn;
  std::vector<Seen> seen;  // after OK
  int focused;             // the control with the focus afterwards
};

TEST(AcceptAll, AFailedCheckSelectsItsControlAndEndsTheAccept) {
  const StopCase cases[] = {
      {"a required entry left blank", "  ", "5", 0, {{Event::Rejected, 1}}, 1},
      {"an entry beyond its range", "Smith", "100", 0, {{Event::Accepted, 1}, {Event::Rejected, 2}}, 2},
      {"below its range", "Smith", "0", 0, {{Event::Accepted, 1}, {Event::Rejected, 2}}, 2},
      {"the procedure's own check selects the control", "Smith", "5", 1, {{Event::Accepted, 1}}, 1},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.why);
    TestRuntime rt;
    OrderProcedure procedure;
    procedure.failOn = c.failOn;
    const int thread = rt.start(std::ref(procedure));
    rt.window(thread)->setProperty("?Name", Prop::Text, c.name);
    rt.window(thread)->setProperty("?Count", Prop::Text, c.count);
    rt.post(Event::Accepted, "?OK", thread);
    std::vector<Seen> expected{{Event::Accepted, 6}};
    expected.insert(expected.end(), c.seen.begin(), c.seen.end());
    EXPECT_EQ(procedure.seen, expected);
    EXPECT_EQ(rt.window(thread)->property(0, Prop::AcceptAll).number(), 0);
    EXPECT_EQ(QApplication::focusWidget(), rt.window(thread)->host()->controlWidget(c.focused));
  }
}

// Typed by the user and left: an entry's value outside its range comes as Rejected, not Accepted.
TEST(AcceptAll, ATypedValueOutOfRangeIsRejected) {
  TestRuntime rt;
  OrderProcedure procedure;
  const int thread = rt.start(std::ref(procedure));
  rt.window(thread)->setProperty("?Count", Prop::Text, "");
  rt.window(thread)->select(2);
  for (int key : {int('1'), int('5'), int('0'), int(Key::Enter)})
    rt.pressKey(thread, 2, key);
  EXPECT_EQ(procedure.seen, (std::vector<Seen>{{Event::Rejected, 2}}));
  EXPECT_EQ(rt.window(thread)->property("?Count", Prop::Text).text(), "150");
  EXPECT_EQ(QApplication::focusWidget(), rt.window(thread)->host()->controlWidget(2));
}

TEST(AcceptAll, TheDittoKeyReachesTheProcedureAlerted) {
  TestRuntime rt;
  OrderProcedure procedure;
  const int thread = rt.start(std::ref(procedure));
  rt.pressKey(thread, 1, Key::Ctrl | Key::Quote);
  EXPECT_EQ(procedure.keys, (std::vector<int>{Key::Ctrl | Key::Quote}));
}

}  // namespace
