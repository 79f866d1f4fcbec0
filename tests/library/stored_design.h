// Stored designs for the host library's tests and benchmark: a report type, a design and its content
// records written through the design tables with the stored-design encoders, as the designer
// would leave them. Test support only; writes files through frame and designer, nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "designer/layout_record.h"
#include "designer/layout_record_walker.h"
#include "frame/design_database.h"

namespace testsupport {

using StoredRecord = std::variant<designer::LayoutHeader, designer::LayoutBand, designer::LayoutControl>;

struct StoredDesign {
  std::string typeName;
  std::string designName;
  std::vector<StoredRecord> records;  // in the order the designer wrote them (sequence numbers 1, 2 ...)
  // The detail numbers of the type's detail bands (R_BonTypes), added with the type; none leaves the
  // main database without that table, as in the tests that do not need it.
  std::vector<std::uint8_t> detailNumbers = {};
};

inline designer::EncodedLayoutRecord encode(const StoredRecord& record) {
  if (const auto* header = std::get_if<designer::LayoutHeader>(&record))
    return designer::encodeLayoutHeader(*header);
  if (const auto* band = std::get_if<designer::LayoutBand>(&record)) return designer::encodeLayoutBand(*band);
  return designer::encodeLayoutControl(std::get<designer::LayoutControl>(record));
}

// Writes the designs into the databases the main and layout name variables of this copy of frame
// name (creating the tables), type and design numbers from 1 in order, and closes the tables again.
// Designs of one type name share its type. Returns false at the first failed write.
inline bool writeStoredDesigns(const std::vector<StoredDesign>& designs) {
  setProgramKind(ProgramKind::SetupProgram);
  SETRPTDESFILENAMES();
  bool ok = R_Types->create() && R_Design->create() && R_Content->create() && R_Types->open() &&
            R_Design->open() && R_Content->open();
  std::int32_t nextType = 1;
  std::int32_t designNumber = 0;
  for (const StoredDesign& design : designs) {
    if (!ok) break;
    R_Types->clear();
    R_T->TYPENAME = design.typeName;
    if (!R_Types->get(R_T_TYPENAMEKEY)) {
      R_Types->clear();
      R_T->TYPENUMBER = nextType++;
      R_T->TYPENAME = design.typeName;
      R_T->NUMBEROFDETAILS = 2;
      ok = R_Types->add();
      if (!design.detailNumbers.empty() && !R_BonTypes->isOpen())
        ok = ok && R_BonTypes->create() && R_BonTypes->open();
      for (const std::uint8_t number : design.detailNumbers) {
        R_BonTypes->clear();
        R_B->TYPENUMBER = R_T->TYPENUMBER;
        R_B->DETAILNUMBER = number;
        R_B->DETAILNAME = "Detail " + std::to_string(number);
        ok = ok && R_BonTypes->add();
      }
    }
    R_Design->clear();
    R_D->DESIGNNUMBER = ++designNumber;
    R_D->TYPENUMBER = R_T->TYPENUMBER;
    R_D->DESIGNNAME = design.designName;
    ok = ok && R_Design->add();
    std::int32_t sequence = 0;
    for (const StoredRecord& record : design.records) {
      R_Content->clear();
      R_C->DESIGNNUMBER = designNumber;
      R_C->SEQUENCENUMBER = ++sequence;
      designer::putLayoutRecord(*R_C, encode(record));
      ok = ok && R_Content->add();
    }
  }
  R_Types->close();
  R_BonTypes->close();
  R_Design->close();
  R_Content->close();
  return ok;
}

// Record makers with the fields most tests set.
inline designer::LayoutHeader header(char scale, std::int32_t paperWidth, std::int32_t paperHeight) {
  designer::LayoutHeader h;
  h.PAPERSCALE = scale;
  h.paper = {paperWidth, paperHeight};
  h.detailArea = {500, 1000, 7000, 9000};
  return h;
}

inline designer::LayoutBand band(std::uint8_t type, std::uint8_t position, std::int32_t y = 0,
                                 std::int32_t height = 300) {
  designer::LayoutBand b;
  b.BANDTYPE = type;
  b.bandPosition = position;
  b.YPOS = y;
  b.HEIGHT = height;
  return b;
}

inline designer::LayoutControl control(std::uint8_t type, std::uint8_t position,
                                       const std::string& fieldName = {}, const std::string& picture = {},
                                       std::int32_t x = 0) {
  designer::LayoutControl c;
  c.CONTROLTYPE = type;
  c.bandPosition = position;
  c.FIELDNAME = fieldName;
  c.PICTURE = picture;
  c.XPOS = x;
  c.WIDTH = 1000;
  c.HEIGHT = 200;
  return c;
}

}  // namespace testsupport
