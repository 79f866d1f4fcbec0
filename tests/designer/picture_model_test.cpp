// The picture editor's model: pictures taken apart into their parts and built again, with the
// example the report engine's formatter gives; short, odd and oversized pictures.
#include "designer/picture_model.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/designer_texts.h"

namespace designer {
namespace {

class PictureModelTest : public ::testing::Test {
 protected:
  void SetUp() override { frame::DesignerTexts.load("no-translation-file.ini"); }
};

// The model after the editor took picture as the given type: a manual picture is built, any other
// parsed (which builds it too).
PictureModel taken(const std::string& picture, PictureKind kind) {
  PictureModel m;
  m.FillFormatLists();
  m.LOC_PICTURE = picture;
  m.setKind(kind);
  m.ResetNumericParts();
  if (kind == PictureKind::Manual) {
    m.BuildPicture();
  } else {
    m.ParsePicture();
  }
  return m;
}

// The parts as one line, so that a row of the table reads as the model's state.
std::string numericParts(const PictureModel& m) {
  return "size " + std::to_string(m.LOC_TOTALSIZE) + ", places " + std::to_string(m.LOC_PLACES) + ", sign " +
         m.LOC_SIGN.str() + ", fill " + m.LOC_FILLING.str() + ", group " + m.LOC_GROUPING.str() + ", point " +
         m.LOC_DECIMALPOINT.str() + ", prefix '" + m.LOC_PREFIXTEXT.str() + "', suffix '" +
         m.LOC_SUFFIXTEXT.str() + "', blank " + std::to_string(m.LOC_BLANKWHENZERO);
}

std::string dateTimeParts(const PictureModel& m) {
  return "date row " + std::to_string(m.dateRow()) + ", time row " + std::to_string(m.timeRow()) +
         ", separator " + std::to_string(m.separator) + ", leading zero " +
         std::to_string(m.LOC_LEADINGZERO) + ", blank " + std::to_string(m.LOC_BLANKWHENZERO);
}

struct Case {
  const char* given;
  PictureKind kind;
  const char* parts;  // numericParts or dateTimeParts, whichever the row's type shows; "" none
  const char* built;
  std::string example;
  const char* why;
};

// The editor takes the row's picture as its type: the picture built, its example and its parts
// (numeric or date and time parts by the row's type, none for a row that names none); the type stays.
void expectTaken(const Case& c) {
  const PictureModel m = taken(c.given, c.kind);
  EXPECT_EQ(m.LOC_PICTURE.str(), c.built) << c.given << ": " << c.why;
  EXPECT_EQ(m.LOC_RESULTOFPICTURE.str(), c.example) << c.given << ": " << c.why;
  EXPECT_EQ(m.kind(), c.kind) << c.given << ": the type stays";
  const std::string parts = c.kind == PictureKind::Date || c.kind == PictureKind::Time ? dateTimeParts(m)
                            : *c.parts                                                 ? numericParts(m)
                                                                                       : "";
  EXPECT_EQ(parts, c.parts) << c.given << ": " << c.why;
}

TEST_F(PictureModelTest, TheWorkedPicturesAndTheirExamples) {
  const Case cases[] = {
      {"", PictureKind::Numeric,
       "size 20, places 2, sign None, fill None, group Default, point Period, prefix '', suffix '', blank 0",
       "@N20.2", "<,<<<,<<<,<<<,<<#.##", "a blank picture switched to Numeric"},
      {"@N9", PictureKind::Numeric,
       "size 9, places 0, sign None, fill None, group Default, point Period, prefix '', suffix '', blank 0",
       "@N9.0", "<,<<<,<<#", ""},
      {"@N09", PictureKind::Numeric,
       "size 9, places 0, sign None, fill Zero, group Default, point Period, prefix '', suffix '', blank 0",
       "@N09.0", "#########", "zero fill: no grouping marks"},
      {"@n-12.2", PictureKind::Manual,
       "size 12, places 2, sign Leading, fill None, group Default, point Period, prefix '', suffix '', blank "
       "0",
       "@N-12.2", "-<<<<,<<#.##", "a manual entry rewritten by the numeric parser"},
      {"@D6.B", PictureKind::Date, "date row 6, time row 1, separator 2, leading zero 0, blank 1", "@D6.B",
       "31.10.1959", ""},
      {"@T03", PictureKind::Time, "date row 1, time row 3, separator 1, leading zero 1, blank 0", "@T03",
       "11:30AM", ""},
      // The size is kept at 255, the most a size can be, not wrapped round to 44; the example is
      // cut at its 40 characters.
      {"@S300", PictureKind::String, "", "@S255", std::string(40, '$'), "an oversized string"},
      {"@P###-##P", PictureKind::Manual, "", "@P###-##P", "###-##", "a pattern is kept as typed"},
  };
  for (const Case& c : cases)
    expectTaken(c);
  EXPECT_EQ(taken("@S300", PictureKind::String).LOC_TOTALSIZE, 255);
}

// Short and odd pictures read nothing past their end; numbers stop at 255.
TEST_F(PictureModelTest, ShortOddAndOversizedPictures) {
  const Case cases[] = {
      {"@", PictureKind::Manual, "", "@", "", "no type letter"},
      {"@P", PictureKind::Manual, "", "@P", "", "a pattern with nothing in it"},
      {"@PB", PictureKind::Manual, "", "@PB", "", ""},
      {"@E12.3", PictureKind::Manual, "", "@E12.3", "12.",
       "another type: position 3 to the one before the last"},
      {"@D", PictureKind::Date, "date row 0, time row 1, separator 1, leading zero 0, blank 0", "@D", "",
       "no format number: none is made up"},
      {"@D0", PictureKind::Date, "date row 0, time row 1, separator 1, leading zero 1, blank 0", "@D0", "",
       "a leading zero alone stays one"},
      {"@D99", PictureKind::Date, "date row 0, time row 1, separator 1, leading zero 0, blank 0", "@D99", "",
       "a format beyond the list is kept"},
      {"@D1234567890123", PictureKind::Date, "date row 0, time row 1, separator 1, leading zero 0, blank 0",
       "@D255", "", "the format number stops at 255"},
      {"@T", PictureKind::Time, "date row 1, time row 0, separator 1, leading zero 0, blank 0", "@T", "", ""},
      {"@T1b", PictureKind::Time, "date row 1, time row 1, separator 1, leading zero 0, blank 0", "@T1",
       "11:30", "blank when zero is a capital B"},
      {"@S", PictureKind::String, "", "@S0", "", "no length"},
      {"@N12.", PictureKind::Numeric,
       "size 12, places 0, sign None, fill None, group Default, point Period, prefix '', suffix '', blank 0",
       "@N12.0", "<<<<,<<<,<<#", "a final period is the decimal point"},
      {"@N999999.999", PictureKind::Numeric,
       "size 255, places 255, sign None, fill None, group Default, point Period, prefix '', suffix '', blank "
       "0",
       "@N255.255", "#." + std::string(38, '#'), "sizes and places stop at 255; the example is cut at 40"},
      {"@N~kr", PictureKind::Numeric,
       "size 20, places 2, sign None, fill None, group Default, point Period, prefix '', suffix '', blank 0",
       "@N20.2", "<,<<<,<<<,<<<,<<#.##", "an unclosed prefix: the rest is not read"},
      {"@N-~kr~5", PictureKind::Numeric,
       "size 5, places 0, sign Leading, fill None, group Default, point Period, prefix 'kr', suffix '', "
       "blank 0",
       "@N~kr~-5.0", "kr-<#", "a prefix after the sign is the text between its tildes"},
      {"@N12,2", PictureKind::Numeric,
       "size 12, places 2, sign None, fill None, group Default, point Comma, prefix '', suffix '', blank 0",
       "@N12`2", "<.<<<.<<#,##", "a comma is a decimal comma, as the report prints it"},
      {"@N~a very long prefix text~9.2", PictureKind::Numeric,
       "size 9, places 2, sign None, fill None, group Default, point Period, prefix 'a very long prefix t', "
       "suffix '', blank 0",
       "@N~a very long prefix t~9.2", "a very long prefix t#.##", "a prefix is cut to 20 characters"},
  };
  for (const Case& c : cases)
    expectTaken(c);

  // Texts typed into both entries make a picture longer than 40 characters: it is cut, and the
  // example is that of the picture as cut, which is what prints.
  PictureModel m = taken("@N9.2", PictureKind::Numeric);
  m.LOC_PREFIXTEXT = "twenty characters ab";
  m.LOC_SUFFIXTEXT = "a suffix of 20 chars";
  m.BuildPicture();
  EXPECT_EQ(m.LOC_PICTURE.str(), "@N~twenty characters ab~9.2~a suffix of");
  EXPECT_EQ(m.LOC_RESULTOFPICTURE.str(), "twenty characters ab#.##a suffix of");
}

// Every option of every part goes into the picture where the formatter reads it back: parsing the
// built picture gives the same parts, and building again the same picture.
TEST_F(PictureModelTest, EveryNumericPartSurvivesParseAndBuild) {
  using Text = store::FixedString<40> frame::DesignerTextTable::*;
  using T = frame::DesignerTextTable;
  const Text signs[] = {&T::PictureSignNone, &T::PictureSignLeading, &T::PictureSignTrailing};
  const Text fills[] = {&T::PictureFillNone, &T::PictureFillSpace, &T::PictureFillAsterisk,
                        &T::PictureFillZero};
  const Text groups[] = {&T::PictureGroupDefault, &T::PictureGroupPeriod, &T::PictureGroupSpace,
                         &T::PictureGroupHyphen};
  const Text points[] = {&T::PictureDecimalPtNone, &T::PictureDecimalPtPeriod, &T::PictureDecimalPtComma};
  const auto& texts = frame::DesignerTexts;
  int built = 0;
  for (Text sign : signs)
    for (Text fill : fills)
      for (Text group : groups)
        for (Text point : points)
          for (int places : {0, 2}) {
            PictureModel m;
            m.setKind(PictureKind::Numeric);
            m.ResetNumericParts();
            m.LOC_SIGN = (texts.*sign).clipped();
            m.LOC_FILLING = (texts.*fill).clipped();
            // With a filling the grouping is always the default one (the editor hides it).
            m.LOC_GROUPING = fill == &T::PictureFillNone ? (texts.*group).clipped() : "Default";
            m.LOC_DECIMALPOINT = (texts.*point).clipped();
            m.LOC_TOTALSIZE = 14;
            m.LOC_PLACES = static_cast<std::uint8_t>(places);
            m.LOC_PREFIXTEXT = built % 3 == 0 ? "EUR" : "";
            m.LOC_SUFFIXTEXT = built % 5 == 0 ? " kr" : "";
            m.LOC_BLANKWHENZERO = built % 2;
            m.BuildPicture();
            const std::string picture = m.LOC_PICTURE.str(), parts = numericParts(m);
            const std::string example = m.LOC_RESULTOFPICTURE.str();
            m.ParsePicture();
            EXPECT_EQ(m.LOC_PICTURE.str(), picture);
            EXPECT_EQ(numericParts(m), parts) << picture;
            EXPECT_EQ(m.LOC_RESULTOFPICTURE.str(), example) << picture;
            EXPECT_EQ(example.size(), 14u) << picture << " shows as wide as its size: " << example;
            ++built;
          }
}

// Pictures of the worked table and of the report engine's own tests: a picture once built is built
// again unchanged, and one already in the editor's form comes back as it was.
TEST_F(PictureModelTest, ParseThenBuildIsStable) {
  const char* pictures[] = {"@N20.2", "@N9", "@N09", "@n-12.2", "@D6.B", "@T03", "@S300", "@P###-##P",
                            // the formatter's tests
                            "@S5", "@s20", "@S10", "@N-10.2", "@N10.2-", "@N(10.2)", "@N010.2", "@N_9",
                            "@N*9", "@N12`2", "@N12,2", "@N12.`2", "@N12_.2", "@N12-.2", "@N10v2",
                            "@N~kr ~10.2", "@N10.2~ EUR~", "@N$9.2", "@N~kr", "@N9.2B", "@N-9.2",
                            "@N~kroner~3", "@N5", "@N-7.2", "@D1", "@D2", "@D3", "@D4", "@D5", "@D6.", "@D7",
                            "@D8", "@D9", "@D10-", "@D11", "@D12", "@D13", "@D14", "@D15", "@D16", "@D02",
                            "@D6_", "@D6`", "@D2B", "@D99", "@T1", "@T2", "@T3", "@T4", "@T5", "@T6", "@T04.",
                            "@T9", "@pPage <<#p", "@P<#/##P", "@K###-@@K", "@E12.3"};
  const char* normal[] = {"@N20.2",    "@N-12.2", "@N09.0",  "@N~kr~10.2", "@N10.2~ EUR~", "@N12`2",
                          "@N12..2",   "@N12_.2", "@N12-.2", "@N10V2",     "@N_9.0",       "@N*9.0",
                          "@N-010.2B", "@D6.B",   "@D02",    "@D10-",      "@D6_",         "@D6`",
                          "@T03",      "@T04.",   "@S20",    "@pPage <<#p"};
  for (const char* p : pictures) {
    const PictureModel once = taken(p, PictureKindOf(p));
    const PictureModel twice = taken(once.LOC_PICTURE.str(), once.kind());
    EXPECT_EQ(twice.LOC_PICTURE.str(), once.LOC_PICTURE.str()) << p;
    EXPECT_EQ(twice.LOC_RESULTOFPICTURE.str(), once.LOC_RESULTOFPICTURE.str()) << p;
  }
  for (const char* p : normal) {
    const PictureKind kind = PictureKindOf(p);
    EXPECT_EQ(taken(p, kind).LOC_PICTURE.str(), p) << p;
    EXPECT_EQ(taken(p, PictureKind::Manual).LOC_PICTURE.str(), p) << p << " entered by hand";
  }
}

// The list rows' own examples and the formatter agree: the example of a built date or time picture
// is its row's example with the separator shown in place of "/" or ":".
TEST_F(PictureModelTest, FormatListsAgreeWithTheExamples) {
  PictureModel m;
  m.FillFormatLists();
  ASSERT_EQ(m.lists.dates.size(), 16u);
  ASSERT_EQ(m.lists.times.size(), 6u);
  ASSERT_EQ(m.lists.separators.size(), 5u);
  EXPECT_EQ(m.lists.dates[3].format, "mmmmmmmmm dd, yyyy");
  EXPECT_EQ(m.lists.dates[3].example, "October 31, 1959");
  EXPECT_EQ(m.lists.times[5].format, "hh:mm:ssXM");
  EXPECT_EQ(m.lists.separators[3].name, "Space");
  const char shownAs[] = {0, '.', '-', ' ', ','};
  for (PictureKind kind : {PictureKind::Date, PictureKind::Time}) {
    const auto& rows = kind == PictureKind::Date ? m.lists.dates : m.lists.times;
    for (std::int32_t row = 1; row <= static_cast<std::int32_t>(rows.size()); ++row)
      for (std::int32_t sep = 1; sep <= 5; ++sep) {
        m.setKind(kind);
        (kind == PictureKind::Date ? m.dateFormat : m.timeFormat) = row;
        m.separator = sep;
        m.LOC_LEADINGZERO = static_cast<std::uint8_t>(row % 2);
        m.BuildPicture();
        std::string expected = rows[row - 1].example;
        for (char& c : expected)
          if (sep > 1 && c == (kind == PictureKind::Date ? '/' : ':')) c = shownAs[sep - 1];
        EXPECT_EQ(m.LOC_RESULTOFPICTURE.str(), expected) << m.LOC_PICTURE.str();
      }
  }
}

}  // namespace
}  // namespace designer
