// Prompts: the "&" of a prompt's text marks an access key that moves to the control after it, and
// "&&" shows one "&"; a prompt with no control after it to take the key shows its text without
// the marks. The text is never taken for markup.
#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "internal/window_host.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;

ui::WindowSpec prompts() {
  ui::WindowSpec spec;
  spec.caption = "Prompts";
  spec.width = 200;
  spec.height = 100;
  spec.controls = {
      {"?PagePrompt", 1, ControlKind::Prompt, 4, 4, 0, 0, "&Page:"},
      {"?Page", 2, ControlKind::Entry, 40, 4, 40, 12},
      {"?BothPrompt", 3, ControlKind::Prompt, 4, 20, 0, 0, "Tom && &Jerry:"},
      {"?Painted", 4, ControlKind::String, 40, 20, 20, 10, "text"},  // takes no focus
      {"?Both", 5, ControlKind::Check, 60, 20, 40, 12, "Both"},
      {"?LastPrompt", 6, ControlKind::Prompt, 4, 40, 0, 0, "<b>&Last</b> && end"},
  };
  return spec;
}

QLabel* label(ui::Window& window, int number) {
  return qobject_cast<QLabel*>(window.host()->controlWidget(number));
}

TEST(PromptKeys, TheKeyGoesToTheNextControlThatTakesTheFocus) {
  ui::test::TestRuntime rt;
  ui::Window window(prompts());
  window.open();
  ASSERT_NE(label(window, 1), nullptr);
  EXPECT_EQ(label(window, 1)->buddy(), window.host()->controlWidget(2));
  EXPECT_EQ(label(window, 3)->buddy(), window.host()->controlWidget(5));
  // With a buddy Qt takes the marks itself: the text stays as written.
  EXPECT_EQ(label(window, 1)->text(), "&Page:");
  EXPECT_EQ(label(window, 3)->text(), "Tom && &Jerry:");
}

TEST(PromptKeys, APromptWithNothingAfterItShowsItsTextWithoutTheMarks) {
  ui::test::TestRuntime rt;
  ui::Window window(prompts());
  window.open();
  QLabel* last = label(window, 6);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->buddy(), nullptr);
  EXPECT_EQ(last->text(), "<b>Last</b> & end");
  EXPECT_EQ(last->textFormat(), Qt::PlainText);

  // A control made after it takes its key, and the key goes again when that control goes.
  window.create(7, ControlKind::Entry);
  EXPECT_EQ(last->buddy(), window.host()->controlWidget(7));
  EXPECT_EQ(last->text(), "<b>&Last</b> && end");
  window.destroy(7);
  EXPECT_EQ(last->buddy(), nullptr);
  EXPECT_EQ(last->text(), "<b>Last</b> & end");
}

// Controls made and destroyed at run time move only the keys they concern, each to where linking
// the whole window afresh would put it.
TEST(PromptKeys, ControlsMadeAndDestroyedAtRunTimeMoveTheKeysTheyConcern) {
  ui::test::TestRuntime rt;
  ui::Window window(prompts());
  window.open();
  struct Step {
    const char* what;
    int number;
    ControlKind kind;  // made under number; ignored when destroyed
    bool destroyed;
    int buddyOf1, buddyOf3, buddyOf6, buddyOf8;  // the control each prompt's key goes to, 0 none
  };
  const Step steps[] = {
      {"a prompt made last has no key", 8, ControlKind::Prompt, false, 2, 5, 0, 0},
      {"an entry after both last prompts takes both", 9, ControlKind::Entry, false, 2, 5, 9, 9},
      {"the entry a prompt named goes: the key moves on", 2, ControlKind::Entry, true, 5, 5, 9, 9},
      {"a check box replaced by a string (no focus)", 5, ControlKind::String, false, 9, 9, 9, 9},
      {"an entry made between them takes the keys before it", 7, ControlKind::Entry, false, 7, 7, 7, 9},
      {"the last focusable control goes", 9, ControlKind::Entry, true, 7, 7, 7, 0},
  };
  auto buddyNumber = [&](int prompt) {
    QWidget* buddy = label(window, prompt)->buddy();
    return buddy ? window.host()->controlAt(buddy) : 0;
  };
  for (const Step& step : steps) {
    if (step.destroyed)
      window.destroy(step.number);
    else
      window.create(step.number, step.kind);
    EXPECT_EQ(buddyNumber(1), step.buddyOf1) << step.what;
    EXPECT_EQ(buddyNumber(3), step.buddyOf3) << step.what;
    EXPECT_EQ(buddyNumber(6), step.buddyOf6) << step.what;
    EXPECT_EQ(buddyNumber(8), step.buddyOf8) << step.what;
  }
}

}  // namespace
