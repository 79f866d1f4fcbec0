// The runtime's values as Qt has them and back: text, colours, cursors and key codes. Internal
// header of platform/ui: every conversion between the two happens through these.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QString>
#include <string>
#include <string_view>

#include "platform/ui/message.h"

namespace ui {

// Text as the program holds it (Windows-1252: records, the translation file, file names), for Qt,
// and Qt's text back (a character the code page lacks becomes '?'); every window, control, box and
// dialog takes and gives its text through these.
QString toQt(std::string_view text);
std::string fromQt(const QString& text);

QColor toQColor(long color);  // 0BBGGRRh
long fromQColor(const QColor& color);
Qt::CursorShape cursorShape(Cursor cursor);

// Qt's key and modifiers as the runtime's key code (0: a key the runtime has no code for).
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
QKeySequence keySequenceOf(int keyCode);  // the runtime's key code as a Qt shortcut
int mouseCodeOf(Qt::MouseButton button, bool doubleClick, Qt::KeyboardModifiers modifiers);

}  // namespace ui
