// The warnings' captions, messages, icons, buttons and halts, and the error description they report.
#include "frame/warning_texts.h"

#include <gtest/gtest.h>

#include "frame/saved_error.h"

namespace frame {
namespace {

// TakeErrorDescription reads and clears the four saved-error globals, so they are cleared before
// and after every test; a leftover value would change another test's description.
class WarningTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { clearSaved(); }
  void TearDown() override { clearSaved(); }
  static void clearSaved() {
    Glo_SavedErrorCode = 0;
    Glo_SavedError.clear();
    Glo_SavedFileErrorCode = 0;
    Glo_SavedFileError.clear();
  }
};

// One row per warning number and error code: T and T2 fill the warning's placeholders, and the
// rest is the box expected from ComposeWarning.
struct WarningCase {
  std::int32_t number;
  const char* t;
  const char* t2;
  std::int32_t code;  // the code E was built from
  const char* caption;
  const char* text;
  std::string_view icon;
  std::int32_t buttons;
  std::int32_t defaultButton;
  // For warnings without a halt the text is empty and the button 0.
  const char* haltText;
  std::int32_t haltButton;
};

// Short names that keep each row of kCases on a few lines.
constexpr std::string_view X = ui::Icon::Exclamation;
constexpr std::string_view Q = ui::Icon::Question;
constexpr std::int32_t ButtonOk = ui::Button::Ok;
constexpr std::int32_t ButtonYes = ui::Button::Yes;
constexpr std::int32_t ButtonNo = ui::Button::No;
constexpr std::int32_t ButtonRetry = ui::Button::Retry;
constexpr std::int32_t ButtonCancel = ui::Button::Cancel;
// The three buttons of warnings 16 and 18, whose default is Cancel.
constexpr std::int32_t YNC = ButtonYes | ButtonNo | ButtonCancel;

// T carries trailing blanks everywhere: they never reach the message. E is "Disk Full (5)".
const WarningCase kCases[] = {
    {1, "main.db\\!LTypes  ", "", 5, "Invalid File",
     "Error: (Disk Full (5)) accessing main.db\\!LTypes.  Press OK to end this application.", X, ButtonOk,
     ButtonOk, "Invalid File!", 0},
    {2, "main.db\\!LTypes ", "", 5, "Invalid Key",
     "main.db\\!LTypes key file is invalid.  Do you want to rebuild the key?", Q, ButtonYes | ButtonNo,
     ButtonYes, "Invalid Key!", ButtonNo},
    {3, "main.db\\!LTypes", "", 5, "Key Rebuild Error",
     "Error: (Disk Full (5)) repairing key for main.db\\!LTypes.  Press OK to end this application.", X,
     ButtonOk, ButtonOk, "Error Rebuilding Key!", 0},
    {4, "lay.db\\!Layouts", "", 5, "File Creation Error",
     "Error: (Disk Full (5)) creating lay.db\\!Layouts.  Press OK to end this application.", X, ButtonOk,
     ButtonOk, "File Creation Error!", 0},
    // No blank after "file:".
    {5, "lay.db\\!Layouts", "", 5, "File Creation Error",
     "Error: (Disk Full (5)) opening created file:lay.db\\!Layouts.  Press OK to end this application.", X,
     ButtonOk, ButtonOk, "File Creation Error!", 0},
    {10, "Detail number ", "1 and 99 ", 5, "Range Error",
     "The value of Detail number must be between 1 and 99.", X, ButtonOk, ButtonOk, "", 0},
    {14, "", "", 5, "Record Insert Error",
     "An error was experienced during the update of record.  Error: Disk Full (5).", X, ButtonOk, ButtonOk,
     "", 0},
    {15, "R_Types", "", 5, "Update Operation Error",
     "An error (Disk Full (5)) was experienced when attempting to update a record from the file.  Probable "
     "Cause: R_Types.",
     X, ButtonOk, ButtonOk, "", 0},
    // Code 0 and 89: only the fixed sentence, no E and no T.
    {15, "R_Types", "", 0, "Update Operation Error", "This record was changed by another station.", X,
     ButtonOk, ButtonOk, "", 0},
    {15, "R_Types", "", 89, "Update Operation Error", "This record was changed by another station.", X,
     ButtonOk, ButtonOk, "", 0},
    {16, "", "", 5, "Record Update Error",
     "An error was experienced changing this record.  Do you want to try to save again?", X, YNC,
     ButtonCancel, "", 0},
    {17, "R_Design", "", 5, "Delete Operation Error",
     "An error (Disk Full (5)) was experienced when attempting to delete a record from the file R_Design.", X,
     ButtonOk, ButtonOk, "", 0},
    {18, "", "", 5, "Record Update Error",
     "An error was experienced deleting this record.  Do you want to try to save again?", X, YNC,
     ButtonCancel, "", 0},
    // T straight after the colon.
    {24, "R_T:TYPENAMEKEY", "", 5, "Duplicate Key Error",
     "Adding this record creates a duplicate entry for the key:R_T:TYPENAMEKEY", X, ButtonOk, ButtonOk, "",
     0},
    {25, "", "", 5, "Auto Increment Error",
     "Attempts to automatically number this record have failed.  Error: Disk Full (5).", X,
     ButtonRetry | ButtonCancel, ButtonCancel, "", 0},
    {30, "main.db\\!PaperFor", "", 5, "File Access Error",
     "File (main.db\\!PaperFor) could not be opened.  Error: Disk Full (5).", X, ButtonOk, ButtonOk, "", 0},
    {32, "", "", 5, "Confirm Delete",
     "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.", Q,
     ButtonOk | ButtonCancel, ButtonCancel, "", 0},
    // T in lower case in its first place only.
    {34, "Delete", "R_Types", 5, "Transaction Framing Error",
     "Error: (Disk Full (5)) attempting to frame the delete transaction on R_Types.  Delete transaction "
     "cancelled.",
     X, ButtonOk, ButtonOk, "", 0},
    {35, "R_BonTypes", "", 5, "Record Retrieval Error",
     "Error: (Disk Full (5)) attempting to access a record from the R_BonTypes file.  Returning to previous "
     "window.",
     X, ButtonOk, ButtonOk, "", 0},
    {36, "", "", 5, "View Open Error",
     "Error: (Disk Full (5)) attempting to open the current VIEW. Filter and Range Limits ignored.", X,
     ButtonOk, ButtonOk, "", 0},
    {38, "", "", 5, "Record Was Not Updated",
     "This record was changed by another station. Those changes will now be displayed. Use the Ditto Button "
     "or "
     "Ctrl+' to recall your changes.",
     X, ButtonOk, ButtonOk, "", 0},
};

// Every row is composed with a description of that row's code and the text "Disk Full (5)", and
// then every part of the box is compared.
TEST_F(WarningTextsTest, EveryNumberHasItsCaptionTextIconButtonsAndHalt) {
  for (const WarningCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "warning " << c.number << " code " << c.code);
    const auto box = ComposeWarning(c.number, c.t, c.t2, ErrorDescription{c.code, "Disk Full (5)"});
    // ASSERT stops a row that has no box before the checks below dereference it.
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->caption, c.caption);
    EXPECT_EQ(box->text, c.text);
    EXPECT_EQ(box->icon, c.icon);
    EXPECT_EQ(box->buttons, c.buttons);
    EXPECT_EQ(box->defaultButton, c.defaultButton);
    EXPECT_EQ(box->haltText, c.haltText);
    EXPECT_EQ(box->haltButton, c.haltButton);
  }
}

// Zero, negative and unused numbers between the warnings give no box, even with both texts and an
// empty description.
TEST_F(WarningTextsTest, NumbersWithoutAWarningHaveNoBox) {
  for (std::int32_t number : {0, 6, 11, 31, 33, 37, 39, -1})
    EXPECT_FALSE(ComposeWarning(number, "x", "y", {}).has_value()) << number;
}

// The four saved-error globals to set, the current error state, and the code and text expected
// back.
struct DescriptionCase {
  const char* why;
  std::int32_t savedCode;
  const char* savedText;
  std::int32_t savedFileCode;
  const char* savedFileText;
  // The current state reads in order as code, text, file-system code and file-system text.
  ErrorState current;
  std::int32_t code;
  const char* text;
};

// Trace of row three: code 90 takes the file-system text and code instead of its own, so "No space
// left  " and 28 give "No space left (28)" with trailing blanks dropped, while the code stays 90.
const DescriptionCase kDescriptions[] = {
    {"nothing saved: the current error",
     0,
     "",
     0,
     "",
     {33, "Record Not Available   ", 0, ""},
     33,
     "Record Not Available (33)"},
    {"a saved error wins over the current one",
     40,
     "Creates Duplicate Key  ",
     0,
     "",
     {0, "No error", 0, ""},
     40,
     "Creates Duplicate Key (40)"},
    {"current 90: the file system's text and code",
     0,
     "",
     0,
     "",
     {90, "File System Error", 28, "No space left  "},
     90,
     "No space left (28)"},
    {"saved 90: the saved file-system text and code",
     90,
     "File System Error",
     13,
     "Permission denied",
     {2, "File Not Found", 0, ""},
     90,
     "Permission denied (13)"},
    {"negative codes are written with their sign", 0, "", 0, "", {-3, "Odd", 0, ""}, -3, "Odd (-3)"},
};

// Each row sets all four globals itself, because the previous row's call cleared them.
TEST_F(WarningTextsTest, DescriptionComesFromTheSavedErrorElseTheCurrentOne) {
  for (const DescriptionCase& c : kDescriptions) {
    SCOPED_TRACE(c.why);
    Glo_SavedErrorCode = c.savedCode;
    Glo_SavedError.assign(c.savedText);
    Glo_SavedFileErrorCode = c.savedFileCode;
    Glo_SavedFileError.assign(c.savedFileText);
    // The description takes the saved error when there is one, else the current error, and the
    // result is "text (code)".
    const ErrorDescription e = TakeErrorDescription(c.current);
    EXPECT_EQ(e.code, c.code);
    EXPECT_EQ(e.text, c.text);
  }
}

// The saved error is reported once: taking it clears all four globals, and the next call falls
// back to the current error.
TEST_F(WarningTextsTest, ASavedErrorIsReportedOnceThenTheCurrentErrorAgain) {
  Glo_SavedErrorCode = 90;
  Glo_SavedError.assign("File System Error");
  Glo_SavedFileErrorCode = 28;
  Glo_SavedFileError.assign("No space left on device");
  const ErrorState current{33, "Record Not Available", 0, ""};

  // The saved code is 90, so the saved file-system text and code 28 are used, not "File System
  // Error".
  EXPECT_EQ(TakeErrorDescription(current).text, "No space left on device (28)");
  EXPECT_EQ(Glo_SavedErrorCode, 0);
  EXPECT_TRUE(Glo_SavedError.isBlank());
  EXPECT_EQ(Glo_SavedFileErrorCode, 0);
  EXPECT_TRUE(Glo_SavedFileError.isBlank());
  EXPECT_EQ(TakeErrorDescription(current).text, "Record Not Available (33)");
}

// 200 'x' are cut to 150, which leaves no room for the " (7)" suffix.
TEST_F(WarningTextsTest, DescriptionIsCutTo150Characters) {
  const std::string longText(200, 'x');
  const ErrorDescription e = TakeErrorDescription({7, longText, 0, ""});
  EXPECT_EQ(e.text, std::string(150, 'x'));
  // The cut applies to the whole description, code included.
  const ErrorDescription e2 = TakeErrorDescription({12345, std::string(143, 'y'), 0, ""});
  EXPECT_EQ(e2.text, std::string(143, 'y') + " (12345");
}

}  // namespace
}  // namespace frame
