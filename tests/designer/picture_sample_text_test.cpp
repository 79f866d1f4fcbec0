// Sample texts of display pictures: every picture type, and pictures that are damaged or absurd.
#include "designer/picture_sample_text.h"

#include <gtest/gtest.h>

#include <string>

namespace designer {
namespace {

constexpr std::string_view kUserField = "Customer";

struct PictureCase {
  const char* picture;
  const char* sample;
};

void expectSamples(std::initializer_list<PictureCase> cases) {
  for (const PictureCase& c : cases)
    EXPECT_EQ(PictureSampleText(c.picture, kUserField).str(), c.sample) << c.picture;
}

TEST(PictureSampleText, StringAndPatternPictures) {
  expectSamples({
      {"@s20", "$$$$$$$$$$$$$$$$$$$$"},
      {"@S3   ", "$$$"},  // trailing blanks are not part of the picture
      {"@P(###) ###-####P", "(###) ###-####"},
      {"@P(###) ###-####PB", "(###) ###-####"},
      {"@p##/##pb", "##/##"},  // letters in either case
      {"@K###-AAK", "###-AA"},
  });
}

TEST(PictureSampleText, TimeAndDatePictures) {
  expectSamples({
      {"@t1", "hh:mm"},
      {"@t04.", "hh.mm.ss"},
      {"@t2", "hhmm"},
      {"@T3", "hh:mmXM"},
      {"@t5-", "hhmmss"},
      {"@t6_", "hh_mm_ssXM"},
      {"@t1`", "hh,mm"},
      {"@t1/", "hh:mm"},  // "/" is no time separator
      {"@d6.", "dd.mm.yyyy"},
      {"@d1", "mm/dd/yy"},
      {"@D2-", "mm-dd-yyyy"},
      {"@d3", "mmm dd, yyyy"},
      {"@d4", "mmmmmmmm dd, yyyy"},
      {"@d05", "dd/mm/yy"},
      {"@d7", "dd mmm yy"},
      {"@d8", "dd mmm yyyy"},
      {"@d9`", "yy,mm,dd"},
      {"@d10", "yyyy/mm/dd"},
      {"@d011", "yymmdd"},
      {"@d12", "yyyymmdd"},
      {"@d13.", "mm.yy"},
      {"@d14", "mm/yyyy"},
      {"@d15_", "yy_mm"},
      {"@d16-", "yyyy-mm"},
  });
}

TEST(PictureSampleText, NumericPictures) {
  expectSamples({
      {"@n-10.2", "-<<,<<#.##"},
      {"@n07", "#######"},       // zero fill: all "#", no grouping
      {"@n_7", "<<<<<<#"},       // blank fill: no grouping
      {"@n10`2", "<<<.<<#,##"},  // grave accent: decimal comma, group point
      {"@n10,2", "<<<.<<#,##"},
      {"@n~kr~10.2", "kr<,<<#.##"},    // the prefix counts in the size
      {"@n10.2~ EUR~", "<<#.## EUR"},  // the suffix counts in the size too
      {"@n10.2-", "<<,<<#.##-"},       // trailing sign
      {"@n-10.2-", "-<<,<<#.##"},      // a leading sign clears the trailing one
      {"@n12", "<<<<,<<<,<<#"},        // separators replace placeholders
      {"@n4", "<<<#"},
      {"@n10.20", "#.####################"},  // "0" after the point: 20 places
      {"@n", "#"},                            // no size: one digit
  });
}

// Pictures that give no sample show the user field name instead.
TEST(PictureSampleText, NoSampleShowsTheUserFieldName) {
  expectSamples({
      {"@d17", "Customer"},
      {"@t9", "Customer"},
      {"@t", "Customer"},
      {"@d0", "Customer"},
      {"@e", "Customer"},
      {"@s", "Customer"},
      {"@s0", "Customer"},
      {"@sx", "Customer"},
      {"@P", "Customer"},
      {"@PP", "Customer"},
      {"@PB", "Customer"},
      {"@P  P", "Customer"},
      {"", "Customer"},
      {"@", "Customer"},
      {"s20", "Customer"},
  });
}

TEST(PictureSampleText, DamagedPicturesStaySafe) {
  expectSamples({
      {"@n~kr", "kr#"},  // unclosed "~": the rest of the picture is the prefix
      {"@n10.2~EUR", "<<<#.##EUR"},
      {"@n~abcdefghijklmnopqrstuvwxyz~5", "abcdefghijklmnopqrst#"},  // prefix at most 20 characters
  });
  // Counts far beyond the sample width neither overflow nor grow the sample past 256 characters.
  const std::string huge(200, '9');
  for (const std::string& picture : {"@s" + huge, "@n" + huge, "@n1." + huge, "@n~x~" + huge + "." + huge}) {
    const std::string sample = PictureSampleText(picture, kUserField).str();
    EXPECT_EQ(sample.size(), 256u) << picture.substr(0, 8);
  }
  EXPECT_EQ(PictureSampleText("@s1000", kUserField).str(), std::string(256, '$'));
  EXPECT_EQ(PictureSampleText("@n1." + huge, kUserField).str(), "#." + std::string(254, '#'));
  // A long integer part keeps its grouping from the right: width 300 puts separators at 5, 9, ...
  EXPECT_EQ(PictureSampleText("@n300", kUserField).str().substr(0, 13), "<<<<,<<<,<<<,");
}

}  // namespace
}  // namespace designer
