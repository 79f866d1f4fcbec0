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

}  // namespace
