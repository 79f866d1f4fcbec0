// Encoders and decoders of the header, band and control content records of a stored design.
// Layer: designer/ (layout storage); the one place that knows the offsets inside R_C:THEDATA.
// No store access and no allocation beyond the returned values.
#include "designer/layout_record.h"

#include <algorithm>
#include <cstring>

// Byte layout of R_C:THEDATA (500 bytes). LONG = 4-byte signed, SHORT = 2-byte signed, both least
// significant byte first; BYTE = one unsigned byte; char = one byte of text; string = fixed width,
// padded with spaces, no terminator. Every byte after the last field is a space.
//
// Header record, RECORDTYPE 'A', BCTYPE 0:
//   off  width  type    field
//     0      1  char    PAPERSCALE         '1' thousandths of an inch, 'M' millimetres
//     1      1  char    ORIENTATION        'P' portrait, 'L' landscape
//     2      4  LONG    paper WIDTH
//     6      4  LONG    paper HEIGHT
//    10      4  LONG    detail area XPOS
//    14      4  LONG    detail area YPOS
//    18      4  LONG    detail area WIDTH
//    22      4  LONG    detail area HEIGHT
//    26     64  string  FONTNAME
//    90      2  SHORT   FONTSTYLE
//    92      2  SHORT   FONTSIZE
//    94      4  LONG    FONTCOLOR
//    98    402  spaces
//
// Band record, RECORDTYPE 'B', BCTYPE = band type (4 form, 5 header, 6 footer, 7 detail):
//     0      1  BYTE    band position
//     1      4  LONG    XPOS
//     5      4  LONG    YPOS
//     9      4  LONG    WIDTH              -1 = not set
//    13      4  LONG    HEIGHT             -1 = not set
//    17     32  string  BANDNAME
//    49      1  BYTE    ABSOLUTE
//    50      1  BYTE    PAGEBEFORE
//    51      1  BYTE    PAGEAFTER
//    52      1  BYTE    WITHPRIOR
//    53      1  BYTE    WITHNEXT
//    54    446  spaces
//
// Control record, RECORDTYPE 'C', BCTYPE = control type (1 image ... 8 text field):
//     0      1  BYTE    band position
//     1      4  LONG    XPOS               relative to the band
//     5      4  LONG    YPOS
//     9      4  LONG    WIDTH              -1 = not set
//    13      4  LONG    HEIGHT             -1 = not set
//    17     32  string  USERFIELDNAME
//    49     32  string  FIELDNAME
//    81      1  char    JUSTIFICATION      'L', 'C', 'R', 'D'
//    82      1  BYTE    RESIZABLE
//    83    256  string  PICTURE            first comma of a field picture stored as '`'
//   339      1  BYTE    TRANSPARENT
//   340      4  LONG    LINECOLOR
//   344      4  LONG    BOXCOLOR
//   348      1  BYTE    BOXROUND
//   349     64  string  FONTNAME
//   413      2  SHORT   FONTSTYLE
//   415      2  SHORT   FONTSIZE
//   417      4  LONG    FONTCOLOR
//   421     79  spaces

namespace designer {
namespace {

// Writes fields at fixed offsets into a blank data field.
class DataWriter {
 public:
  explicit DataWriter(LayoutData& data) : bytes_(data.data()) {}

  void putChar(std::size_t at, char c) { bytes_[at] = c; }
  void putByte(std::size_t at, std::uint8_t v) { bytes_[at] = static_cast<char>(v); }
  void putShort(std::size_t at, std::int16_t v) { putLittleEndian(at, static_cast<std::uint16_t>(v), 2); }
  void putLong(std::size_t at, std::int32_t v) { putLittleEndian(at, static_cast<std::uint32_t>(v), 4); }
  template <std::size_t N>
  void putString(std::size_t at, const store::FixedString<N>& s) {
    std::memcpy(bytes_ + at, s.data(), N);
  }

 private:
  void putLittleEndian(std::size_t at, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i)
      bytes_[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  char* bytes_;
};

// Reads fields at fixed offsets; a byte beyond the end of the given data reads as a space, as it
// would in a padded 500-byte field.
class DataReader {
 public:
  explicit DataReader(std::string_view data) : data_(data) {}

  char getChar(std::size_t at) const { return at < data_.size() ? data_[at] : ' '; }
  std::uint8_t getByte(std::size_t at) const { return static_cast<std::uint8_t>(getChar(at)); }
  std::int16_t getShort(std::size_t at) const { return static_cast<std::int16_t>(getLittleEndian(at, 2)); }
  std::int32_t getLong(std::size_t at) const { return static_cast<std::int32_t>(getLittleEndian(at, 4)); }
  template <std::size_t N>
  store::FixedString<N> getString(std::size_t at) const {
    store::FixedString<N> s;
    if (at < data_.size()) std::memcpy(s.data(), data_.data() + at, std::min(N, data_.size() - at));
    return s;
  }

 private:
  std::uint32_t getLittleEndian(std::size_t at, int width) const {
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i)
      v |= static_cast<std::uint32_t>(getByte(at + i)) << (8 * i);
    return v;
  }
  std::string_view data_;
};

}  // namespace

EncodedLayoutRecord encodeLayoutHeader(const LayoutHeader& h) {
  EncodedLayoutRecord record{kHeaderRecord, 0, {}};
  DataWriter w(record.THEDATA);
  w.putChar(0, h.PAPERSCALE);
  w.putChar(1, h.ORIENTATION);
  w.putLong(2, h.paper.WIDTH);
  w.putLong(6, h.paper.HEIGHT);
  w.putLong(10, h.detailArea.XPOS);
  w.putLong(14, h.detailArea.YPOS);
  w.putLong(18, h.detailArea.WIDTH);
  w.putLong(22, h.detailArea.HEIGHT);
  w.putString(26, h.FONTNAME);
  w.putShort(90, h.FONTSTYLE);
  w.putShort(92, h.FONTSIZE);
  w.putLong(94, h.FONTCOLOR);
  return record;
}

LayoutHeader decodeLayoutHeader(std::string_view THEDATA) {
  const DataReader r(THEDATA);
  LayoutHeader h;
  h.PAPERSCALE = r.getChar(0);
  h.ORIENTATION = r.getChar(1);
  h.paper.WIDTH = r.getLong(2);
  h.paper.HEIGHT = r.getLong(6);
  h.detailArea.XPOS = r.getLong(10);
  h.detailArea.YPOS = r.getLong(14);
  h.detailArea.WIDTH = r.getLong(18);
  h.detailArea.HEIGHT = r.getLong(22);
  h.FONTNAME = r.getString<64>(26);
  h.FONTSTYLE = r.getShort(90);
  h.FONTSIZE = r.getShort(92);
  h.FONTCOLOR = r.getLong(94);
  return h;
}

EncodedLayoutRecord encodeLayoutBand(const LayoutBand& b) {
  EncodedLayoutRecord record{kBandRecord, b.BANDTYPE, {}};
  DataWriter w(record.THEDATA);
  w.putByte(0, b.bandPosition);
  w.putLong(1, b.XPOS);
  w.putLong(5, b.YPOS);
  w.putLong(9, b.WIDTH);
  w.putLong(13, b.HEIGHT);
  w.putString(17, b.BANDNAME);
  w.putByte(49, b.ABSOLUTE);
  w.putByte(50, b.PAGEBEFORE);
  w.putByte(51, b.PAGEAFTER);
  w.putByte(52, b.WITHPRIOR);
  w.putByte(53, b.WITHNEXT);
  return record;
}

LayoutBand decodeLayoutBand(std::uint8_t BCTYPE, std::string_view THEDATA) {
  const DataReader r(THEDATA);
  LayoutBand b;
  b.BANDTYPE = BCTYPE;
  b.bandPosition = r.getByte(0);
  b.XPOS = r.getLong(1);
  b.YPOS = r.getLong(5);
  b.WIDTH = r.getLong(9);
  b.HEIGHT = r.getLong(13);
  b.BANDNAME = r.getString<32>(17);
  b.ABSOLUTE = r.getByte(49);
  b.PAGEBEFORE = r.getByte(50);
  b.PAGEAFTER = r.getByte(51);
  b.WITHPRIOR = r.getByte(52);
  b.WITHNEXT = r.getByte(53);
  return b;
}

EncodedLayoutRecord encodeLayoutControl(const LayoutControl& c) {
  EncodedLayoutRecord record{kControlRecord, c.CONTROLTYPE, {}};
  DataWriter w(record.THEDATA);
  w.putByte(0, c.bandPosition);
  w.putLong(1, c.XPOS);
  w.putLong(5, c.YPOS);
  w.putLong(9, c.WIDTH);
  w.putLong(13, c.HEIGHT);
  w.putString(17, c.USERFIELDNAME);
  w.putString(49, c.FIELDNAME);
  w.putChar(81, c.JUSTIFICATION);
  w.putByte(82, c.RESIZABLE);
  w.putString(83, c.PICTURE);
  w.putByte(339, c.TRANSPARENT);
  w.putLong(340, c.LINECOLOR);
  w.putLong(344, c.BOXCOLOR);
  w.putByte(348, c.BOXROUND);
  w.putString(349, c.FONTNAME);
  w.putShort(413, c.FONTSTYLE);
  w.putShort(415, c.FONTSIZE);
  w.putLong(417, c.FONTCOLOR);
  return record;
}

LayoutControl decodeLayoutControl(std::uint8_t BCTYPE, std::string_view THEDATA) {
  const DataReader r(THEDATA);
  LayoutControl c;
  c.CONTROLTYPE = BCTYPE;
  c.bandPosition = r.getByte(0);
  c.XPOS = r.getLong(1);
  c.YPOS = r.getLong(5);
  c.WIDTH = r.getLong(9);
  c.HEIGHT = r.getLong(13);
  c.USERFIELDNAME = r.getString<32>(17);
  c.FIELDNAME = r.getString<32>(49);
  c.JUSTIFICATION = r.getChar(81);
  c.RESIZABLE = r.getByte(82);
  c.PICTURE = r.getString<256>(83);
  c.TRANSPARENT = r.getByte(339);
  c.LINECOLOR = r.getLong(340);
  c.BOXCOLOR = r.getLong(344);
  c.BOXROUND = r.getByte(348);
  c.FONTNAME = r.getString<64>(349);
  c.FONTSTYLE = r.getShort(413);
  c.FONTSIZE = r.getShort(415);
  c.FONTCOLOR = r.getLong(417);
  return c;
}

LayoutRecord decodeLayoutRecord(char RECORDTYPE, std::uint8_t BCTYPE, std::string_view THEDATA) {
  switch (RECORDTYPE) {
    case kHeaderRecord:
      return decodeLayoutHeader(THEDATA);
    case kBandRecord:
      return decodeLayoutBand(BCTYPE, THEDATA);
    case kControlRecord:
      return decodeLayoutControl(BCTYPE, THEDATA);
    default:
      return UnknownLayoutRecord{RECORDTYPE, BCTYPE};
  }
}

std::string graveFirstPictureComma(std::string_view picture) {
  std::string stored(picture);
  if (const auto comma = stored.find(','); comma != std::string::npos) stored[comma] = '`';
  return stored;
}

}  // namespace designer
