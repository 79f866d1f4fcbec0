// The Windows-1252 codec: every byte comes back as it was, the code page's characters of 80h-9Fh
// read as themselves, the rest of the bytes as before, and characters it has no byte for as '?'.
#include "platform/text/windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, EveryByteComesBackAsItWas) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte)
    all += static_cast<char>(byte);
  const QString shown = text::fromWindows1252(all);
  ASSERT_EQ(shown.size(), 256);
  EXPECT_EQ(text::toWindows1252(shown), all);
  // 00h-7Fh and A0h-FFh are the characters Latin-1 gives them, as they always were.
  for (int byte = 0; byte < 256; ++byte)
    if (byte < 0x80 || byte >= 0xA0) {
      EXPECT_EQ(shown[byte].unicode(), byte) << byte;
    }
}

TEST(Windows1252, TheCodePagesCharacters) {
  const struct {
    const char* bytes;
    const char16_t* shown;
  } cases[] = {
      {"\x97\x97", u"\u2014\u2014"},                              // the import log's rule: em dashes
      {"\x80 5", u"\u20AC 5"},                                    // the euro sign
      {"\x93Hi\x94 \x91x\x92", u"\u201CHi\u201D \u2018x\u2019"},  // curly quotes
      {"a\x96z\x85", u"a\u2013z\u2026"},                          // en dash, ellipsis
      {"\x8A\x9A\x8E\x9E\x9F\x8C\x9C", u"\u0160\u0161\u017D\u017E\u0178\u0152\u0153"},
      {"\x99\x84\x82\x83", u"\u2122\u201E\u201A\u0192"},
      // Unassigned in the code page: the control characters of the same numbers.
      {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
      {"Gr\xF6\xDF"
       "e",
       u"Gr\u00F6\u00DFe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::fromWindows1252(c.bytes), QString::fromUtf16(c.shown)) << c.bytes;
    EXPECT_EQ(text::toWindows1252(QString::fromUtf16(c.shown)), c.bytes) << c.bytes;
  }
}

TEST(Windows1252, ACharacterWithoutAByteIsAQuestionMark) {
  EXPECT_EQ(text::toWindows1252(QString::fromUtf16(u"\u03A9 \u4E2D")), "? ?");
  EXPECT_EQ(text::toWindows1252(QString::fromUtf16(u"x\U0001F600y")), "x?y");  // one character, one '?'
  EXPECT_EQ(text::toWindows1252(QString::fromUtf16(u"\u0080\u0097")),
            "??");  // C1 codes the page maps elsewhere
  EXPECT_EQ(text::toWindows1252(QString()), "");
}

}  // namespace
