// The first click after typing, as a person gives it: the click moves the focus out of the entry,
// which is accepted first, and the procedure then shows its own values again (as a window procedure
// does after each accepted entry); the click still chooses what it chose, and the procedure reads
// that choice when it takes the click's event.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Prop;
using ui::test::TestRuntime;

enum : int { Name = 1, Check, Option, First, Second, Drop, List };

ui::WindowSpec formSpec() {
  ui::WindowSpec spec;
  spec.caption = "Form";
  spec.width = 240;
  spec.height = 160;
  spec.controls = {
      {"?NAME", Name, ControlKind::Entry, 4, 4, 100, 12},
      {"?CHECK", Check, ControlKind::Check, 4, 20, 80, 10, "Check"},
      {"?OPTION", Option, ControlKind::Option, 4, 34, 120, 40, "Option"},
      {"?FIRST", First, ControlKind::Radio, 10, 44, 50, 10, "First", {}, {}, Option},
      {"?SECOND", Second, ControlKind::Radio, 10, 58, 50, 10, "Second", {}, {}, Option},
      {"?DROP", Drop, ControlKind::Drop, 130, 4, 80, 12, "", {{Prop::From, "a|b|c"}}},
      {"?LIST", List, ControlKind::List, 130, 20, 100, 60, "", {{Prop::Format, "80L(1)|~Rows~@s20@"}}},
  };
  return spec;
}

struct Taken {
  int event;
  int field;
  std::string value;  // what the procedure read of the control then
  bool operator==(const Taken&) const = default;
};

void PrintTo(const Taken& taken, std::ostream* out) {
  *out << "event " << taken.event << " of control " << taken.field << " reading \"" << taken.value << "\"";
}

// The procedure: every accepted entry shows the form's own values again, its variables still as
// they were; every other event is recorded with the control's value as read.
struct Form {
  TestRuntime rt;
  std::vector<Taken> taken;
  int thread = 0;
  ui::Window* window = nullptr;
  Form() {
    thread = rt.start([this] {
      ui::Window form(formSpec());
      form.open();
      form.setRows(List, {{ui::ListCell{"one"}}, {ui::ListCell{"two"}}, {ui::ListCell{"three"}}});
      auto display = [&] {
        form.setProperty(Check, Prop::Checked, 0);
        form.setProperty(Option, Prop::Selected, 1);
        form.setProperty(Drop, Prop::Selected, 1);
        form.setProperty(List, Prop::Selected, 1);
      };
      display();
      while (form.accept()) {
        const int field = form.field();
        if (form.event() == Event::Accepted && field == Name) display();
        const Prop read = field == Check ? Prop::Checked : field == Name ? Prop::Text : Prop::Selected;
        if (field) taken.push_back({form.event(), field, form.property(field, read).text()});
      }
    });
    window = rt.window(thread);
    rt.post(Event::GainFocus, 0, thread);  // the active window, as on a screen
    taken.clear();
    window->select(Name);
    rt.runUntilIdle();
  }
};

TEST(TypedThenClicked, TheClickAcceptsTheEntryAndStillChooses) {
  struct Case {
    const char* why;
    std::function<void(Form&)> click;
    Taken expected;  // the click's event, after the entry's
    Prop shown;
    const char* value;
  };
  const Case cases[] = {
      {"a check box ticked",
       [](Form& f) { f.rt.click(f.thread, Check, 4, 4); },
       {Event::Accepted, Check, "1"},
       Prop::Checked,
       "1"},
      {"a radio chosen",
       [](Form& f) { f.rt.click(f.thread, Second, 4, 4); },
       {Event::Accepted, Option, "2"},
       Prop::Selected,
       "2"},
      {"a drop list's item chosen",
       [](Form& f) { f.rt.chooseItem(f.thread, Drop, 3); },
       {Event::NewSelection, Drop, "3"},
       Prop::Selected,
       "3"},
      {"a list row clicked",
       [](Form& f) { f.rt.clickRow(f.thread, List, 3); },
       {Event::NewSelection, List, "3"},
       Prop::Selected,
       "3"},
  };
  for (const Case& c : cases) {
    Form form;
    form.rt.typeText(form.thread, Name, "typed");
    c.click(form);
    ASSERT_GE(form.taken.size(), 2u) << c.why;
    EXPECT_EQ(form.taken[0], (Taken{Event::Accepted, Name, "typed"})) << c.why;
    EXPECT_EQ(form.taken[1], c.expected) << c.why;
    EXPECT_EQ(form.window->property(c.expected.field, c.shown).text(), c.value) << c.why;
  }
}

TEST(TypedThenClicked, AValueTheProgramWritesAfterTheClicksEventStays) {
  Form form;
  form.rt.click(form.thread, Second, 4, 4);
  form.window->setProperty(Option, Prop::Selected, 1);
  form.rt.runUntilIdle();
  EXPECT_EQ(form.window->property(Option, Prop::Selected), 1);
  EXPECT_EQ(form.taken.back(), (Taken{Event::Accepted, Option, "2"}));
}

}  // namespace
