// A window procedure written the way the window descriptions read, and the tests that drive
// it: the pattern later window tests follow (structure, accept loop, response per thread).
#include <gtest/gtest.h>

#include "platform/base/thread_context.h"
#include "platform/ui/message.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::Event;
using ui::Prop;

// Kept per thread: PickName stores into the copy of the thread it runs on, which is why the test
// reads it inside the same lambda and not on its own thread.
ui::PerThread<int> Glo_Response;  // 1 completed, 2 cancelled

const ui::WindowSpec& pickNameWindow() {
  // Built once, on the first call; a function-local static is initialized exactly once even when
  // several threads call this at the same time.
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Pick a name";
    w.kind = ui::WindowKind::Dialog;
    w.width = 160;
    w.height = 60;
    w.controls = {
        {"?Prompt", 1, ui::ControlKind::Prompt, 4, 6, 0, 0, "&Name:"},
        {"?Name", 2, ui::ControlKind::Entry, 40, 4, 110, 10},
        {"?Select", 3, ui::ControlKind::Button, 60, 40, 45, 14, "&Select", {{Prop::Default, 1}}},
        {"?Close", 4, ui::ControlKind::Button, 110, 40, 45, 14, "&Close"},
    };
    return w;
  }();
  return spec;
}

// Lets the user type a name; answers 1 with the name in chosen, else 2.
void PickName(std::string& chosen) {
  // Starting at 2 makes every way out other than Select with a name answer cancelled, the Close
  // button and closing the window included.
  int response = 2;
  ui::Window window(pickNameWindow());
  window.open();
  while (window.accept()) {
    switch (window.event()) {
      case Event::OpenWindow:
        // On opening, the focus goes to the entry, so the user can type a name at once.
        window.select(window.control("?Name"));
        break;
      case Event::Accepted:
        if (window.field() == window.control("?Select")) {
          chosen = window.property("?Name", Prop::Text).text();
          // With an empty name, break leaves only the switch: the window stays open and response
          // stays 2, as the second test checks after answering the box.
          if (chosen.empty()) {
            ui::message("Type a name first.", "Pick a name", ui::Icon::Exclamation);
            break;
          }
          response = 1;
          // Posting CloseWindow ends the accept loop, so the store into Glo_Response after the
          // loop still runs with response 1.
          window.post(Event::CloseWindow);
        } else if (window.field() == window.control("?Close")) {
          window.post(Event::CloseWindow);
        }
        break;
      default:
        break;
    }
  }
  *Glo_Response = response;
}

TEST(ExampleProcedure, SelectWithANameAnswersOne) {
  ui::test::TestRuntime rt;
  std::string chosen;
  int response = 0;
  int thread = rt.start([&] {
    PickName(chosen);
    response = *Glo_Response;
  });
  // The name is written into the entry from the test's side, then Select is posted as if pressed.
  rt.window(thread)->setProperty("?Name", Prop::Text, "Invoice");
  rt.post(Event::Accepted, "?Select", thread);
  EXPECT_EQ(response, 1);
  EXPECT_EQ(chosen, "Invoice");
  // No message box may have been shown on the path with a name.
  EXPECT_TRUE(rt.messages().empty());
}

TEST(ExampleProcedure, SelectWithoutANameWarnsAndStaysOpen) {
  ui::test::TestRuntime rt;
  std::string chosen;
  int thread = rt.start([&] { PickName(chosen); });
  rt.post(Event::Accepted, "?Select", thread);
  ASSERT_TRUE(rt.isMessagePending());
  EXPECT_EQ(rt.messages().back().text, "Type a name first.");
  EXPECT_EQ(rt.messages().back().icon, ui::Icon::Exclamation);
  // Answering the box lets the procedure go on; the window must still be open afterwards.
  rt.answerMessage(ui::Button::Ok);
  ASSERT_NE(rt.window(thread), nullptr);
  rt.post(Event::Accepted, "?Close", thread);
  EXPECT_EQ(rt.window(thread), nullptr);
}

}  // namespace
