// The picture editor's model: a display picture taken apart into the parts the editor shows (type,
// sizes, sign, filling, grouping, decimal point, prefix and suffix texts, blank when zero, leading
// zero, date or time format and separator), built again from them, with the example that the report
// engine's own formatter gives for the built picture. Layer: designer/ (model); pure text work, no
// windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fixed_string.h"

namespace designer {

// One row of a format list: the format as the user reads it and its example, both user-interface
// texts of the "Picture Editor" section. The row's place (1 on) is the format number of the picture.
struct PictureFormatRow {
  std::string format;   // "mm/dd/yy"; dates up to 18 characters, times 10
  std::string example;  // "10/31/59"; dates up to 16 characters, times 10
};

// One row of the separator list, shared by dates and times.
struct PictureSeparatorRow {
  std::string name;  // "Period"; up to 10 characters
  char separator;    // written into the picture: '.', '-', '_' or '`'; ' ' for none (the format's own)
};

struct PictureFormatLists {
  std::vector<PictureFormatRow> dates;          // 16 rows
  std::vector<PictureFormatRow> times;          // 6 rows
  std::vector<PictureSeparatorRow> separators;  // 5 rows
};

// The picture types, as the editor tells them apart by their user-interface texts.
enum class PictureKind { String, Numeric, Date, Time, Manual, Unknown };

// The picture's type by its second character in upper case ("N" Numeric, "D" Date, "T" Time,
// "S" String, anything else Manual); a blank picture is a string picture.
PictureKind PictureKindOf(std::string_view picture);
// The user-interface text of a picture type (PictureTypeString ...); blank for Unknown.
std::string_view PictureTypeText(PictureKind kind);

// The variables of the picture editor. The text parts hold the user-interface text of the chosen
// option, cut to the part's width, and are told apart by exact comparison with those texts.
class PictureModel {
 public:
  store::FixedString<40> LOC_PICTURE;          // the picture; a longer one is cut to 40 characters
  store::FixedString<40> LOC_RESULTOFPICTURE;  // the example of the picture
  store::FixedString<20> LOC_PICTURETYPE;      // PictureTypeString, ...Numeric, ...Date, ...Time, ...Manual
  std::uint8_t LOC_TOTALSIZE = 0;              // characters of a string or numeric picture, 0..255
  std::uint8_t LOC_PLACES = 0;                 // decimal places of a numeric picture, 0..255
  store::FixedString<10> LOC_SIGN;             // PictureSignNone, ...Leading, ...Trailing
  store::FixedString<20> LOC_FILLING;          // PictureFillNone, ...Space, ...Asterisk, ...Zero
  store::FixedString<10> LOC_GROUPING;         // PictureGroupDefault, ...Period, ...Space, ...Hyphen
  store::FixedString<10> LOC_DECIMALPOINT;     // PictureDecimalPtNone, ...Period, ...Comma
  store::FixedString<20> LOC_PREFIXTEXT;       // text before a number
  store::FixedString<20> LOC_SUFFIXTEXT;       // text after a number
  std::uint8_t LOC_BLANKWHENZERO = 0;          // 1 = blank when zero
  std::uint8_t LOC_LEADINGZERO = 0;            // 1 = date or time with a leading zero
  // The format number of a date or time picture, 0..255: the highlighted row of its list when it is
  // one of the list's rows (1..16 dates, 1..6 times), none highlighted otherwise; 0 = no number.
  std::int32_t dateFormat = 1;
  std::int32_t timeFormat = 1;
  std::int32_t separator = 1;  // the highlighted row of the separator list, 1..5

  PictureFormatLists lists;  // filled by FillFormatLists

  // Fills the date, time and separator lists from the user-interface texts.
  void FillFormatLists();
  // Prefix and suffix blank, sign "None", filling "None", grouping "Default", decimal point "Period".
  void ResetNumericParts();
  // Runs the parser of LOC_PICTURETYPE on LOC_PICTURE (nothing for Manual); each parser ends by
  // building the picture of its type.
  void ParsePicture();
  // Builds LOC_PICTURE and LOC_RESULTOFPICTURE from the parts by LOC_PICTURETYPE. A manual picture
  // is read by the parser of its type letter, which rewrites it in that type's form; any other
  // manual picture (a pattern) keeps its text and shows its pattern.
  void BuildPicture();

  PictureKind kind() const;
  void setKind(PictureKind kind) { LOC_PICTURETYPE = PictureTypeText(kind); }
  // The highlighted rows, 0 when the format number is none of the list's rows.
  std::int32_t dateRow() const;
  std::int32_t timeRow() const;

 private:
  void parseString();
  void buildString();
  void parseDateTime(PictureKind kind);
  void buildDateTime(PictureKind kind);
  void parseNumeric();
  void buildNumeric();
  void buildManual();
  // The example of the picture as built, by the report engine's formatter.
  void takeExample();
};

}  // namespace designer
