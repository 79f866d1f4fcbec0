// Encoders and decoders of the header, band and control content records of a stored design, by the
// field tables. Layer: designer/ (layout storage); no store access and no allocation beyond the
// returned values.
#include "designer/layout_record.h"

#include "designer/layout_fields.h"

namespace designer {

// BCTYPE comes from the header itself, as no field of kHeaderFields holds it; the fields then fill
// THEDATA at their offsets.
EncodedLayoutRecord encodeLayoutHeader(const LayoutHeader& h) {
  EncodedLayoutRecord record{kHeaderRecord, h.BCTYPE, {}};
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

// BANDTYPE has no field in THEDATA, so it is set from R_C:BCTYPE, and decoding cannot overwrite
// it.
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
    case kHeaderRecord: {
      LayoutHeader h = decodeLayoutHeader(THEDATA);
      // decodeLayoutHeader leaves BCTYPE at kPlaceNumberedHeader; taking R_C:BCTYPE here tells
      // readers how band positions count detail bands.
      h.BCTYPE = BCTYPE;
      return h;
    }
    case kBandRecord:
      return decodeLayoutBand(BCTYPE, THEDATA);
    case kControlRecord:
      return decodeLayoutControl(BCTYPE, THEDATA);
    default:
      // Record types match by exact character, so 'a' lands here; the bytes are kept whole so the
      // record can be written back as it was.
      return UnknownLayoutRecord{RECORDTYPE, BCTYPE, std::string(THEDATA)};
  }
}

std::string graveFirstPictureComma(std::string_view picture) {
  std::string stored(picture);
  // Only the first comma changes: "a,b,c" becomes "a`b,c"; a picture with no comma comes back
  // unchanged.
  if (const auto comma = stored.find(','); comma != std::string::npos) stored[comma] = '`';
  return stored;
}

}  // namespace designer
