// STRING(n) semantics: cut, pad, compare without trailing blanks.
#include "platform/base/fixed_string.h"

#include <gtest/gtest.h>

namespace {

// Each case assigns a C string to a five-byte field and compares all five bytes through view(), so
// the padding blanks are checked as well. For example, "ab" must become "ab" followed by three
// blanks.
TEST(FixedString, AssignCutsOrPadsToWidth) {
  struct Case {
    const char* text;
    std::string_view bytes;
  };
  const Case cases[] = {
      {"", "     "},      {"ab", "ab   "},
      {"abcde", "abcde"}, {"abcdefgh", "abcde"},  // longer texts are cut, never overflow
      {"  x", "  x  "},                           // leading blanks are kept
  };
  for (const Case& c : cases) {
    store::FixedString<5> s = c.text;
    EXPECT_EQ(s.view(), c.bytes) << c.text;
  }
}

// Comparisons ignore trailing blanks, whether against text or against a FixedString of another
// width, but keep letter case. A default-made field is expected to report isBlank().
TEST(FixedString, TrailingBlanksNeverCount) {
  store::FixedString<8> s = "Name";
  EXPECT_EQ(s.clipped(), "Name");
  EXPECT_TRUE(s == "Name  ");
  EXPECT_FALSE(s == "name");
  EXPECT_TRUE(s == store::FixedString<4>("Name"));
  EXPECT_TRUE(store::FixedString<3>().isBlank());
}

TEST(FixedString, AssignsBetweenWidthsLikeText) {
  store::FixedString<3> narrow = "abcdef";
  store::FixedString<5> wide;
  wide = narrow;
  EXPECT_EQ(wide.view(), "abc  ");
  wide = "vwxyz";
  narrow = wide;
  EXPECT_EQ(narrow.view(), "vwx");
}

}  // namespace
