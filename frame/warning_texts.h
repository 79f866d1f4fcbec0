// The numbered standard warnings' texts: the error description E and each number's caption, message,
// icon, buttons and what follows. Layer: frame; pure functions over plain values, shows nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/message.h"

namespace frame {

// The store's current error, as read after the failed operation.
struct ErrorState {
  std::int32_t code = 0;      // the store's error code, 0 for none
  std::string text;           // its text, e.g. "File Not Found"
  std::int32_t fileCode = 0;  // for code 90: the file system's own code
  std::string fileText;       // for code 90: the file system's own text
};

// The description E of the error a warning reports, and the code it was built from.
struct ErrorDescription {
  std::int32_t code = 0;
  std::string text;  // at most 150 characters
};

// Builds E from the saved error when one is saved, else from current, then clears the saved error
// (whatever the warning): a saved error is reported by exactly one warning.
ErrorDescription TakeErrorDescription(const ErrorState& current);

// One warning's box and what follows it.
struct WarningBox {
  std::string caption;
  std::string text;
  std::string_view icon = ui::Icon::Exclamation;  // or ui::Icon::Question
  std::int32_t buttons = ui::Button::Ok;          // bit set of the buttons shown (ui::Button)
  std::int32_t defaultButton = ui::Button::Ok;    // the button that Enter presses
  std::string haltText;                           // empty: the program goes on after the box
  std::int32_t haltButton = 0;  // with haltText: 0 ends whatever is pressed, else only this one
};

// The box for warning number with the texts t and t2 (trailing blanks do not count) and the
// description e; nullopt for a number that has no warning.
std::optional<WarningBox> ComposeWarning(std::int32_t number, std::string_view t, std::string_view t2,
                                         const ErrorDescription& e);

}  // namespace frame
