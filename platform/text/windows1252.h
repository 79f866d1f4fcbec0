// Text at rest as Qt's text and back: records, structure files, settings, translation files and
// logs hold Windows-1252 bytes, and this is the one codec that turns them into QString and back for
// showing, drawing, printing and typing. Layer: platform/text, under every module that meets Qt.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace text {

// The bytes as Qt's text: 00h-7Fh and A0h-FFh are the characters of the same numbers (as Latin-1
// reads them), 80h-9Fh the characters the code page gives them (80h the euro sign, 93h and 94h the
// curly double quotes, 96h the en dash, 97h the em dash ...). The five bytes the code page leaves
// unassigned (81h, 8Dh, 8Fh, 90h, 9Dh) become the control characters of the same numbers, so that
// they come back as they were.
QString fromWindows1252(std::string_view bytes);

// Qt's text as bytes, the inverse of fromWindows1252; a character the code page has no byte for
// becomes '?' (one for each character, also outside the basic plane).
std::string toWindows1252(QStringView text);

}  // namespace text
