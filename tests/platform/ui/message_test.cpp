// Message boxes, pop-up menus, dialogs and halt in test mode: scripted answers, the record of
// what was asked, and a halt caught as an exception.
#include "platform/ui/message.h"

#include <gtest/gtest.h>

#include "platform/base/thread_context.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/test_runtime.h"

namespace {

using ui::Button;
using ui::Icon;
using ui::test::TestRuntime;

// The procedure started on a logical thread waits inside ui::message until the test answers, so
// `answer` is still 0 when start returns. answerMessage(No) releases that call with No and fills
// the record's answer field. After that the box is no longer pending and its record holds all five
// arguments plus the answer.
TEST(Message, ScriptedAnswerIsReturnedAndTheBoxRecorded) {
  TestRuntime rt;
  int answer = 0;
  rt.start([&] {
    answer = ui::message("Layout not saved, save now??", "Not saved", Icon::Question,
                         Button::Yes | Button::No | Button::Cancel, Button::Yes);
  });
  ASSERT_TRUE(rt.isMessagePending());
  rt.answerMessage(Button::No);
  EXPECT_EQ(answer, Button::No);
  ASSERT_EQ(rt.messages().size(), 1u);
  const ui::test::AskedMessage& asked = rt.messages()[0];
  EXPECT_EQ(asked.text, "Layout not saved, save now??");
  EXPECT_EQ(asked.caption, "Not saved");
  EXPECT_EQ(asked.icon, Icon::Question);
  EXPECT_EQ(asked.buttons, Button::Yes | Button::No | Button::Cancel);
  EXPECT_EQ(asked.defaultButton, Button::Yes);
  EXPECT_EQ(asked.answer, Button::No);
  EXPECT_FALSE(rt.isMessagePending());
}

// An answer queued before any box is asked is taken by the next message call directly on the
// test's own stack, so no start is needed. The record numbers that main stack as thread 1.
TEST(Message, AnswerScriptedBeforehandIsTakenOnTheMainStack) {
  TestRuntime rt;
  rt.answerMessage(Button::Ok);
  EXPECT_EQ(ui::message("Done"), Button::Ok);
  EXPECT_EQ(rt.messages().at(0).thread, 1);
}

// With nothing queued, message throws instead of waiting. A queued answer outside the offered
// buttons (Cancel against Ok only) also throws.
TEST(Message, UnscriptedOrImpossibleAnswersFailLoudly) {
  TestRuntime rt;
  EXPECT_THROW(ui::message("nobody answers"), std::logic_error);
  rt.answerMessage(Button::Cancel);
  EXPECT_THROW(ui::message("only OK", "", {}, Button::Ok), std::logic_error);
}

// Each icon constant compares equal to a four-byte string. The three constants differ only in
// their third byte.
TEST(Message, IconEncodingIsFourBytes) {
  EXPECT_EQ(Icon::Stop, std::string_view("\xFF\x01\x02\x7F", 4));
  EXPECT_EQ(Icon::Question, std::string_view("\xFF\x01\x03\x7F", 4));
  EXPECT_EQ(Icon::Exclamation, std::string_view("\xFF\x01\x04\x7F", 4));
}

// In test mode halt records a box captioned "Halt" with the Stop icon, then throws ui::Halted
// carrying the text and a nonzero status. FAIL is reached only if halt returns.
TEST(Halt, ThrowsInTestModeAfterRecordingTheHaltBox) {
  TestRuntime rt;
  try {
    ui::halt("File Creation Error");
    FAIL() << "halt returned";
  } catch (const ui::Halted& halted) {
    EXPECT_EQ(halted.text(), "File Creation Error");
    EXPECT_NE(halted.status(), 0);
  }
  ASSERT_EQ(rt.messages().size(), 1u);
  EXPECT_EQ(rt.messages()[0].caption, "Halt");
  EXPECT_EQ(rt.messages()[0].icon, Icon::Stop);
}

// A halt inside a started procedure propagates out of rt.start, so `after` is never set. The
// procedure ran as thread 2, and that thread no longer runs afterwards.
TEST(Halt, OnALogicalThreadReachesTheTestAndEndsThatThread) {
  TestRuntime rt;
  bool after = false;
  int thread = 0;
  EXPECT_THROW(rt.start([&] {
    thread = ui::currentThread();
    ui::halt("fatal");
    after = true;
  }),
               ui::Halted);
  EXPECT_EQ(thread, 2);
  EXPECT_FALSE(after);
  EXPECT_FALSE(ui::isThreadRunning(thread));
}

// A pop-up waits like a box, and its item string is recorded exactly as passed.
TEST(Popup, ScriptedChoiceAndRecord) {
  TestRuntime rt;
  int chosen = -1;
  rt.start([&] { chosen = ui::popup("&New|~&Change|-|&Select"); });
  ASSERT_TRUE(rt.isPopupPending());
  rt.answerPopup(3);  // "&Select": the separator is not counted
  EXPECT_EQ(chosen, 3);
  EXPECT_EQ(rt.popups().at(0).items, "&New|~&Change|-|&Select");
  rt.start([&] { chosen = ui::popup("&New|~&Change"); });
  EXPECT_THROW(rt.answerPopup(2), std::logic_error);  // a disabled item cannot be chosen
}

// Answers are queued per dialog kind and taken in call order: the first file dialog gets the path,
// and the second gets the nullopt, which acts as a cancel.
TEST(Dialogs, FileFontAndColourAnswersFromTheScript) {
  TestRuntime rt;
  rt.answerFile("/tmp/x.tps");
  rt.answerFile(std::nullopt);
  rt.answerFont(ui::FontChoice{"Arial", 10, 0, 700});
  rt.answerColor(0xFF0000);
  std::string path = "start";
  EXPECT_TRUE(ui::fileDialog("Choose", path, "Data|*.tps"));
  EXPECT_EQ(path, "/tmp/x.tps");
  EXPECT_FALSE(ui::fileDialog("Choose", path));
  EXPECT_EQ(path, "/tmp/x.tps");  // a cancel keeps the path
  ui::FontChoice font;
  EXPECT_TRUE(ui::fontDialog("Font", font));
  EXPECT_EQ(font, (ui::FontChoice{"Arial", 10, 0, 700}));
  long color = 0;
  EXPECT_TRUE(ui::colorDialog("Colour", color));
  EXPECT_EQ(color, 0xFF0000);
  // Every call adds one record, the cancelled one included. A file record's detail holds the
  // filter string as passed.
  ASSERT_EQ(rt.dialogs().size(), 4u);
  EXPECT_EQ(rt.dialogs()[0].kind, "file");
  EXPECT_EQ(rt.dialogs()[0].detail, "Data|*.tps");
}

}  // namespace
