// ShowWarning through the window runtime: the box asked for, the button answered, the halts that end
// the program, and the saved error reported once even after a rollback.
#include "frame/warnings.h"

#include "design_fixture.h"
#include "frame/saved_error.h"
#include "platform/ui/message.h"

namespace {

using WarningsTest = DesignFixture;

TEST_F(WarningsTest, TheBoxCarriesCaptionIconButtonsAndDefaultAndAnswersTheButtonPressed) {
  // Each queued answer is the button the runtime presses on the next box, so each warning call
  // returns the answer queued just before it.
  rt_.answerMessage(ui::Button::Cancel);
  EXPECT_EQ(WarnPlain(32), ui::Button::Cancel);
  rt_.answerMessage(ui::Button::Retry);
  EXPECT_EQ(WarnPlain(25), ui::Button::Retry);
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(ShowWarning(10, "Detail number", "1 and 99"), ui::Button::Ok);

  // The runtime keeps every box asked for, in order, so index 0 is warning 32, 1 is warning 25 and
  // 2 is warning 10.
  ASSERT_EQ(rt_.messages().size(), 3u);
  const ui::test::AskedMessage& confirm = rt_.messages()[0];
  EXPECT_EQ(confirm.caption, "Confirm Delete");
  EXPECT_EQ(confirm.icon, ui::Icon::Question);
  EXPECT_EQ(confirm.buttons, ui::Button::Ok | ui::Button::Cancel);
  EXPECT_EQ(confirm.defaultButton, ui::Button::Cancel);
  EXPECT_EQ(rt_.messages()[1].icon, ui::Icon::Exclamation);
  // ShowWarning puts its two texts into the message of warning 10, the field's name first and the
  // range second.
  EXPECT_EQ(rt_.messages()[2].text, "The value of Detail number must be between 1 and 99.");
}

// One warning number, the button the box is answered with, and the halt text expected after it.
struct HaltCase {
  std::int32_t number;
  int answer;
  const char* haltText;  // "" when the program goes on
};

TEST_F(WarningsTest, FatalNumbersEndTheProgramWithTheirHaltText) {
  const HaltCase cases[] = {
      {1, ui::Button::Ok, "Invalid File!"},
      {2, ui::Button::No, "Invalid Key!"},
      {2, ui::Button::Yes, ""},
      {3, ui::Button::Ok, "Error Rebuilding Key!"},
      {4, ui::Button::Ok, "File Creation Error!"},
      {5, ui::Button::Ok, "File Creation Error!"},
      {30, ui::Button::Ok, ""},  // the shared open halts after it itself
      {14, ui::Button::Ok, ""},
  };
  for (const HaltCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "warning " << c.number);
    // The runtime keeps the boxes of earlier cases, so each case counts only the boxes added after
    // this size.
    const std::size_t before = rt_.messages().size();
    rt_.answerMessage(c.answer);
    std::int32_t answered = 0;
    EXPECT_EQ(haltTextOf([&] { answered = WarnWithText(c.number, "main.db\\!LTypes"); }), c.haltText);
    // A halting number asks two boxes: its own warning, then the Halt box with the stop icon.
    if (*c.haltText) {
      ASSERT_EQ(rt_.messages().size(), before + 2);
      EXPECT_EQ(rt_.messages()[before + 1].caption, "Halt");
      EXPECT_EQ(rt_.messages()[before + 1].icon, ui::Icon::Stop);
    } else {
      // When the program goes on, WarnWithText returns the button that answered its box.
      EXPECT_EQ(answered, c.answer);
      EXPECT_EQ(rt_.messages().size(), before + 1);
    }
  }
}

TEST_F(WarningsTest, ANumberWithoutAWarningShowsNothingButStillConsumesTheSavedError) {
  Glo_SavedErrorCode = 40;
  Glo_SavedError.assign("Creates Duplicate Key");
  // Number 6 has no warning: no box is asked, 0 is returned, and the saved error code is still
  // reset to 0.
  EXPECT_EQ(WarnPlain(6), 0);
  EXPECT_TRUE(rt_.messages().empty());
  EXPECT_EQ(Glo_SavedErrorCode, 0);
}

// What the integrity rules do when a step fails: keep the error, then roll back.
void saveErrorAndRollBack() {
  // The errors are copied before ROLLBACK, so the failing step's error is kept apart from whatever
  // the rollback or later calls leave.
  Glo_SavedErrorCode = ERRORCODE();
  Glo_SavedError.assign(ERROR());
  Glo_SavedFileErrorCode = FILEERRORCODE();
  Glo_SavedFileError.assign(FILEERROR());
  ROLLBACK();
}

TEST_F(WarningsTest, TheSavedErrorIsShownOnceAfterARollbackThenTheCurrentErrorAgain) {
  createEmpty(R_Types);
  ASSERT_TRUE(R_Types->open());
  R_T->TYPENUMBER = 1;
  R_T->TYPENAME = "Invoices";
  ASSERT_TRUE(R_Types->add());
  // The duplicate add is made after LOGOUT, so saveErrorAndRollBack has a failed step to roll
  // back.
  ASSERT_TRUE(LOGOUT(2, {&*R_Types}));
  R_T->TYPENUMBER = 2;
  R_T->TYPENAME = "INVOICES";  // a duplicate name, whatever its case
  ASSERT_FALSE(R_Types->add());
  saveErrorAndRollBack();
  R_T->TYPENUMBER = 99;
  ASSERT_FALSE(R_Types->get(R_T_TYPENUMBERKEY));  // a later operation leaves an error of its own

  rt_.answerMessage(ui::Button::Ok);
  rt_.answerMessage(ui::Button::Ok);
  // The first warning shows the saved error (40) and resets it, so the second shows the current
  // error left by the get (35).
  WarnWithText(17, "R_Types");
  WarnWithText(17, "R_Types");
  ASSERT_EQ(rt_.messages().size(), 2u);
  EXPECT_EQ(
      rt_.messages()[0].text,
      "An error (Creates Duplicate Key (40)) was experienced when attempting to delete a record from the "
      "file R_Types.");
  EXPECT_EQ(rt_.messages()[1].text,
            "An error (Record Not Found (35)) was experienced when attempting to delete a record from the "
            "file R_Types.");
}

}  // namespace
