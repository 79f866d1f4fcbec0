// Content records of a stored design: exact bytes at their offsets, round trips with extreme
// values, the stored field picture, and the choice of decoder by record type.
#include "designer/layout_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace designer {
namespace {

// A blank 500-byte data field with the given bytes laid over it at their offsets.
class ExpectedData {
 public:
  // Starts as kLayoutDataSize spaces because an encoder pads everything it does not fill with
  // spaces.
  ExpectedData() : bytes_(kLayoutDataSize, ' ') {}
  // Overwrites exactly raw.size() bytes in place, so the length stays kLayoutDataSize while the
  // bytes lie inside it; returning *this lets offsets be chained.
  ExpectedData& at(std::size_t offset, std::string_view raw) {
    bytes_.replace(offset, raw.size(), raw);
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Values of 128 to 255 go through the char cast, so raw({0xFF}) yields the single byte 0xFF.
std::string raw(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes)
    s.push_back(static_cast<char>(b));
  return s;
}

// The expected header bytes are scale and orientation at 0 and 1, then six little-endian int32
// values from 2 to 25, a 64-byte font name from 26, int16 style at 90 and size at 92, and the
// int32 colour at 94, ending before byte 98. The style is 700 + 0x1000 = 0x12BC, which is stored
// as BC 12.
TEST(LayoutRecordBytes, HeaderFieldsAtTheirOffsets) {
  LayoutHeader h;
  h.PAPERSCALE = 'M';
  h.ORIENTATION = 'L';
  h.paper = {297, 210};
  h.detailArea = {-10, 20, 277, 0x01020304};
  h.FONTNAME.assign("Arial");
  h.FONTSTYLE = 700 + 0x1000;  // bold italic
  h.FONTSIZE = 10;
  h.FONTCOLOR = 0xFF0000;  // blue

  const EncodedLayoutRecord record = encodeLayoutHeader(h);
  EXPECT_EQ(record.RECORDTYPE, 'A');
  EXPECT_EQ(record.BCTYPE, 0);
  const std::string expected = ExpectedData()
                                   .at(0, "ML")
                                   .at(2, raw({0x29, 0x01, 0, 0}))         // 297
                                   .at(6, raw({0xD2, 0, 0, 0}))            // 210
                                   .at(10, raw({0xF6, 0xFF, 0xFF, 0xFF}))  // -10
                                   .at(14, raw({20, 0, 0, 0}))
                                   .at(18, raw({0x15, 0x01, 0, 0}))  // 277
                                   .at(22, raw({4, 3, 2, 1}))        // least significant byte first
                                   .at(26, "Arial")
                                   .at(90, raw({0xBC, 0x12}))  // 0x12BC
                                   .at(92, raw({10, 0}))
                                   .at(94, raw({0, 0, 0xFF, 0}))
                                   .bytes();
  EXPECT_EQ(record.THEDATA.view(), expected);
  EXPECT_EQ(decodeLayoutHeader(record.THEDATA.view()), h);
}

// The band type does not appear in the data; it travels in BCTYPE, which is 7 here for DetailBand.
// The data holds the position byte at 0, four int32 values from 1 to 16, a 32-byte name from 17
// and five flag bytes from 49 to 53.
TEST(LayoutRecordBytes, BandFieldsAtTheirOffsets) {
  LayoutBand b;
  b.BANDTYPE = DetailBand;
  b.bandPosition = 5;
  b.XPOS = 800;
  b.YPOS = -1;
  b.WIDTH = -1;
  b.HEIGHT = 200;
  b.BANDNAME.assign("Detail2");
  b.ABSOLUTE = 0;
  b.PAGEBEFORE = 1;
  b.PAGEAFTER = 0;
  b.WITHPRIOR = 2;
  b.WITHNEXT = 255;

  const EncodedLayoutRecord record = encodeLayoutBand(b);
  EXPECT_EQ(record.RECORDTYPE, 'B');
  EXPECT_EQ(record.BCTYPE, 7);
  const std::string expected = ExpectedData()
                                   .at(0, raw({5}))
                                   .at(1, raw({0x20, 0x03, 0, 0}))  // 800
                                   .at(5, raw({0xFF, 0xFF, 0xFF, 0xFF}))
                                   .at(9, raw({0xFF, 0xFF, 0xFF, 0xFF}))
                                   .at(13, raw({0xC8, 0, 0, 0}))
                                   .at(17, "Detail2")
                                   .at(49, raw({0, 1, 0, 2, 0xFF}))
                                   .bytes();
  EXPECT_EQ(record.THEDATA.view(), expected);
  EXPECT_EQ(decodeLayoutBand(record.BCTYPE, record.THEDATA.view()), b);
}

// CONTROLTYPE travels in BCTYPE (6 here), as the band type does. The picture gets 256 bytes from
// 83 to 338, and the two font names get 64 bytes each. FONTSIZE -2 is an int16 stored as FE FF,
// and the last field, the colour, ends before byte 421.
TEST(LayoutRecordBytes, ControlFieldsAtTheirOffsets) {
  LayoutControl c;
  c.CONTROLTYPE = FieldControl;
  c.bandPosition = 4;
  c.XPOS = 100;
  c.YPOS = 0;
  c.WIDTH = -1;
  c.HEIGHT = 0x7FFFFFFF;
  c.USERFIELDNAME.assign("Customer");
  c.FIELDNAME.assign("CUS:Name");
  c.JUSTIFICATION = 'R';
  c.RESIZABLE = 1;
  c.PICTURE.assign("@n10`2");
  c.TRANSPARENT = 1;
  c.LINECOLOR = -1;
  c.BOXCOLOR = 0x00FFFFFF;
  c.BOXROUND = 1;
  c.FONTNAME.assign("Courier New");
  c.FONTSTYLE = 400;
  c.FONTSIZE = -2;
  c.FONTCOLOR = 0x000000FF;  // red

  const EncodedLayoutRecord record = encodeLayoutControl(c);
  EXPECT_EQ(record.RECORDTYPE, 'C');
  EXPECT_EQ(record.BCTYPE, 6);
  const std::string expected = ExpectedData()
                                   .at(0, raw({4}))
                                   .at(1, raw({100, 0, 0, 0}))
                                   .at(5, raw({0, 0, 0, 0}))
                                   .at(9, raw({0xFF, 0xFF, 0xFF, 0xFF}))
                                   .at(13, raw({0xFF, 0xFF, 0xFF, 0x7F}))
                                   .at(17, "Customer")
                                   .at(49, "CUS:Name")
                                   .at(81, "R")
                                   .at(82, raw({1}))
                                   .at(83, "@n10`2")
                                   .at(339, raw({1}))
                                   .at(340, raw({0xFF, 0xFF, 0xFF, 0xFF}))
                                   .at(344, raw({0xFF, 0xFF, 0xFF, 0}))
                                   .at(348, raw({1}))
                                   .at(349, "Courier New")
                                   .at(413, raw({0x90, 0x01}))  // 400
                                   .at(415, raw({0xFE, 0xFF}))  // -2
                                   .at(417, raw({0xFF, 0, 0, 0}))
                                   .bytes();
  EXPECT_EQ(record.THEDATA.view(), expected);
  EXPECT_EQ(decodeLayoutControl(record.BCTYPE, record.THEDATA.view()), c);
}

// Every byte after a record type's last field is a space, whatever the fields hold.
TEST(LayoutRecordBytes, UnusedTailIsSpaces) {
  // Each text is set to its full width and each last field to a value with 0xFF bytes, so the byte
  // just before firstUnused is provably non-space and the check on the tail cannot pass by
  // accident.
  LayoutHeader h;
  h.FONTNAME.assign(std::string(64, 'F'));
  h.FONTCOLOR = -1;
  LayoutBand b;
  b.BANDNAME.assign(std::string(32, 'B'));
  b.WITHNEXT = 0xFF;
  LayoutControl c;
  c.FONTNAME.assign(std::string(64, 'F'));
  c.FONTCOLOR = -1;
  c.PICTURE.assign(std::string(256, 'P'));
  const struct {
    EncodedLayoutRecord record;
    std::size_t firstUnused;
  } cases[] = {{encodeLayoutHeader(h), 98}, {encodeLayoutBand(b), 54}, {encodeLayoutControl(c), 421}};
  for (const auto& tc : cases) {
    const std::string_view data = tc.record.THEDATA.view();
    EXPECT_NE(data[tc.firstUnused - 1], ' ') << tc.record.RECORDTYPE;
    EXPECT_EQ(data.substr(tc.firstUnused), std::string(kLayoutDataSize - tc.firstUnused, ' '))
        << tc.record.RECORDTYPE;
  }
}

TEST(LayoutRecordRoundTrip, HeaderExtremes) {
  const std::string font64(64, 'x');
  // The cases cover defaults, the int32 limits, negative coordinates, a font name filling all 64
  // bytes, an empty name with zero sizes, and the int16 limits.
  const LayoutHeader cases[] = {
      {},
      {'1', 'P', {8500, 11700}, {800, 1000, 6900, 9700}, "Arial", 400, 10, 0},
      {'M', 'L', {INT32_MIN, INT32_MAX}, {-1, -800, -1, -1}, font64, SHRT_MIN, SHRT_MAX, 0xFF0000},
      {'1', 'P', {0, 0}, {0, 0, 0, 0}, "", 0x2000 + 0x1000 + 700, 0, -1},
  };
  for (const LayoutHeader& h : cases) {
    const EncodedLayoutRecord record = encodeLayoutHeader(h);
    EXPECT_EQ(decodeLayoutHeader(record.THEDATA.view()), h) << h.FONTNAME.str();
  }
}

TEST(LayoutRecordRoundTrip, BandExtremes) {
  // A band type of 0xFF still round-trips, because the type is carried only by BCTYPE, which the
  // loop checks against BANDTYPE.
  const LayoutBand cases[] = {
      {},
      {PageFormBand, 1, 800, 800, 6900, 10100, "PageForm", 1, 0, 0, 0, 0},
      {DetailBand, 255, -5, INT32_MIN, -1, -1, std::string(32, 'n'), 1, 1, 1, 255, 255},
      {0xFF, 0, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, "", 0, 0, 0, 0, 0},
  };
  for (const LayoutBand& b : cases) {
    const EncodedLayoutRecord record = encodeLayoutBand(b);
    EXPECT_EQ(record.BCTYPE, b.BANDTYPE);
    EXPECT_EQ(decodeLayoutBand(record.BCTYPE, record.THEDATA.view()), b) << b.BANDNAME.str();
  }
}

TEST(LayoutRecordRoundTrip, ControlExtremes) {
  // Every text field is filled to its width and every flag byte is set to 255, so a decoder that
  // dropped a final byte or narrowed a value would fail the comparison.
  LayoutControl wide;
  wide.CONTROLTYPE = TextFieldControl;
  wide.bandPosition = 255;
  wide.XPOS = -100;
  wide.YPOS = INT32_MIN;
  wide.USERFIELDNAME.assign(std::string(32, 'u'));
  wide.FIELDNAME.assign(std::string(32, 'f'));
  std::string picture(256, 'p');
  picture.back() = '!';  // the 256th character survives
  wide.PICTURE.assign(picture);
  std::string font(64, 'a');
  font.back() = 'z';
  wide.FONTNAME.assign(font);
  wide.LINECOLOR = 0xFF0000;
  wide.BOXCOLOR = -1;
  wide.FONTCOLOR = INT32_MIN;
  wide.FONTSTYLE = SHRT_MIN;
  wide.FONTSIZE = SHRT_MAX;
  wide.RESIZABLE = wide.TRANSPARENT = wide.BOXROUND = 255;

  LayoutControl image;
  image.CONTROLTYPE = ImageControl;
  image.JUSTIFICATION = 'L';
  image.PICTURE.assign("C:\\logos\\firm.bmp");

  for (const LayoutControl& c : {LayoutControl{}, wide, image}) {
    const EncodedLayoutRecord record = encodeLayoutControl(c);
    EXPECT_EQ(decodeLayoutControl(record.BCTYPE, record.THEDATA.view()), c);
  }
  // Decoding the same data with type byte 8 still gives the full 256-byte picture ending in '!'.
  EXPECT_EQ(decodeLayoutControl(8, encodeLayoutControl(wide).THEDATA.view()).PICTURE.view().back(), '!');
}

// Texts longer than their fields are cut at the field's width and never spill into the next field.
TEST(LayoutRecordRoundTrip, LongTextsAreCutAtTheirWidth) {
  // USERFIELDNAME has 40 characters but only 32 bytes (17 to 48), so the 33-byte slice from 17
  // must show 32 'u' followed by FIELDNAME's 'F' at 49.
  LayoutControl c;
  c.USERFIELDNAME.assign(std::string(40, 'u'));
  c.FIELDNAME.assign("F");
  const EncodedLayoutRecord record = encodeLayoutControl(c);
  EXPECT_EQ(record.THEDATA.view().substr(17, 33), std::string(32, 'u') + "F");
}

// Only the first comma becomes a grave accent. A picture that already holds one has no comma left
// to change, so storing is idempotent.
TEST(StoredFieldPicture, OnlyTheFirstCommaBecomesAGraveAccent) {
  const struct {
    const char* picture;
    const char* stored;
  } cases[] = {
      {"@n10,2", "@n10`2"},
      {"@n~1,000~10,2", "@n~1`000~10,2"},  // the second comma stays
      {"@n10.2", "@n10.2"},
      {"@n10`2", "@n10`2"},  // already stored: unchanged
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(graveFirstPictureComma(c.picture), c.stored) << c.picture;
}

// Positions 1 to 3 hold the page bands, so detail band n sits at n + 3: 1 gives
// kFirstDetailPosition, 2 gives 5 and 252 gives 255. At 253 the sum would be 256, which does not
// fit the byte, so 0 is returned, as it is for 0.
TEST(BandPosition, DetailBandsFollowTheThreePageBands) {
  static_assert(detailBandPosition(1) == kFirstDetailPosition);
  EXPECT_EQ(detailBandPosition(2), 5);
  EXPECT_EQ(detailBandPosition(252), 255);
  EXPECT_EQ(detailBandPosition(253), 0);  // 256 does not fit the position byte: no band
  EXPECT_EQ(detailBandPosition(0), 0);    // detail numbers start at 1
}

// The choice is case-sensitive: lowercase 'a' and 'c' decode as unknown. A control takes its
// CONTROLTYPE from the type byte even when the data is blank.
TEST(LayoutRecordDecode, RecordTypeSelectsTheDecoder) {
  const LayoutData blank;
  EXPECT_TRUE(std::holds_alternative<LayoutHeader>(decodeLayoutRecord('A', 0, blank.view())));
  EXPECT_TRUE(std::holds_alternative<LayoutBand>(decodeLayoutRecord('B', 5, blank.view())));
  const LayoutRecord control = decodeLayoutRecord('C', 3, blank.view());
  ASSERT_TRUE(std::holds_alternative<LayoutControl>(control));
  EXPECT_EQ(std::get<LayoutControl>(control).CONTROLTYPE, 3);

  // Any other type keeps its data field as it was, for the designer to write back.
  const LayoutData data("whatever it holds");
  // An unknown record keeps its type, its BCTYPE and its data unchanged, so it can be written back
  // as it was read.
  for (char type : {'a', 'D', ' ', '\0', 'c'}) {
    const LayoutRecord r = decodeLayoutRecord(type, 9, data.view());
    ASSERT_TRUE(std::holds_alternative<UnknownLayoutRecord>(r)) << int(type);
    EXPECT_EQ(std::get<UnknownLayoutRecord>(r), (UnknownLayoutRecord{type, 9, std::string(data.view())}));
  }
}

}  // namespace
}  // namespace designer
