// Enter in a window as a person presses it: an entry's text is accepted and then the window's
// default button is pressed; a focused button presses itself; a text control keeps its line break.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Key;
using ui::Prop;
using ui::test::TestRuntime;

// Control numbers for formSpec's controls: Name is 1 and the rest count on from it, so Ok is 5.
// The tests compare these with the field each recorded event came from.
enum : int { Name = 1, Notes, Choice, Cancel, Ok };

// Only OK carries Prop::Default, which makes it the button Enter presses on behalf of other
// controls. The last test clears that property to get a window with no default button at all.
ui::WindowSpec formSpec() {
  ui::WindowSpec spec;
  spec.caption = "Form";
  spec.width = 200;
  spec.height = 100;
  spec.controls = {
      {"?NAME", Name, ControlKind::Entry, 4, 4, 100, 12},
      {"?NOTES", Notes, ControlKind::Text, 4, 20, 100, 30},
      {"?CHOICE", Choice, ControlKind::Check, 4, 54, 60, 10, "Choice"},
      {"?CANCEL", Cancel, ControlKind::Button, 90, 80, 50, 14, "Cancel"},
      {"?OK", Ok, ControlKind::Button, 144, 80, 50, 14, "&OK", {{Prop::Default, 1}}},
  };
  return spec;
}

// (event, control) of each event the procedure took after opening.
using Taken = std::vector<std::pair<int, int>>;

// Form runs the window procedure on a runtime thread. The procedure records every event but
// OpenWindow into taken, so taken holds only what the test's own input caused, in the order it
// arrived.
struct Form {
  TestRuntime rt;
  Taken taken;
  int thread = 0;
  ui::Window* window = nullptr;
  explicit Form(const ui::WindowSpec& spec = formSpec()) {
    thread = rt.start([this, spec] {
      ui::Window form(spec);
      form.open();
      while (form.accept())
        if (form.event() != Event::OpenWindow) taken.emplace_back(form.event(), form.field());
    });
    // The window is fetched after start so that tests can read and write properties of the open
    // window from the test's side.
    window = rt.window(thread);
  }
};

TEST(DefaultButton, EnterInAnEntryAcceptsItThenPressesTheDefaultButton) {
  Form form;
  form.rt.typeText(form.thread, Name, "Letter");
  form.rt.pressKey(form.thread, Name, Key::Enter);
  // Both events must come in this order: the entry's text is accepted first, and only then is the
  // default button pressed.
  EXPECT_EQ(form.taken, (Taken{{Event::Accepted, Name}, {Event::Accepted, Ok}}));
  EXPECT_EQ(form.window->property(Name, Prop::Text), "Letter");
}

TEST(DefaultButton, EnterOnAButtonPressesThatButton) {
  Form form;
  form.rt.pressKey(form.thread, Cancel, Key::Enter);
  EXPECT_EQ(form.taken, (Taken{{Event::Accepted, Cancel}}));
}

TEST(DefaultButton, EnterPressesNothingThatCannotBePressedAndLeavesTextControlsTheirLineBreak) {
  struct Case {
    const char* why;
    int at;
    Prop prop;  // written to the default button first
    Taken expected;
  };
  // Each case writes prop to OK before pressing Enter. Prop::Tip leaves OK pressable, as the first
  // case shows; Disable and Hide are what stop the press.
  const Case cases[] = {
      {"a check box passes Enter on to the default button", Choice, Prop::Tip, {{Event::Accepted, Ok}}},
      {"a disabled default button is not pressed", Choice, Prop::Disable, {}},
      {"a hidden default button is not pressed", Choice, Prop::Hide, {}},
      {"a text control takes Enter as a line break", Notes, Prop::Tip, {}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh Form, so neither events nor the property written to OK carry into the
    // next case.
    Form form;
    form.window->setProperty(Ok, c.prop, 1);
    form.rt.pressKey(form.thread, c.at, Key::Enter);
    EXPECT_EQ(form.taken, c.expected) << c.why;
  }
}

TEST(DefaultButton, AWindowWithoutOneIgnoresEnterAndAnAlertedEnterIsTheProceduresFirst) {
  ui::WindowSpec spec = formSpec();
  // OK is the last control and the only one with Prop::Default, so clearing its properties leaves
  // the window without a default button.
  spec.controls.back().properties.clear();  // OK is no default button now
  {
    Form plain(spec);
    plain.rt.pressKey(plain.thread, Choice, Key::Enter);
    EXPECT_TRUE(plain.taken.empty());
  }
  Form alerted;
  // Alerting Enter on Choice hands the key to the procedure as PreAlert and then AlertKey, and OK
  // is not pressed even though it is still the default.
  alerted.window->alert(Choice, Key::Enter);
  alerted.rt.pressKey(alerted.thread, Choice, Key::Enter);
  EXPECT_EQ(alerted.taken, (Taken{{Event::PreAlert, Choice}, {Event::AlertKey, Choice}}));
}

}  // namespace
