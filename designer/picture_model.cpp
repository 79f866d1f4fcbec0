// The picture editor's model: the format lists, the parsers and builders of string, numeric, date
// and time pictures, and manual pictures. Layer: designer/ (model); pure text work, no windows.
// Every read of the picture is checked against its length, so a short or odd picture ("@", "@D",
// a final ".") reads blanks past its end, and numbers read from a picture stop at 255 instead of
// wrapping round.
#include "designer/picture_model.h"

#include <algorithm>
#include <array>

#include "designer/picture_text.h"
#include "frame/designer_texts.h"
#include "platform/base/latin1_case.h"
#include "platform/picture/picture_example.h"

namespace designer {

namespace {

using frame::DesignerTexts;
using Texts = frame::DesignerTextTable;

// The largest size, number of places or format number a picture can hold: the spin box's limit.
constexpr std::int32_t kNumberLimit = 255;

// Appends one decimal digit and stops at 255, so 25 followed by '6' gives 255 rather than 256.
// Once at 255 the value stays there, and since the value never exceeds 255 the product cannot
// overflow.
std::int32_t appendDigit(std::int32_t value, char digit) {
  return std::min(value * 10 + (digit - '0'), kNumberLimit);
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

char upper(char c) {
  return static_cast<char>(store::upperLatin1(static_cast<unsigned char>(c)));
}

// The number formed by all digits from position 3 to the end, read left to right.
std::int32_t digitsFrom3(const PictureText& picture) {
  // Non-digits are skipped instead of ending the number, so "@D06-" gives 6 and "@S1x5" gives 15.
  // A picture with no digits from position 3 on gives 0.
  std::int32_t n = 0;
  for (char c : picture.range(3, picture.length()))
    if (isDigit(c)) n = appendDigit(n, c);
  return n;
}

// A text part holds the option's text cut to the part's width; it is that option when the two agree.
template <std::size_t N, std::size_t M>
bool holds(const store::FixedString<N>& part, const store::FixedString<M>& option) {
  // Both sides are cut to N characters in the same way. Options whose texts agree on their first N
  // characters therefore cannot be told apart within this part.
  return part == store::FixedString<N>(option.clipped());
}

// Stores an option in the same form that holds compares against, so holds(part, option) is true
// right after choose(part, option).
template <std::size_t N, std::size_t M>
void choose(store::FixedString<N>& part, const store::FixedString<M>& option) {
  part = option.clipped();
}

// The date and time lists: the texts of each row, in row order.
using RowTexts = std::pair<const store::FixedString<40> Texts::*, const store::FixedString<40> Texts::*>;

// A row's place, counted from 1, is the format number that buildDateTime writes after "@D" and
// that dateRow highlights. Reordering these rows changes which picture a row builds.
constexpr std::array<RowTexts, 16> kDateRows = {{
    {&Texts::PictureDate1, &Texts::PictureDateExample1},
    {&Texts::PictureDate2, &Texts::PictureDateExample2},
    {&Texts::PictureDate3, &Texts::PictureDateExample3},
    {&Texts::PictureDate4, &Texts::PictureDateExample4},
    {&Texts::PictureDate5, &Texts::PictureDateExample5},
    {&Texts::PictureDate6, &Texts::PictureDateExample6},
    {&Texts::PictureDate7, &Texts::PictureDateExample7},
    {&Texts::PictureDate8, &Texts::PictureDateExample8},
    {&Texts::PictureDate9, &Texts::PictureDateExample9},
    {&Texts::PictureDate10, &Texts::PictureDateExample10},
    {&Texts::PictureDate11, &Texts::PictureDateExample11},
    {&Texts::PictureDate12, &Texts::PictureDateExample12},
    {&Texts::PictureDate13, &Texts::PictureDateExample13},
    {&Texts::PictureDate14, &Texts::PictureDateExample14},
    {&Texts::PictureDate15, &Texts::PictureDateExample15},
    {&Texts::PictureDate16, &Texts::PictureDateExample16},
}};

// The same layout for times: six rows, giving format numbers 1..6 of "@T" pictures.
constexpr std::array<RowTexts, 6> kTimeRows = {{
    {&Texts::PictureTime1, &Texts::PictureTimeExample1},
    {&Texts::PictureTime2, &Texts::PictureTimeExample2},
    {&Texts::PictureTime3, &Texts::PictureTimeExample3},
    {&Texts::PictureTime4, &Texts::PictureTimeExample4},
    {&Texts::PictureTime5, &Texts::PictureTimeExample5},
    {&Texts::PictureTime6, &Texts::PictureTimeExample6},
}};

// Row 1's blank stands for the format's own separator and is never written into a picture. Rows
// 2..5 give the character placed after the format number.
constexpr std::array<std::pair<const store::FixedString<40> Texts::*, char>, 5> kSeparatorRows = {{
    {&Texts::PictureTimeSepDefault, ' '},
    {&Texts::PictureTimeSepPeriod, '.'},
    {&Texts::PictureTimeSepDash, '-'},
    {&Texts::PictureTimeSepSpace, '_'},
    {&Texts::PictureTimeSepComma, '`'},
}};

// The separator row a picture's character chooses; 1 (the format's own) for any other character.
std::int32_t separatorRowOf(char c) {
  // The search starts at row 2, so row 1's blank is never looked for. For example, '-' gives row
  // 3, while a digit, as in a picture with no separator such as "@D6", gives 1.
  for (std::size_t row = 2; row <= kSeparatorRows.size(); ++row)
    if (kSeparatorRows[row - 1].second == c) return static_cast<std::int32_t>(row);
  return 1;
}

// Copies each row's format and example texts out of DesignerTexts through the member pointers, cut
// to the list's column widths.
template <std::size_t N>
std::vector<PictureFormatRow> rowsOf(const std::array<RowTexts, N>& rows, std::size_t formatWidth,
                                     std::size_t exampleWidth) {
  std::vector<PictureFormatRow> out;
  for (const auto& [format, example] : rows)
    out.push_back({std::string((DesignerTexts.*format).clipped().substr(0, formatWidth)),
                   std::string((DesignerTexts.*example).clipped().substr(0, exampleWidth))});
  return out;
}

}  // namespace

PictureKind PictureKindOf(std::string_view picture) {
  const PictureText text(picture);
  // Checked before the type letter, so an empty or blank picture is edited as a string picture.
  if (text.isBlank()) return PictureKind::String;
  switch (text.typeLetter()) {
    case 'N':
      return PictureKind::Numeric;
    case 'D':
      return PictureKind::Date;
    case 'T':
      return PictureKind::Time;
    case 'S':
      return PictureKind::String;
    default:
      // Any other letter, "@P" and "@K" patterns included, is left to the manual editor.
      return PictureKind::Manual;
  }
}

std::string_view PictureTypeText(PictureKind kind) {
  switch (kind) {
    case PictureKind::String:
      return DesignerTexts.PictureTypeString.clipped();
    case PictureKind::Numeric:
      return DesignerTexts.PictureTypeNumeric.clipped();
    case PictureKind::Date:
      return DesignerTexts.PictureTypeDate.clipped();
    case PictureKind::Time:
      return DesignerTexts.PictureTypeTime.clipped();
    case PictureKind::Manual:
      return DesignerTexts.PictureTypeManual.clipped();
    default:
      return {};
  }
}

// The type is held only as its user-interface text, so it is found by comparing LOC_PICTURETYPE
// with each type's text cut to 20 characters. The first match in this order wins; no match gives
// Unknown, for which ParsePicture and BuildPicture do nothing.
PictureKind PictureModel::kind() const {
  for (PictureKind k : {PictureKind::String, PictureKind::Numeric, PictureKind::Date, PictureKind::Time,
                        PictureKind::Manual}) {
    if (LOC_PICTURETYPE == store::FixedString<20>(PictureTypeText(k))) return k;
  }
  return PictureKind::Unknown;
}

std::int32_t PictureModel::dateRow() const {
  // A format number outside the list, such as 0 or 17 for dates, highlights no row, but
  // buildDateTime still keeps it and writes it.
  return dateFormat >= 1 && dateFormat <= static_cast<std::int32_t>(kDateRows.size()) ? dateFormat : 0;
}

std::int32_t PictureModel::timeRow() const {
  return timeFormat >= 1 && timeFormat <= static_cast<std::int32_t>(kTimeRows.size()) ? timeFormat : 0;
}

void PictureModel::FillFormatLists() {
  // Each list is replaced or cleared before it is filled, so calling this again does not add rows.
  lists.dates = rowsOf(kDateRows, 18, 16);
  lists.times = rowsOf(kTimeRows, 10, 10);
  lists.separators.clear();
  for (const auto& [name, character] : kSeparatorRows)
    lists.separators.push_back({std::string((DesignerTexts.*name).clipped().substr(0, 10)), character});
}

// parseNumeric calls this first, so any part the picture does not mention falls back to its
// default instead of keeping the previous picture's choice.
void PictureModel::ResetNumericParts() {
  LOC_PREFIXTEXT.clear();
  LOC_SUFFIXTEXT.clear();
  choose(LOC_SIGN, DesignerTexts.PictureSignNone);
  choose(LOC_FILLING, DesignerTexts.PictureFillNone);
  choose(LOC_GROUPING, DesignerTexts.PictureGroupDefault);
  choose(LOC_DECIMALPOINT, DesignerTexts.PictureDecimalPtPeriod);
}

void PictureModel::ParsePicture() {
  switch (kind()) {
    case PictureKind::String:
      parseString();
      break;
    case PictureKind::Numeric:
      parseNumeric();
      break;
    case PictureKind::Date:
    case PictureKind::Time:
      // Dates and times share one parser; the kind tells it which format number to fill and which
      // type letter to build.
      parseDateTime(kind());
      break;
    // Manual and Unknown pictures are left as they are; a manual picture is handled only when it
    // is built.
    default:
      break;
  }
}

void PictureModel::BuildPicture() {
  switch (kind()) {
    case PictureKind::String:
      buildString();
      break;
    case PictureKind::Numeric:
      buildNumeric();
      break;
    case PictureKind::Date:
    case PictureKind::Time:
      buildDateTime(kind());
      break;
    case PictureKind::Manual:
      buildManual();
      break;
    default:
      break;
  }
}

void PictureModel::takeExample() {
  // Every build step ends here, so the example is always the formatter's result for the whole
  // picture as it now stands.
  LOC_RESULTOFPICTURE = picture::pictureExampleText(LOC_PICTURE.clipped());
}

// --- strings ---------------------------------------------------------------------------------------

void PictureModel::parseString() {
  const PictureText picture(LOC_PICTURE.view());
  // A blank picture starts at 20 characters. Otherwise the digits after "@S" give the size, capped
  // at 255 so the cast cannot wrap: "@S12" gives 12, and "@S" alone gives 0.
  LOC_TOTALSIZE = static_cast<std::uint8_t>(picture.isBlank() ? 20 : digitsFrom3(picture));
  buildString();
}

void PictureModel::buildString() {
  LOC_PICTURE = "@S" + std::to_string(LOC_TOTALSIZE);
  takeExample();
}

// --- dates and times -------------------------------------------------------------------------------

void PictureModel::parseDateTime(PictureKind kind) {
  const PictureText picture(LOC_PICTURE.view());
  // A reference, so the rest of the parse fills whichever of dateFormat and timeFormat belongs to
  // the kind.
  std::int32_t& format = kind == PictureKind::Date ? dateFormat : timeFormat;
  if (picture.isBlank()) {
    format = 1;
    separator = 1;
    LOC_LEADINGZERO = 0;
    LOC_BLANKWHENZERO = 0;
  } else {
    // Position 3 is the character right after the type letter, as in "@D06".
    LOC_LEADINGZERO = picture.at(3) == '0' ? 1 : 0;
    // A final upper-case 'B' means blank when zero, and the separator is then read from the
    // character before it. For example, "@D06-B" gives a leading zero, format 6, separator row 3
    // and blank when zero.
    std::int64_t last = picture.length();
    LOC_BLANKWHENZERO = picture.at(last) == 'B' ? 1 : 0;
    if (LOC_BLANKWHENZERO) --last;
    separator = separatorRowOf(picture.at(last));
    // The leading zero's '0' is read among these digits without changing the number: "06" gives 6.
    // "@D0" alone gives format 0, which buildDateTime leaves out.
    format = digitsFrom3(picture);
  }
  buildDateTime(kind);
}

void PictureModel::buildDateTime(PictureKind kind) {
  const bool date = kind == PictureKind::Date;
  std::string picture = date ? "@D" : "@T";
  // Parts are written in the order parseDateTime reads them: type letter, leading zero, format
  // number, separator, then 'B'.
  if (LOC_LEADINGZERO) picture += '0';
  // A picture without a format number keeps none: "0" here would read back as the leading zero.
  const std::int32_t format = date ? dateFormat : timeFormat;
  if (format > 0) picture += std::to_string(format);
  // Row 1, the format's own separator, adds nothing.
  if (separator >= 2 && separator <= static_cast<std::int32_t>(kSeparatorRows.size()))
    picture += kSeparatorRows[separator - 1].second;
  if (LOC_BLANKWHENZERO) picture += 'B';
  LOC_PICTURE = picture;
  takeExample();
}

// --- numbers ---------------------------------------------------------------------------------------

void PictureModel::parseNumeric() {
  enum State { Before, InPrefix, AfterPrefix, InSize, InPlaces, InSuffix, AfterSuffix };
  ResetNumericParts();
  std::int32_t size = 0, places = 0;
  LOC_BLANKWHENZERO = 0;
  const PictureText picture(LOC_PICTURE.view());
  State state = Before;
  std::int64_t mark = 0;  // where the prefix or suffix text begins
  for (std::int64_t pos = 3; pos <= picture.length(); ++pos) {
    // Compared in upper case, so 'b' and 'v' count as 'B' and 'V'. Prefix and suffix texts are
    // still copied from the picture as written.
    const char c = upper(picture.at(pos));
    // Inside a text only its closing '~' matters, so digits or letters such as 'B' in "~kr~"
    // change nothing.
    if ((state == InPrefix || state == InSuffix) && c != '~') continue;
    switch (c) {
      // Signs and fillings keep the Before state, so a prefix can follow them: "@N-~x~12" has
      // prefix x and rebuilds as "@N~x~-12.0". A '~' straight after the prefix, before any size
      // digit, is ignored.
      case '~':
        if (state == Before) {
          state = InPrefix;
          mark = pos + 1;
        } else if (state == InPrefix) {
          state = AfterPrefix;
          LOC_PREFIXTEXT = picture.range(mark, pos - 1);
        } else if (state == InSize || state == InPlaces) {
          state = InSuffix;
          mark = pos + 1;
        } else if (state == InSuffix) {
          state = AfterSuffix;
          LOC_SUFFIXTEXT = picture.range(mark, pos - 1);
        }
        break;
      // A '-' before the size is a leading sign, among the size digits it is hyphen grouping, and
      // after the decimal mark or the suffix it is a trailing sign.
      case '-':
        if (state == Before || state == AfterPrefix) choose(LOC_SIGN, DesignerTexts.PictureSignLeading);
        if (state == InSize) choose(LOC_GROUPING, DesignerTexts.PictureGroupHyphen);
        if (state == InPlaces || state == AfterSuffix) choose(LOC_SIGN, DesignerTexts.PictureSignTrailing);
        break;
      // A '0' counts as a digit only inside the size or places; elsewhere it is zero filling, so
      // "@N012" fills with zeros and has size 12.
      case '0':
        if (state == InPlaces) places = appendDigit(places, c);
        if (state == InSize) size = appendDigit(size, c);
        if (state == Before || state == AfterPrefix || state == AfterSuffix)
          choose(LOC_FILLING, DesignerTexts.PictureFillZero);
        break;
      // A '_' before the size is space filling; once the size has begun it is space grouping.
      case '_':
        if (state == Before || state == AfterPrefix) choose(LOC_FILLING, DesignerTexts.PictureFillSpace);
        if (state == InSize || state == InPlaces || state == AfterSuffix)
          choose(LOC_GROUPING, DesignerTexts.PictureGroupSpace);
        break;
      case '*':
        choose(LOC_FILLING, DesignerTexts.PictureFillAsterisk);
        break;
      case '.': {
        const char next = picture.at(pos + 1);  // as written; a blank past the end
        // A period followed by another decimal mark is the grouping period. In "@N12..2" the first
        // '.' groups and the second starts the places, and buildNumeric writes grouping before the
        // decimal mark, so its pictures read back the same.
        if (next == '.' || next == '`' || next == ',' || next == 'V') {
          choose(LOC_GROUPING, DesignerTexts.PictureGroupPeriod);
        } else {
          state = InPlaces;
          choose(LOC_DECIMALPOINT, DesignerTexts.PictureDecimalPtPeriod);
        }
        break;
      }
      // Both characters become the comma decimal point, which buildNumeric writes back as '`'.
      case '`':
      case ',':  // a comma is the grave accent as the report prints it: a decimal comma
        state = InPlaces;
        choose(LOC_DECIMALPOINT, DesignerTexts.PictureDecimalPtComma);
        break;
      case 'V':
        state = InPlaces;
        choose(LOC_DECIMALPOINT, DesignerTexts.PictureDecimalPtNone);
        break;
      case 'B':
        LOC_BLANKWHENZERO = 1;
        break;
      default:
        // A digit 1..9 outside the places begins or continues the size, whatever the state before
        // it.
        if (c >= '1' && c <= '9') {
          if (state == InPlaces) {
            places = appendDigit(places, c);
          } else {
            state = InSize;
            size = appendDigit(size, c);
          }
        }
        break;
    }
  }
  // When no size was found, as in "@N" or "@N.2", the picture gets 20 characters and 2 places,
  // replacing any places that were read.
  if (size == 0) {
    size = 20;
    places = 2;
  }
  LOC_TOTALSIZE = static_cast<std::uint8_t>(size);
  LOC_PLACES = static_cast<std::uint8_t>(places);
  // Any filling forces the default grouping. For example, "@N*12-.2" loses its hyphen grouping and
  // rebuilds as "@N*12.2".
  if (!holds(LOC_FILLING, DesignerTexts.PictureFillNone))
    choose(LOC_GROUPING, DesignerTexts.PictureGroupDefault);
  buildNumeric();
}

void PictureModel::buildNumeric() {
  std::string picture = "@N";
  // Parts are written in the order parseNumeric reads them. An option text that matches none of
  // the listed ones writes nothing, and the places are always written, even 0.
  if (!LOC_PREFIXTEXT.isBlank()) picture += "~" + LOC_PREFIXTEXT.str() + "~";
  if (holds(LOC_SIGN, DesignerTexts.PictureSignLeading)) picture += '-';
  if (holds(LOC_FILLING, DesignerTexts.PictureFillZero)) picture += '0';
  if (holds(LOC_FILLING, DesignerTexts.PictureFillSpace)) picture += '_';
  if (holds(LOC_FILLING, DesignerTexts.PictureFillAsterisk)) picture += '*';
  picture += std::to_string(LOC_TOTALSIZE);
  if (holds(LOC_GROUPING, DesignerTexts.PictureGroupPeriod)) picture += '.';
  if (holds(LOC_GROUPING, DesignerTexts.PictureGroupSpace)) picture += '_';
  if (holds(LOC_GROUPING, DesignerTexts.PictureGroupHyphen)) picture += '-';
  if (holds(LOC_DECIMALPOINT, DesignerTexts.PictureDecimalPtNone)) picture += 'V';
  if (holds(LOC_DECIMALPOINT, DesignerTexts.PictureDecimalPtPeriod)) picture += '.';
  if (holds(LOC_DECIMALPOINT, DesignerTexts.PictureDecimalPtComma)) picture += '`';
  picture += std::to_string(LOC_PLACES);
  if (holds(LOC_SIGN, DesignerTexts.PictureSignTrailing)) picture += '-';
  if (!LOC_SUFFIXTEXT.isBlank()) picture += "~" + LOC_SUFFIXTEXT.str() + "~";
  if (LOC_BLANKWHENZERO) picture += 'B';
  LOC_PICTURE = picture;
  takeExample();
}

// --- manual pictures -------------------------------------------------------------------------------

void PictureModel::buildManual() {
  const PictureText picture(LOC_PICTURE.view());
  // A manual picture whose type letter is S, D, T or N goes to that type's parser, which rewrites
  // it in that type's form.
  switch (picture.typeLetter()) {
    case 'S':
      parseString();
      return;
    case 'D':
      parseDateTime(PictureKind::Date);
      return;
    case 'T':
      parseDateTime(PictureKind::Time);
      return;
    case 'N':
      parseNumeric();
      return;
    default:
      break;
  }
  // A pattern shows what lies between its type letter and its closing letter; the report engine
  // knows "@P" and "@K" patterns, any other picture shows the characters from position 3 up to the
  // one before its last (before a final "B" too).
  takeExample();
  // A non-blank example from the formatter is kept; the fallback below applies only when the
  // formatter gives none.
  if (!LOC_RESULTOFPICTURE.isBlank()) return;
  std::int64_t n = picture.length();
  // A final 'B' in either case is dropped first, then the closing letter. For example, when the
  // formatter gives no example, "@X123X" shows "123".
  if (upper(picture.at(n)) == 'B') --n;
  LOC_RESULTOFPICTURE = picture.range(3, n - 1);
}

}  // namespace designer
