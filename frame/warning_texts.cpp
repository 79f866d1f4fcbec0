// Texts of the numbered standard warnings and the error description they report. Layer: frame;
// pure text building over the saved-error globals, no windows and no store calls.
#include "frame/warning_texts.h"

#include <string>

#include "frame/saved_error.h"

// Kept by KeepCurrentError before later store calls replace the store's current error.
// TakeErrorDescription uses these four instead of the current error whenever Glo_SavedErrorCode is
// not 0, then resets them.
std::int32_t Glo_SavedErrorCode = 0;
store::FixedString<255> Glo_SavedError;
std::int32_t Glo_SavedFileErrorCode = 0;
store::FixedString<255> Glo_SavedFileError;

namespace frame {
namespace {

// The cut is made after the code is appended, so a long text also loses its "(code)" ending.
constexpr std::size_t kDescriptionWidth = 150;

// The text without its trailing blanks, then the code in parentheses: "Bad record   " with code 33
// gives "Bad record (33)".
std::string describe(std::string_view text, std::int32_t code) {
  return std::string(store::clip(text)) + " (" + std::to_string(code) + ")";
}

// Only ASCII capitals change; other bytes stay as they are.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

// With code 90 the text comes from the file error and its own code, while e.code stays 90. For
// example, saved code 0, current code 90, fileText "X" and fileCode 5 give code 90 and text "X
// (5)".
ErrorDescription TakeErrorDescription(const ErrorState& current) {
  ErrorDescription e;
  if (Glo_SavedErrorCode != 0) {
    e.code = Glo_SavedErrorCode;
    e.text = e.code == 90 ? describe(Glo_SavedFileError.view(), Glo_SavedFileErrorCode)
                          : describe(Glo_SavedError.view(), e.code);
  } else {
    e.code = current.code;
    e.text = e.code == 90 ? describe(current.fileText, current.fileCode) : describe(current.text, e.code);
  }
  if (e.text.size() > kDescriptionWidth) e.text.resize(kDescriptionWidth);
  // The saved error is cleared on either branch, so a saved error is reported once. A later
  // warning with nothing newly saved describes the store's current error.
  Glo_SavedErrorCode = 0;
  Glo_SavedError.clear();
  Glo_SavedFileErrorCode = 0;
  Glo_SavedFileError.clear();
  return e;
}

// t and t2 lose their trailing blanks first. A number without a case here, such as 6, yields
// nullopt and no box.
std::optional<WarningBox> ComposeWarning(std::int32_t number, std::string_view tIn, std::string_view t2In,
                                         const ErrorDescription& e) {
  const std::string t(store::clip(tIn));
  const std::string t2(store::clip(t2In));
  const std::string& E = e.text;
  const std::string endHere = ".  Press OK to end this application.";
  // Only caption and text are given, so icon, buttons and default button keep WarningBox's own
  // defaults.
  const auto exclamation = [](std::string caption, std::string text) {
    return WarningBox{std::move(caption), std::move(text)};
  };
  const auto yesNoCancel = [](std::string caption, std::string text) {
    return WarningBox{std::move(caption), std::move(text), ui::Icon::Exclamation,
                      ui::Button::Yes | ui::Button::No | ui::Button::Cancel, ui::Button::Cancel};
  };
  // Only these boxes and warning 2 set haltText.
  const auto fatal = [](std::string caption, std::string text, std::string halt) {
    WarningBox box{std::move(caption), std::move(text)};
    box.haltText = std::move(halt);
    return box;
  };

  switch (number) {
    case 1:
      return fatal("Invalid File", "Error: (" + E + ") accessing " + t + endHere, "Invalid File!");
    // The one case with a halt text that also names a button. haltButton No pairs the halt text
    // with the No answer, while Yes is the default button.
    case 2: {
      WarningBox box{"Invalid Key", t + " key file is invalid.  Do you want to rebuild the key?",
                     ui::Icon::Question, ui::Button::Yes | ui::Button::No, ui::Button::Yes};
      box.haltText = "Invalid Key!";
      box.haltButton = ui::Button::No;
      return box;
    }
    case 3:
      return fatal("Key Rebuild Error", "Error: (" + E + ") repairing key for " + t + endHere,
                   "Error Rebuilding Key!");
    case 4:
      return fatal("File Creation Error", "Error: (" + E + ") creating " + t + endHere,
                   "File Creation Error!");
    case 5:
      return fatal("File Creation Error", "Error: (" + E + ") opening created file:" + t + endHere,
                   "File Creation Error!");
    case 10:
      return exclamation("Range Error", "The value of " + t + " must be between " + t2 + ".");
    case 14:
      return exclamation("Record Insert Error",
                         "An error was experienced during the update of record.  Error: " + E + ".");
    case 15:
      // A write that lost to another station's change reports that alone, with no error detail.
      if (e.code == 0 || e.code == 89)
        return exclamation("Update Operation Error", "This record was changed by another station.");
      return exclamation("Update Operation Error", "An error (" + E +
                                                       ") was experienced when attempting to update a record "
                                                       "from the file.  Probable Cause: " +
                                                       t + ".");
    case 16:
      return yesNoCancel("Record Update Error",
                         "An error was experienced changing this record.  Do you want to try to save again?");
    case 17:
      return exclamation("Delete Operation Error", "An error (" + E +
                                                       ") was experienced when attempting to delete a record "
                                                       "from the file " +
                                                       t + ".");
    case 18:
      return yesNoCancel("Record Update Error",
                         "An error was experienced deleting this record.  Do you want to try to save again?");
    case 24:
      return exclamation("Duplicate Key Error",
                         "Adding this record creates a duplicate entry for the key:" + t);
    // Retry and Cancel, with Cancel as the default. numberNewRecord tries numbering again only
    // when the answer is Retry.
    case 25:
      return WarningBox{"Auto Increment Error",
                        "Attempts to automatically number this record have failed.  Error: " + E + ".",
                        ui::Icon::Exclamation, ui::Button::Retry | ui::Button::Cancel, ui::Button::Cancel};
    case 30:
      return exclamation("File Access Error", "File (" + t + ") could not be opened.  Error: " + E + ".");
    // deleteOnRequest deletes only when the answer is Ok; Cancel is the default button.
    case 32:
      return WarningBox{"Confirm Delete",
                        "You've selected to delete the highlighted record.  Press OK to confirm deletion of "
                        "this record.",
                        ui::Icon::Question, ui::Button::Ok | ui::Button::Cancel, ui::Button::Cancel};
    case 34:
      // t appears twice, lower-cased mid-sentence and as given at the start of the last sentence.
      // With t "Insert" and t2 "R_Design" this gives "... frame the insert transaction on
      // R_Design.  Insert transaction cancelled."
      return exclamation("Transaction Framing Error", "Error: (" + E + ") attempting to frame the " +
                                                          lower(t) + " transaction on " + t2 + ".  " + t +
                                                          " transaction cancelled.");
    case 35:
      return exclamation("Record Retrieval Error", "Error: (" + E +
                                                       ") attempting to access a record from the " + t +
                                                       " file.  Returning to previous window.");
    case 36:
      return exclamation(
          "View Open Error",
          "Error: (" + E + ") attempting to open the current VIEW. Filter and Range Limits ignored.");
    case 38:
      return exclamation(
          "Record Was Not Updated",
          "This record was changed by another station. Those changes will now be displayed. Use "
          "the Ditto Button or Ctrl+' to recall your changes.");
    default:
      return std::nullopt;
  }
}

}  // namespace frame
