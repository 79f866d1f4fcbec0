// The field catalogue on a fresh design database: fields, report types and fields placed on types
// written directly, and the stored state read back as lines. Test support only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/tag_queues.h"
#include "tests/setup/catalogue_fixture.h"

class FieldsFixture : public CatalogueFixture {
 protected:
  void TearDown() override {
    FreeFieldTags();
    FreeFieldOnTypeTags();
    CatalogueFixture::TearDown();
  }

  struct Field {
    std::int32_t number;
    const char* name;
    const char* userName;
    std::uint8_t kinds = 2;  // data field
    std::uint8_t bands = 8;  // detail
    const char* justification = "D";
    std::uint8_t resizable = 0;
    const char* picture = "";
  };
  static void addField(const Field& f) {
    add(R_Fields, [&](FieldsRecord& r) {
      r.FIELDNUMBER = f.number;
      r.FIELDNAME = f.name;
      r.USERFIELDNAME = f.userName;
      r.FIELDTYPE = f.kinds;
      r.BAND = f.bands;
      r.JUSTIFICATION = f.justification;
      r.RESIZABLE = f.resizable;
      r.PICTURE = f.picture;
    });
  }
  static void addType(std::int32_t number, const char* name) {
    add(R_Types, [&](TypesRecord& r) {
      r.TYPENUMBER = number;
      r.TYPENAME = name;
    });
  }
  static void addLink(std::int32_t type, std::int32_t field) {
    add(R_FonT, [&](FonTRecord& r) {
      r.TYPENUMBER = type;
      r.FIELDNUMBER = field;
    });
  }

  // The stored fields by number: "number|name|user name|kinds|bands|justification|resizable|picture".
  static std::vector<std::string> fields() {
    return lines(R_Fields, R_F_FIELDNUMBERKEY, [] {
      return std::to_string(R_F->FIELDNUMBER) + "|" + R_F->FIELDNAME.str() + "|" + R_F->USERFIELDNAME.str() +
             "|" + std::to_string(R_F->FIELDTYPE) + "|" + std::to_string(R_F->BAND) + "|" +
             R_F->JUSTIFICATION.str() + "|" + std::to_string(R_F->RESIZABLE) + "|" + R_F->PICTURE.str();
    });
  }
  // The stored fields on types, by type then field: "type/field".
  static std::vector<std::string> links() {
    return lines(R_FonT, R_O_TYPEKEY,
                 [] { return std::to_string(R_O->TYPENUMBER) + "/" + std::to_string(R_O->FIELDNUMBER); });
  }
};
