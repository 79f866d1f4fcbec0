// The design database's record layouts, byte for byte: packed structs that are the record buffers'
// typed views (R_T->TYPENAME). Layer: frame; plain data, no store calls here.
#pragma once

#include <cstdint>

#include "platform/base/fixed_string.h"

#pragma pack(push, 1)

// Report types ("\!LTypes"), 41 bytes.
struct TypesRecord {
  std::int32_t TYPENUMBER;
  store::FixedString<32> TYPENAME;
  std::int32_t STANDARDDESIGN;  // design number of the standard design, 0 for none
  std::uint8_t NUMBEROFDETAILS;
};

// Catalogue fields ("\!AllFields"), 328 bytes.
struct FieldsRecord {
  std::int32_t FIELDNUMBER;
  store::FixedString<32> USERFIELDNAME;
  store::FixedString<32> FIELDNAME;
  std::uint8_t FIELDTYPE;  // bit set: 1 image, 2 field, 4 check box, 8 text
  std::uint8_t BAND;       // bit set: 1 page form, 2 page header, 4 page footer, 8 (or 16) detail
  store::FixedString<1> JUSTIFICATION;  // "L", "R", "C" or blank
  std::uint8_t RESIZABLE;               // 1 when a text field may grow
  store::FixedString<256> PICTURE;
};

// Fields a report type offers ("\!FonTypes"), 8 bytes.
struct FonTRecord {
  std::int32_t TYPENUMBER;
  std::int32_t FIELDNUMBER;
};

// Detail bands of a report type ("\!BonTypes"), 58 bytes.
struct BonTypesRecord {
  std::int32_t TYPENUMBER;
  std::uint8_t DETAILNUMBER;
  store::FixedString<32> DETAILNAME;
  std::uint8_t ABSOLUTE;  // the five flags are 0 or 1
  std::uint8_t PAGEBEFORE;
  std::uint8_t PAGEAFTER;
  std::uint8_t WITHPRIOR;
  std::uint8_t WITHNEXT;
  std::int32_t XPOS;  // position and size in design units
  std::int32_t YPOS;
  std::int32_t WIDTH;
  std::int32_t HEIGHT;
};

// Paper formats ("\!PaperFor"), 88 bytes.
struct PformatsRecord {
  store::FixedString<40> FORMATNAME;
  store::FixedString<20> PAPERSCALE;
  store::FixedString<20> PAPERORIENTATION;
  std::int32_t PAPERWIDTH;
  std::int32_t PAPERHEIGHT;
};

// Designs ("\!Layouts"), 40 bytes.
struct DesignRecord {
  std::int32_t DESIGNNUMBER;
  std::int32_t TYPENUMBER;  // the report type
  store::FixedString<32> DESIGNNAME;
};

// A design's content records ("\!Contents"), 510 bytes.
struct ContentRecord {
  std::int32_t DESIGNNUMBER;
  std::int32_t SEQUENCENUMBER;
  store::FixedString<1> RECORDTYPE;  // "A" header, "B" band, "C" control
  std::uint8_t BCTYPE;               // band type of a "B" record, control type of a "C" record
  store::FixedString<500> THEDATA;   // binary: stored unchanged as a 500-byte blob
};

// Standard design per report type ("\!StdDesign"), 8 bytes.
struct StdDesRecord {
  std::int32_t TYPENR;          // the report type
  std::int32_t STANDARDDESIGN;  // design number of its standard design
};

#pragma pack(pop)

static_assert(sizeof(TypesRecord) == 41);
static_assert(sizeof(FieldsRecord) == 328);
static_assert(sizeof(FonTRecord) == 8);
static_assert(sizeof(BonTypesRecord) == 58);
static_assert(sizeof(PformatsRecord) == 88);
static_assert(sizeof(DesignRecord) == 40);
static_assert(sizeof(ContentRecord) == 510);
static_assert(sizeof(StdDesRecord) == 8);
