// The runtime's text, colours, cursors and key codes as Qt's, and back. Layer: platform/ui.
#include "internal/qt_values.h"

#include <utility>

#include "platform/text/windows1252.h"
#include "platform/ui/events.h"

namespace ui {

// Converts the runtime's Windows-1252 byte text into a QString.
QString toQt(std::string_view text) {
  return text::fromWindows1252(text);
}

// Converts a QString back to Windows-1252 bytes for the runtime.
std::string fromQt(const QString& text) {
  return text::toWindows1252(text);
}

// The packed colour holds red in the low byte, green in the next and blue in the third. For
// example, 0x0080FF gives red 255, green 128, blue 0.
QColor toQColor(long color) {
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// Packs the colour the way toQColor unpacks it; the alpha channel is dropped.
long fromQColor(const QColor& color) {
  return long(color.red()) | long(color.green()) << 8 | long(color.blue()) << 16;
}

// Cursor::Normal, and any value not listed, falls through to the arrow cursor.
Qt::CursorShape cursorShape(Cursor cursor) {
  switch (cursor) {
    case Cursor::Wait:
      return Qt::WaitCursor;
    case Cursor::Cross:
      return Qt::CrossCursor;
    case Cursor::Move:
      return Qt::SizeAllCursor;
    case Cursor::SizeNWSE:
      return Qt::SizeFDiagCursor;
    case Cursor::SizeNESW:
      return Qt::SizeBDiagCursor;
    case Cursor::SizeWE:
      return Qt::SizeHorCursor;
    case Cursor::SizeNS:
      return Qt::SizeVerCursor;
    case Cursor::Normal:
      break;
  }
  return Qt::ArrowCursor;
}

namespace {

// Only Shift, Ctrl and Alt carry over; any other Qt modifier is ignored.
int modifierBits(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= Key::Shift;
  if (modifiers & Qt::ControlModifier) bits |= Key::Ctrl;
  if (modifiers & Qt::AltModifier) bits |= Key::Alt;
  return bits;
}

}  // namespace

// Returns 0 for any key without a runtime code, so the caller can tell an unmapped key from a
// mapped one. A mapped key comes back with its modifier bits OR-ed in.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  int code = 0;
  switch (qtKey) {
    // Qt reports Shift+Tab as Backtab, so it becomes Tab with Shift set, plus any other modifiers
    // that are held.
    case Qt::Key_Backtab:
      return Key::Tab | Key::Shift | (modifierBits(modifiers) & ~Key::Shift);
    case Qt::Key_Tab:
      code = Key::Tab;
      break;
    case Qt::Key_Backspace:
      code = Key::Backspace;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      code = Key::Enter;
      break;
    case Qt::Key_Escape:
      code = Key::Esc;
      break;
    case Qt::Key_Space:
      code = Key::Space;
      break;
    case Qt::Key_PageUp:
      code = Key::PageUp;
      break;
    case Qt::Key_PageDown:
      code = Key::PageDown;
      break;
    case Qt::Key_End:
      code = Key::End;
      break;
    case Qt::Key_Home:
      code = Key::Home;
      break;
    case Qt::Key_Left:
      code = Key::Left;
      break;
    case Qt::Key_Up:
      code = Key::Up;
      break;
    case Qt::Key_Right:
      code = Key::Right;
      break;
    case Qt::Key_Down:
      code = Key::Down;
      break;
    case Qt::Key_Insert:
      code = Key::Insert;
      break;
    case Qt::Key_Delete:
      code = Key::Delete;
      break;
    case Qt::Key_Apostrophe:
      code = Key::Quote;
      break;
    default:
      // Qt's codes for A..Z and 0..9 equal those characters' ASCII values, so they pass through
      // unchanged.
      if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        code = qtKey;  // the virtual-key codes of letters and digits are their upper-case ASCII
      else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        code = Key::F1 + (qtKey - Qt::Key_F1);
      else
        return 0;
  }
  return code | modifierBits(modifiers);
}

// Reads the low byte as the key and tests the modifier bits separately. A key not in the table and
// not F1..F12 passes through as its own value, which holds for letters and digits.
QKeySequence keySequenceOf(int keyCode) {
  int plain = keyCode & 0xFF;
  int key = plain;
  static const std::pair<int, int> named[] = {
      {Key::Tab, Qt::Key_Tab},       {Key::Enter, Qt::Key_Return},  {Key::Esc, Qt::Key_Escape},
      {Key::Delete, Qt::Key_Delete}, {Key::Insert, Qt::Key_Insert}, {Key::Left, Qt::Key_Left},
      {Key::Up, Qt::Key_Up},         {Key::Right, Qt::Key_Right},   {Key::Down, Qt::Key_Down},
  };
  for (auto [code, qt] : named)
    if (plain == code) key = qt;
  // Only the twelve function keys F1..F12 are mapped this way.
  if (plain >= Key::F1 && plain < Key::F1 + 12) key = Qt::Key_F1 + (plain - Key::F1);
  int modifiers = 0;
  if (keyCode & Key::Shift) modifiers |= Qt::SHIFT;
  if (keyCode & Key::Ctrl) modifiers |= Qt::CTRL;
  if (keyCode & Key::Alt) modifiers |= Qt::ALT;
  return QKeySequence(key | modifiers);
}

// Only the left and right buttons map; any other button gives 0.
int mouseCodeOf(Qt::MouseButton button, bool doubleClick, Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (button == Qt::LeftButton)
    code = doubleClick ? Key::LeftDoubleClick : Key::LeftButton;
  else if (button == Qt::RightButton)
    code = doubleClick ? Key::RightDoubleClick : Key::RightButton;
  else
    return 0;
  return code | modifierBits(modifiers);
}

}  // namespace ui
