// Scroll steps on string keys: the 100 step texts for typical and edge-case key values.
#include "frame/scroll_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The 100 steps as a browse keeps them: each cut to the key's length.
std::vector<std::string> steps(int length, std::string_view lowest, std::string_view highest,
                               int flags = frame::StepLetters) {
  frame::StepStrings state;
  state.InitStepStrings(length, flags, 0, lowest, highest);
  std::vector<std::string> out;
  for (int i = 0; i < 100; ++i) {
    std::string text = state.NextStepString();
    text.resize(static_cast<std::size_t>(length), ' ');
    out.push_back(text);
  }
  return out;
}

std::string clip(std::string text) {
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

bool isUpperLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
}

TEST(ScrollSteps, TheAlphabetOfUpperCaseLettersRunsInCodeOrder) {
  frame::StepStrings state;
  state.InitStepStrings(32, frame::StepLetters | frame::StepDigits, 1, "A", "B");  // upper letters only
  const std::string& alphabet = state.alphabet();
  ASSERT_EQ(alphabet.substr(0, 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(alphabet.size(), 26u + 30u);  // and the accented capitals of Latin-1
  EXPECT_TRUE(std::is_sorted(alphabet.begin(), alphabet.end(), [](char a, char b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
  }));
}

TEST(ScrollSteps, StepsRiseFromTheLowestToTheHighestValue) {
  const auto s = steps(32, "ALPHA", "BETA");
  EXPECT_EQ(clip(s[0]), "ALPH");
  EXPECT_EQ(clip(s[99]), "BETA");
  for (std::size_t i = 1; i < 99; ++i) {
    const std::string text = clip(s[i]);
    ASSERT_EQ(text.size(), 4u) << i;
    for (char c : text)
      EXPECT_TRUE(isUpperLetter(c)) << i << ": " << text;
    // The leading digit only rises (digits 0 and 1 both show as "A", so the texts themselves may
    // dip where a lower digit carries).
    EXPECT_LE(s[i - 1][0], s[i][0]) << i;
  }
  EXPECT_LT(s[0], s[50]);
  EXPECT_LT(s[50], s[99]);
}

TEST(ScrollSteps, TheCommonPrefixComparesRawCharactersAndMayEndInABlank) {
  const auto s = steps(32, "NEW YORK", "NEW ZEALAND");
  for (const std::string& text : s)
    EXPECT_EQ(text.substr(0, 4), "NEW ") << text;
  EXPECT_EQ(clip(s[0]), "NEW YORK");
  EXPECT_EQ(clip(s[99]), "NEW ZEAL");
  // The case of the values after the prefix does not count: steps are upper case.
  const auto lower = steps(32, "new york", "new zealand");
  EXPECT_EQ(clip(lower[0]), "new YORK");
}

TEST(ScrollSteps, ASingleRecordStillGivesStepsThatDiffer) {
  const auto s = steps(32, "ALPHA", "ALPHA");
  const std::string last(4, '\xDE');  // the alphabet's last character
  EXPECT_EQ(s[0], std::string("ALPHA") + std::string(27, ' '));
  EXPECT_EQ(clip(s[99]), "ALPHA" + last);
  EXPECT_NE(s[0], s[50]);
  EXPECT_NE(s[50], s[99]);
}

TEST(ScrollSteps, ADigitZeroInsideANumberShowsAsTheAlphabetsFirstCharacter) {
  // "A" is the number 1,0,0,0: the steps just above it hold zero digits in the middle.
  const auto s = steps(4, "A", "B");
  EXPECT_EQ(s[0], "A   ");
  for (std::size_t i = 1; i < 99; ++i)
    EXPECT_EQ(s[i].find(' '), std::string::npos) << i << ": '" << s[i] << "'";
  EXPECT_EQ(s[1].substr(0, 2), "AA");
}

TEST(ScrollSteps, ValuesAreNeverReadPastTheirEnd) {
  const std::string last4(4, '\xDE');  // four of the upper-case alphabet's last character
  const struct {
    int length;
    const char* lowest;
    const char* highest;
    int flags;
    std::string first, last;  // steps 1 and 100 without trailing blanks
  } cases[] = {
      {32, "", "", frame::StepLetters, "", last4},                     // an empty key on both ends
      {40, "AB", "ABC", frame::StepLetters, "AB", "ABC\xDE\xDE\xDE"},  // values shorter than the key
      {3, "ABCDEFG", "ABCDEFH", frame::StepLetters, "ABC", "ABC"},     // only the key's length counts
      {2, "XY", "XY", frame::StepLetters, "XY", "XY"},                 // the prefix is the whole key
      {8, "ALPHA", "BETA", 0, "ALPH", "BETA"},                         // no alphabet at all
      {8, "1-2", "9 x", 15, "1-2", "9 x\xFF"},                         // every kind of character
  };
  for (const auto& c : cases) {
    const auto s = steps(c.length, c.lowest, c.highest, c.flags);
    ASSERT_EQ(s.size(), 100u);
    EXPECT_EQ(clip(s[0]), c.first) << c.lowest << ".." << c.highest;
    EXPECT_EQ(clip(s[99]), c.last) << c.lowest << ".." << c.highest;
  }
}

}  // namespace
