// Message boxes, pop-up menus, the halt box, cursors and the beep: plain calls that wait on the
// calling logical thread while other threads' windows keep working. Layer: platform/ui;
// callers never see Qt.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// Message-box icons: four bytes, FF 01 and the little-endian platform icon number plus one.
struct Icon {
  static constexpr std::string_view Stop{"\xFF\x01\x02\x7F", 4};
  static constexpr std::string_view Question{"\xFF\x01\x03\x7F", 4};
  static constexpr std::string_view Exclamation{"\xFF\x01\x04\x7F", 4};
};

// Message-box buttons: a bit set for message(), and the single button it answers.
struct Button {
  enum : int { Ok = 1, Yes = 2, No = 4, Retry = 16, Cancel = 64 };
};

// MESSAGE: shows text ("|" breaks the line) under caption with icon and the buttons of the bit
// set, defaultButton focused (0: the first), and returns the button pressed. Closing the box
// answers Cancel when offered, else No, else the only or default button.
int message(std::string_view text, std::string_view caption = {}, std::string_view icon = {},
            int buttons = Button::Ok, int defaultButton = 0);

// Thrown by halt() in test mode instead of ending the program.
class Halted : public std::runtime_error {
 public:
  Halted(std::string text, int status)
      : std::runtime_error("halt: " + text), text_(std::move(text)), status_(status) {}
  const std::string& text() const { return text_; }
  int status() const { return status_; }

 private:
  std::string text_;
  int status_;
};

// HALT: shows text in a box captioned "Halt" with the stop icon, then ends the program with
// status (non-zero: a halt follows a fatal error). In test mode it records the box and throws
// Halted instead.
[[noreturn]] void halt(std::string_view text, int status = 1);

// POPUP: a context menu at the mouse of items joined by "|"; "-" alone is a separator, a leading
// "~" disables an item, a leading "-" or "+" makes an unchecked or checked item. Returns the
// chosen item's number counting real items only (not separators), 0 when nothing was chosen.
int popup(std::string_view items);

// SETCURSOR: the cursor shown over every window of the program until set back to Normal.
enum class Cursor { Normal, Wait, Cross, Move, SizeNWSE, SizeNESW, SizeWE, SizeNS };
void setCursor(Cursor cursor);
Cursor cursor();

// BEEP.
void beep();

}  // namespace ui
