// Encoders and decoders of the header, band and control content records of a stored design, and
// the byte codec of one field. Layer: designer/ (layout storage); the offsets inside R_C:THEDATA are
// those of the field tables. No store access and no allocation beyond the returned values.
#include "designer/layout_record.h"

#include <algorithm>
#include <cstring>

#include "designer/layout_fields.h"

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
  void putBytes(std::size_t at, const char* bytes, std::size_t size) {
    std::memcpy(bytes_ + at, bytes, size);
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
  // Bytes missing from short data are spaces.
  void getBytes(std::size_t at, char* into, std::size_t size) const {
    std::fill(into, into + size, ' ');
    if (at < data_.size()) std::memcpy(into, data_.data() + at, std::min(size, data_.size() - at));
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

void putField(LayoutData& data, std::size_t offset, const FieldPlace& value) {
  DataWriter w(data);
  switch (value.type) {
    case FieldType::Char:
      w.putChar(offset, *static_cast<const char*>(value.at));
      break;
    case FieldType::Byte:
      w.putByte(offset, *static_cast<const std::uint8_t*>(value.at));
      break;
    case FieldType::Short:
      w.putShort(offset, *static_cast<const std::int16_t*>(value.at));
      break;
    case FieldType::Long:
      w.putLong(offset, *static_cast<const std::int32_t*>(value.at));
      break;
    case FieldType::String:
      w.putBytes(offset, static_cast<const char*>(value.at), value.size);
      break;
  }
}

void getField(std::string_view data, std::size_t offset, const FieldPlace& value) {
  const DataReader r(data);
  switch (value.type) {
    case FieldType::Char:
      *static_cast<char*>(value.at) = r.getChar(offset);
      break;
    case FieldType::Byte:
      *static_cast<std::uint8_t*>(value.at) = r.getByte(offset);
      break;
    case FieldType::Short:
      *static_cast<std::int16_t*>(value.at) = r.getShort(offset);
      break;
    case FieldType::Long:
      *static_cast<std::int32_t*>(value.at) = r.getLong(offset);
      break;
    case FieldType::String:
      r.getBytes(offset, static_cast<char*>(value.at), value.size);
      break;
  }
}

void copyField(const FieldPlace& to, const FieldPlace& from) {
  std::memcpy(to.at, from.at, std::min(to.size, from.size));
}

EncodedLayoutRecord encodeLayoutHeader(const LayoutHeader& h) {
  EncodedLayoutRecord record{kHeaderRecord, 0, {}};
  encodeFields(kHeaderFields, h, record.THEDATA);
  return record;
}

LayoutHeader decodeLayoutHeader(std::string_view THEDATA) {
  LayoutHeader h;
  decodeFields(kHeaderFields, THEDATA, h);
  return h;
}

EncodedLayoutRecord encodeLayoutBand(const LayoutBand& b) {
  EncodedLayoutRecord record{kBandRecord, b.BANDTYPE, {}};
  encodeFields(kBandFields, b, record.THEDATA);
  return record;
}

LayoutBand decodeLayoutBand(std::uint8_t BCTYPE, std::string_view THEDATA) {
  LayoutBand b;
  b.BANDTYPE = BCTYPE;
  decodeFields(kBandFields, THEDATA, b);
  return b;
}

EncodedLayoutRecord encodeLayoutControl(const LayoutControl& c) {
  EncodedLayoutRecord record{kControlRecord, c.CONTROLTYPE, {}};
  encodeFields(kControlFields, c, record.THEDATA);
  return record;
}

LayoutControl decodeLayoutControl(std::uint8_t BCTYPE, std::string_view THEDATA) {
  LayoutControl c;
  c.CONTROLTYPE = BCTYPE;
  decodeFields(kControlFields, THEDATA, c);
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
