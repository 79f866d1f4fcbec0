// The Windows-1252 codec. Layer: platform/text; Qt's strings only, no widgets.
#include "platform/text/windows1252.h"

#include <array>

namespace text {

namespace {

// The characters of 80h-9Fh; the code page's unassigned bytes keep their own numbers.
constexpr std::array<char16_t, 32> kHighCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80h-87h
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88h-8Fh
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90h-97h
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98h-9Fh
};

char16_t characterOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighCharacters[byte - 0x80] : char16_t(byte);
}

char byteOf(char16_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<char>(character);
  for (std::size_t i = 0; i < kHighCharacters.size(); ++i)
    if (kHighCharacters[i] == character) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QString fromWindows1252(std::string_view bytes) {
  QString text(qsizetype(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (unsigned char byte : bytes)
    *out++ = QChar(characterOf(byte));
  return text;
}

std::string toWindows1252(QStringView text) {
  std::string bytes;
  bytes.reserve(std::size_t(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A character beyond the basic plane is two units; it is one character the code page lacks.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    bytes += byteOf(c.unicode());
  }
  return bytes;
}

}  // namespace text
