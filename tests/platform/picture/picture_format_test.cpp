// Display pictures: a table of values, pictures and the texts they show.
#include "platform/picture/picture_format.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include <QDate>

namespace {

using picture::FieldValue;

// A date as the pictures read it: days since 28 December 1800.
int clarionDate(int y, int m, int d) {
  return static_cast<int>(QDate(1800, 12, 28).daysTo(QDate(y, m, d)));
}
// A time as the pictures read it: hundredths of a second since midnight, plus 1.
int clarionTime(int h, int m, int s) {
  return (h * 3600 + m * 60 + s) * 100 + 1;
}

struct Case {
  const char* picture;
  FieldValue value;
  const char* expected;
};

FieldValue num(double v) {
  return FieldValue::fromNumber(v);
}
FieldValue txt(const char* v) {
  return FieldValue::fromText(QString::fromLatin1(v));
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.picture;
}

// Row number and the picture's letters and digits: unique and readable test names.
std::string rowName(const testing::TestParamInfo<Case>& info) {
  std::string name = "Row" + std::to_string(info.index) + "_";
  for (const char* p = info.param.picture; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
}

class PictureFormat : public testing::TestWithParam<Case> {};

TEST_P(PictureFormat, ShowsTheExpectedText) {
  const Case& c = GetParam();
  EXPECT_EQ(picture::formatPicture(QString::fromLatin1(c.picture), c.value).toStdString(), c.expected)
      << "picture " << c.picture;
}

INSTANTIATE_TEST_SUITE_P(Strings, PictureFormat,
                         testing::Values(Case{"@S5", txt("Hello world"), "Hello"},
                                         Case{"@s20", txt("short   "),
                                              "short"},  // trailing blanks are not shown
                                         Case{"@S10", num(42), "42"},
                                         Case{"", txt("plain"), "plain"},  // no picture: the text as it is
                                         Case{"@Z9", txt("odd"), "odd"}),
                         rowName);  // unknown type: the same

INSTANTIATE_TEST_SUITE_P(
    Numbers, PictureFormat,
    testing::Values(
        Case{"@N9", num(1234567), "1,234,567"},       // exactly the size
        Case{"@N9", num(1234), "    1,234"},          // blanks fill the size on the left
        Case{"@N-10.2", num(-1234.5), " -1,234.50"},  // the sign stays next to the digits
        Case{"@N-10.2", num(1234.5), "  1,234.50"},   // a positive number shows a blank for the sign
        Case{"@N10.2-", num(-5), "     5.00-"},       // trailing sign
        Case{"@N(10.2)", num(-5), "    (5.00)"},      // parentheses for negative numbers
        Case{"@N9", num(-5), "       -5"},  // no sign in the picture: a negative number keeps its minus
        Case{"@N010.2", num(42.5), "0000042.50"},      // zero fill, no grouping
        Case{"@N_9", num(1234), "     1234"},          // blank fill, no grouping
        Case{"@N*9", num(1234), "****1,234"},          // asterisk fill
        Case{"@N12`2", num(1234.5), "    1.234,50"},   // grave accent: decimal comma, grouping period
        Case{"@N12,2", num(1234.5), "    1.234,50"},   // a comma reads the same
        Case{"@N12.`2", num(1234.5), "    1.234,50"},  // period grouping given explicitly
        Case{"@N12_.2", num(1234.5), "    1 234.50"},  // space grouping
        Case{"@N12-.2", num(1234.5), "    1-234.50"},  // hyphen grouping
        Case{"@N10v2", num(12.34), "      1234"},      // implied decimal point
        Case{"@N~kr ~10.2", num(12.5), "  kr 12.50"},  // the prefix counts in the size
        Case{"@N10.2~ EUR~", num(12.5), " 12.50 EUR"}, Case{"@N$9.2", num(3), "    $3.00"},
        Case{"@N~kr", num(7), "kr7"},    // unclosed "~": the rest of the picture is the prefix
        Case{"@N9.2B", num(0), ""},      // blank when zero
        Case{"@N9.2B", num(0.001), ""},  // zero as shown
        Case{"@N9.2", num(0), "     0.00"},
        Case{"@N-9.2", num(-0.001), "     0.00"},  // rounds to zero: no minus
        Case{"@N~kroner~3", num(5), "###"},        // the prefix leaves no room for digits
        Case{"@N9.2", num(0.005), "     0.01"},    // rounded to the places shown
        Case{"@N5", num(123456), "#####"},         // too wide for its picture
        Case{"@N-7.2", txt(" -12.5"), " -12.50"},  // a text holding a number
        Case{"@N20.2", num(1234567890.12), "    1,234,567,890.12"}),
    rowName);

const int kDate = clarionDate(1959, 10, 31);
const int kEarly = clarionDate(1959, 1, 5);

INSTANTIATE_TEST_SUITE_P(
    Dates, PictureFormat,
    testing::Values(Case{"@D1", num(kDate), "10/31/59"}, Case{"@D2", num(kDate), "10/31/1959"},
                    Case{"@D3", num(kDate), "Oct 31, 1959"}, Case{"@D4", num(kDate), "October 31, 1959"},
                    Case{"@D5", num(kDate), "31/10/59"}, Case{"@D6.", num(kDate), "31.10.1959"},
                    Case{"@D7", num(kDate), "31 Oct 59"}, Case{"@D8", num(kDate), "31 Oct 1959"},
                    Case{"@D9", num(kDate), "59/10/31"}, Case{"@D10-", num(kDate), "1959-10-31"},
                    Case{"@D11", num(kDate), "591031"}, Case{"@D12", num(kDate), "19591031"},
                    Case{"@D13", num(kDate), "10/59"}, Case{"@D14", num(kDate), "10/1959"},
                    Case{"@D15", num(kDate), "59/10"}, Case{"@D16", num(kDate), "1959/10"},
                    Case{"@D2", num(kEarly), " 1/05/1959"},   // no leading zero: a blank in its place
                    Case{"@D02", num(kEarly), "01/05/1959"},  // leading zero
                    Case{"@D6_", num(kDate), "31 10 1959"},   // underscore: blank separator
                    Case{"@D6`", num(kDate), "31,10,1959"},   // grave accent: comma separator
                    Case{"@D2B", num(0), ""},
                    Case{"@D2", num(0), ""},  // day 0 is before the first date shown
                    Case{"@D2", num(4), " 1/01/1801"}, Case{"@D99", num(kDate), ""}),
    rowName);

const int kMorning = clarionTime(11, 30, 45);
const int kAfternoon = clarionTime(14, 5, 0);

INSTANTIATE_TEST_SUITE_P(
    Times, PictureFormat,
    testing::Values(Case{"@T1", num(kMorning), "11:30"}, Case{"@T2", num(kMorning), "1130"},
                    Case{"@T3", num(kMorning), "11:30AM"}, Case{"@T4", num(kMorning), "11:30:45"},
                    Case{"@T5", num(kMorning), "113045"}, Case{"@T6", num(kMorning), "11:30:45AM"},
                    Case{"@T3", num(kAfternoon), " 2:05PM"}, Case{"@T03", num(kAfternoon), "02:05PM"},
                    Case{"@T04.", num(kMorning), "11.30.45"}, Case{"@T1", num(0), ""},
                    Case{"@T1", num(1), " 0:00"}, Case{"@T9", num(kMorning), ""},
                    Case{"@T1", num(1e300), ""}),
    rowName);

INSTANTIATE_TEST_SUITE_P(
    Patterns, PictureFormat,
    testing::Values(Case{"@P(###) ###-####P", num(5551234567.0), "(555) 123-4567"},
                    Case{"@P###-##-####P", num(123456789), "123-45-6789"},
                    Case{"@P<#/##P", num(105), " 1/05"},      // '<' shows a blank for a leading zero
                    Case{"@pPage <<#p", num(7), "Page   7"},  // the page-number field's picture
                    Case{"@pPage <<#p", num(123), "Page 123"}, Case{"@P###PB", num(0), ""},
                    Case{"@P##P", num(123), "##"}, Case{"@P##P", num(1e300), "##"},  // too many digits
                    Case{"@K###-@@K", txt("123AB"), "123-AB"}, Case{"@K^^^-__K", txt("abcDE"), "ABC-de"},
                    Case{"@E12.3", num(1234.56), "  1.235e+003"}, Case{"@E12.2B", num(0), ""},
                    Case{"@E5.3", num(1234.56), "#####"}),
    rowName);

}  // namespace

namespace {

// The picture editor's example of a picture, and how the same picture prints: a number's layout is
// as wide as what it prints, with its marks in the same places where the digits fill them.
struct ExampleCase {
  const char* picture;
  const char* example;
  const char* why;
};

TEST(PictureExample, LaysThePictureOutAsItPrints) {
  const ExampleCase cases[] = {
      {"@N20.2", "<,<<<,<<<,<<<,<<#.##", "grouping every fourth place, never in the first"},
      {"@N9.0", "<,<<<,<<#", "no places: no decimal mark"},
      {"@N09.0", "#########", "zero fill: every place printed, no grouping"},
      {"@N-12.2", "-<<<<,<<#.##", "the sign takes a place"},
      {"@N12.2-", "<<<<,<<#.##-", "trailing sign"},
      {"@N_12.2", "<<<<<<<<#.##", "blank fill: no grouping"},
      {"@N*12.2", "*<<<<,<<#.##", "asterisk fill takes a place and keeps the grouping it prints"},
      {"@N12`2", "<.<<<.<<#,##", "decimal comma: grouping period"},
      {"@N12_.2", "< <<< <<#.##", "space grouping"},
      {"@N12-.2", "<-<<<-<<#.##", "hyphen grouping"},
      {"@N12V2", "<<,<<<,<<###", "implied decimal point: no mark"},
      {"@N~kr~10.2", "kr<,<<#.##", "the prefix counts in the size"},
      {"@N10.2~ EUR~", "<<#.## EUR", "the suffix too"},
      {"@N~kroner~3", "kroner#", "no room left: the one digit every number prints"},
      {"@D6.B", "31.10.1959", "dates: 31 October 1959"},
      {"@D3", "Oct 31, 1959", ""},
      {"@D10-", "1959-10-31", ""},
      {"@D6_", "31 10 1959", "underscore separator: a blank"},
      {"@D6`", "31,10,1959", "grave accent separator: a comma"},
      {"@T03", "11:30AM", "times: 11:30:45"},
      {"@T6", "11:30:45AM", ""},
      {"@T04.", "11.30.45", ""},
      {"@S5", "$$$$$", "strings: a run of $"},
      {"@S", "", "no length"},
      {"@P###-##P", "###-##", "patterns: their own pattern"},
      {"@P###-##PB", "###-##", ""},
      {"@K###-@@K", "###-@@", ""},
      {"@E12.3", "", "other types have no example"},
      {"@", "", "too short"},
      {"", "", "blank"},
  };
  for (const ExampleCase& c : cases)
    EXPECT_EQ(picture::pictureExample(QString::fromLatin1(c.picture)).toStdString(), c.example)
        << c.picture << ": " << c.why;
}

// A number prints within its layout: as wide, with its digits, marks, signs and texts where the
// layout has them ("<" a digit or a blank). A leading sign is the exception: it prints next to the
// digits, where the layout shows it in front of them.
TEST(PictureExample, NumbersPrintWithinTheirLayout) {
  const struct {
    const char* picture;
    double value;
  } cases[] = {
      {"@N20.2", 1234567890123.45}, {"@N20.2", 5},          {"@N9.0", 1234567},      {"@N09.0", 42},
      {"@N12.2-", -123456.78},      {"@N12`2", 1234567.89}, {"@N~kr~10.2", 1234.56}, {"@N*12.2", 1234.5},
      {"@N12_.2", 1234.5},          {"@N10.2~ EUR~", 12.5}};
  for (const auto& c : cases) {
    const QString layout = picture::pictureExample(QString::fromLatin1(c.picture));
    const QString printed =
        picture::formatPicture(QString::fromLatin1(c.picture), FieldValue::fromNumber(c.value));
    ASSERT_EQ(printed.size(), layout.size()) << c.picture << " printed as " << printed.toStdString();
    for (qsizetype i = 0; i < layout.size(); ++i) {
      const QChar shown = layout[i], got = printed[i];
      const bool fits = shown == u'<'   ? got.isDigit() || got == u' ' || got == u'*'
                        : shown == u'#' ? got.isDigit()
                                        : got == shown || (shown == u',' && got == u' ');
      EXPECT_TRUE(fits) << c.picture << " printed as " << printed.toStdString() << ", place " << i;
    }
  }
}

// What a person typed into a field with a picture, read back as the value.
TEST(DeformatPicture, TypedTextReadsAsTheValue) {
  struct Case {
    const char* picture;
    const char* typed;
    const char* value;
  };
  const Case cases[] = {
      {"@n_6b", "  1234", "1234"},
      {"@n_6b", "", "0"},  // blank when zero
      {"@N12.2", "1,234.50", "1234.5"},
      {"@N-12.2", "-12.00", "-12"},
      {"@N12`2", "1.234,5", "1234.5"},  // a decimal comma: the point groups
      {"@N(10.2)", "(7.25)", "-7.25"},
      {"@N~$~10.2", "$3.10", "3.1"},
      {"@N8v2", "12345", "123.45"},  // implied decimals: the last two digits
      {"@n2", "007", "7"},
      {"@s10", " Name  ", " Name  "},  // other pictures: as typed
      {"", "as typed", "as typed"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        picture::deformatPicture(QString::fromLatin1(c.picture), QString::fromLatin1(c.typed)).toStdString(),
        c.value)
        << c.picture << " \"" << c.typed << "\"";
}

}  // namespace
