// Content records that are short, damaged or random: the decoders never read outside the data
// field and lose nothing that a record's fields can hold.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "designer/layout_record.h"

namespace designer {
namespace {

// A data field shorter than 500 bytes decodes as if padded with spaces; nothing past it is read.
TEST(LayoutRecordDecode, ShortDataReadsAsPadded) {
  const LayoutControl full = decodeLayoutControl(6, LayoutData().view());
  const std::string shortData(5, ' ');
  const LayoutControl cut = decodeLayoutControl(6, shortData);
  EXPECT_EQ(cut, full);
  EXPECT_EQ(cut.XPOS, 0x20202020);
  EXPECT_EQ(decodeLayoutHeader({}), decodeLayoutHeader(LayoutData().view()));
}

// Random bytes never crash the decoders, and re-encoding what was decoded gives back every byte
// that belongs to a field: the decoders lose nothing a record can hold.
TEST(LayoutRecordDecode, RandomRecordsDecodeSafely) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> length(0, 600);
  const struct {
    char type;
    std::size_t fieldsEnd;
  } kinds[] = {{'A', 98}, {'B', 54}, {'C', 421}};
  for (int round = 0; round < 3000; ++round) {
    std::string data(round % 3 == 0 ? length(random) : kLayoutDataSize, ' ');
    for (char& c : data)
      c = static_cast<char>(byte(random));
    const char type = static_cast<char>(byte(random) % 6 == 0 ? byte(random) : 'A' + round % 3);
    const auto bcType = static_cast<std::uint8_t>(byte(random));
    const LayoutRecord decoded = decodeLayoutRecord(type, bcType, data);

    EncodedLayoutRecord again;
    if (const auto* h = std::get_if<LayoutHeader>(&decoded)) again = encodeLayoutHeader(*h);
    if (const auto* b = std::get_if<LayoutBand>(&decoded)) again = encodeLayoutBand(*b);
    if (const auto* c = std::get_if<LayoutControl>(&decoded)) again = encodeLayoutControl(*c);
    if (std::holds_alternative<UnknownLayoutRecord>(decoded)) continue;

    for (const auto& kind : kinds) {
      if (kind.type != type) continue;
      std::string padded = data.substr(0, kind.fieldsEnd);
      padded.resize(kind.fieldsEnd, ' ');
      EXPECT_EQ(again.THEDATA.view().substr(0, kind.fieldsEnd), padded) << "round " << round;
      if (type != 'A') {
        EXPECT_EQ(again.BCTYPE, bcType);
      }
    }
  }
}

}  // namespace
}  // namespace designer
