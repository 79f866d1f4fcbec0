// The stored design format: the header ('A'), band ('B') and control ('C') content records that
// hold one design in R_Content / E_Content, and their encoders and decoders. Their byte layout inside
// R_C:THEDATA is the field tables of layout_fields.h. Layer: designer/ (layout storage); plain data
// and pure functions: no store access here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/fixed_string.h"

namespace designer {

// Width of R_C:THEDATA / E_C:THEDATA.
inline constexpr std::size_t kLayoutDataSize = 500;
using LayoutData = store::FixedString<kLayoutDataSize>;

// R_C:RECORDTYPE values.
inline constexpr char kHeaderRecord = 'A';
inline constexpr char kBandRecord = 'B';
inline constexpr char kControlRecord = 'C';

// Band types (R_C:BCTYPE of a band record, BANDTYPE of a band).
enum BandType : std::uint8_t { PageFormBand = 4, PageHeaderBand = 5, PageFooterBand = 6, DetailBand = 7 };

// Control types (R_C:BCTYPE of a control record, CONTROLTYPE of a control).
enum ControlType : std::uint8_t {
  ImageControl = 1,
  BoxControl = 2,
  LineControl = 3,
  GroupControl = 4,
  StringControl = 5,
  FieldControl = 6,
  CheckBoxControl = 7,
  TextFieldControl = 8,
};

// Band positions (byte 0 of band and control records): 1 page form, 2 page header, 3 page footer,
// and 3 + n the detail band of detail number n, as the structure import, the library and the
// designer write and read them. Designs stored by earlier designer versions (header BCTYPE 0) hold
// a detail band's place among the report type's detail bands in ascending detail number instead
// (4 the first, 5 the second ...); the designer and the library still read those (place_numbering.h).
// The two agree when a type's detail numbers run 1, 2, 3 ... without gaps.
inline constexpr std::uint8_t kPageFormPosition = 1;
inline constexpr std::uint8_t kPageHeaderPosition = 2;
inline constexpr std::uint8_t kPageFooterPosition = 3;
inline constexpr std::uint8_t kFirstDetailPosition = 4;
inline constexpr std::uint8_t kLastBandPosition = 255;  // the highest place the byte holds

// R_C:BCTYPE of the header record: how its design's band positions count detail bands.
inline constexpr std::uint8_t kPlaceNumberedHeader = 0;   // by place (earlier designer versions)
inline constexpr std::uint8_t kDetailNumberedHeader = 2;  // by detail number (also the import's REPORT kind)

// The band position of a detail band: 3 + its detail number; 0 (no band) when the sum does not fit
// in the byte or the number is below 1.
constexpr std::uint8_t detailBandPosition(int detailNumber) {
  const int position = 3 + detailNumber;
  return position >= kFirstDetailPosition && position <= kLastBandPosition
             ? static_cast<std::uint8_t>(position)
             : 0;
}

// Units: every position and size is a whole number in the design's unit (PAPERSCALE: thousandths of
// an inch or millimetres). Colours are LONGs 0BBGGRRh (0FF0000h is blue), -1 = none. A font style
// is a weight (400 normal, 700 bold) + 1000h italic + 2000h underline, 0 = not set.

// Size of the paper, in design units.
struct PaperSize {
  std::int32_t WIDTH = 0;
  std::int32_t HEIGHT = 0;
  friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

// The detail area on the page, in design units.
struct DetailArea {
  std::int32_t XPOS = 0;    // left edge
  std::int32_t YPOS = 0;    // top edge
  std::int32_t WIDTH = 0;   // width
  std::int32_t HEIGHT = 0;  // height
  friend bool operator==(const DetailArea&, const DetailArea&) = default;
};

// 'A': one per design, sequence number 1.
struct LayoutHeader {
  char PAPERSCALE = '1';            // unit of the design: '1' thousandths of an inch, 'M' millimetres
  char ORIENTATION = 'P';           // 'P' portrait, 'L' landscape
  PaperSize paper;                  // the paper's size (its position is always 0, 0 and not stored)
  DetailArea detailArea;            // where the detail bands are laid out on the page
  store::FixedString<64> FONTNAME;  // report's default font face; blank = not set
  std::int16_t FONTSTYLE = 0;       // report's default font style; 0 = not set
  std::int16_t FONTSIZE = 0;        // report's default font size in points; 0 = not set
  std::int32_t FONTCOLOR = 0;       // report's default text colour; -1 = none
  std::uint8_t BCTYPE = kPlaceNumberedHeader;  // R_C:BCTYPE: how band positions count detail bands

  friend bool operator==(const LayoutHeader&, const LayoutHeader&) = default;
};

// 'B': one per band present in the design.
struct LayoutBand {
  std::uint8_t BANDTYPE = DetailBand;  // R_C:BCTYPE: 4 page form, 5 page header, 6 page footer, 7 detail
  std::uint8_t bandPosition = 0;       // which band of the design (see the band positions above)
  std::int32_t XPOS = 0;               // band's left edge
  std::int32_t YPOS = 0;               // band's top edge
  std::int32_t WIDTH = -1;             // -1 = not set (a detail band then spans the detail area)
  std::int32_t HEIGHT = -1;            // -1 = not set
  store::FixedString<32> BANDNAME;     // "PageForm", "PageHeader", "PageFooter" or the detail's name
  std::uint8_t ABSOLUTE = 0;           // 1 = fixed position on the page, 0 = placed by the report
  std::uint8_t PAGEBEFORE = 0;         // 1 = new page before the band
  std::uint8_t PAGEAFTER = 0;          // 1 = new page after the band
  std::uint8_t WITHPRIOR = 0;          // keep-with-prior count; 0 = not set
  std::uint8_t WITHNEXT = 0;           // keep-with-next count; 0 = not set

  friend bool operator==(const LayoutBand&, const LayoutBand&) = default;
};

// 'C': one per control of a present band.
struct LayoutControl {
  std::uint8_t CONTROLTYPE = StringControl;  // R_C:BCTYPE: 1 image ... 8 text field (ControlType)
  std::uint8_t bandPosition = 0;             // the band that holds the control
  std::int32_t XPOS = 0;                     // left edge, relative to the band
  std::int32_t YPOS = 0;                     // top edge, relative to the band
  std::int32_t WIDTH = -1;                   // -1 = not set (the control's natural size)
  std::int32_t HEIGHT = -1;                  // -1 = not set
  store::FixedString<32> USERFIELDNAME;      // catalogue field's user name, shown in the designer
  store::FixedString<32> FIELDNAME;          // host variable the control shows
  char JUSTIFICATION = 'D';                  // 'L' left, 'C' centred, 'R' right, 'D' default
  std::uint8_t RESIZABLE = 0;                // 1 = a text field grows with its contents
  store::FixedString<256> PICTURE;           // image file, text, caption or display picture, by type
  std::uint8_t TRANSPARENT = 0;              // 1 = transparent background
  std::int32_t LINECOLOR = 0;                // line colour or box border; -1 = none
  std::int32_t BOXCOLOR = 0;                 // box fill; -1 = none
  std::uint8_t BOXROUND = 0;                 // 1 = rounded box (the import keeps a group's frame flag here)
  store::FixedString<64> FONTNAME;           // blank = the report's font
  std::int16_t FONTSTYLE = 0;                // 0 = the report's style
  std::int16_t FONTSIZE = 0;                 // points; 0 = the report's size
  std::int32_t FONTCOLOR = 0;                // text colour; -1 = none

  friend bool operator==(const LayoutControl&, const LayoutControl&) = default;
};

// A content record whose R_C:RECORDTYPE is not 'A', 'B' or 'C'; readers skip it, the designer
// writes it back as it was.
struct UnknownLayoutRecord {
  char RECORDTYPE = ' ';
  std::uint8_t BCTYPE = 0;
  std::string THEDATA;  // the data field's bytes as stored (on the heap: such records are rare)

  friend bool operator==(const UnknownLayoutRecord&, const UnknownLayoutRecord&) = default;
};

using LayoutRecord = std::variant<UnknownLayoutRecord, LayoutHeader, LayoutBand, LayoutControl>;

// The three type fields of one content record, as they go into R_C:RECORDTYPE, R_C:BCTYPE and
// R_C:THEDATA. Design and sequence numbers are the writer's.
struct EncodedLayoutRecord {
  char RECORDTYPE = ' ';
  std::uint8_t BCTYPE = 0;
  LayoutData THEDATA;  // every byte after the record type's last field is a space
};

// Encoders: strings are cut to their widths and padded with spaces, numbers little-endian.
EncodedLayoutRecord encodeLayoutHeader(const LayoutHeader& header);
EncodedLayoutRecord encodeLayoutBand(const LayoutBand& band);
EncodedLayoutRecord encodeLayoutControl(const LayoutControl& control);

// Decoders. Safe on any input: bytes missing from a short data field read as spaces, nothing past
// its end is touched, and bytes after the last field are ignored. decodeLayoutHeader reads the data
// field alone (BCTYPE stays kPlaceNumberedHeader); decodeLayoutRecord sets it from R_C:BCTYPE.
LayoutHeader decodeLayoutHeader(std::string_view THEDATA);
LayoutBand decodeLayoutBand(std::uint8_t BCTYPE, std::string_view THEDATA);
LayoutControl decodeLayoutControl(std::uint8_t BCTYPE, std::string_view THEDATA);
// By record type; any record type but 'A', 'B' or 'C' (case counts) gives UnknownLayoutRecord.
LayoutRecord decodeLayoutRecord(char RECORDTYPE, std::uint8_t BCTYPE, std::string_view THEDATA);

// A field control's display picture as it is stored: the first comma becomes a grave accent, any
// later comma stays. Applied to pictures taken from the user or the field catalogue, and by the
// library to the picture it reads.
std::string graveFirstPictureComma(std::string_view picture);

}  // namespace designer
