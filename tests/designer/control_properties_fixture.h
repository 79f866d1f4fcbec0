// A design database with a small catalogue for the control properties tests: report type 1 with
// fields of every kind in several bands, report type 2 without fields. Test helper of tests/designer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "designer/control_properties.h"
#include "frame/designer_texts.h"
#include "tests/frame/design_fixture.h"

namespace designer::test {

class ControlPropertiesFixture : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    frame::DesignerTexts.load(path("no-translation-file.ini"));
  }

  // Creates the main database's tables with the catalogue and leaves R_Types, R_Fields and R_FonT
  // open on this thread, the R_Types buffer on report type 1.
  void openCatalogue() {
    for (store::Table* table :
         std::initializer_list<store::Table*>{&R_Types.get(), &R_Fields.get(), &R_FonT.get()}) {
      ASSERT_TRUE(table->create()) << table->name();
      ASSERT_TRUE(table->open()) << table->name();
    }
    addType(1, "Invoice");
    addType(2, "Empty");
    // number, user name, field name, field type bits, band bits, justification, resizable, picture
    addField(1, "Customer", "CUS:NAME", 2, 8, "R", 0, "@S30");
    addField(2, "Amount", "AMOUNT", 2, 8 | 2, "R", 0, "@N12.2");
    addField(3, "Logo", "LOGO", 1, 2, " ", 0, "");
    addField(4, "Notes", "NOTES", 8, 16, "L", 1, "");
    addField(5, "Paid", "PAID", 4, 8, "C", 0, "Paid");
    addField(6, "Zeta", "ZETA", 2, 1, "L", 0, "@S5");
    addField(7, "Discount", "DISCOUNT", 2 | 8, 16, "R", 0, "@N6.2");
    for (std::int32_t field : {1, 2, 3, 4, 5, 6, 7, 99})  // 99 is no field of the catalogue
      offer(1, field);
    R_Types->clear();
    R_T->TYPENUMBER = 1;
  }

  // Glo_ControlProperties for a control of that type in a band of that kind, 500 x 200 at (100, 50).
  static void exchangeFor(std::uint8_t controlType, std::uint8_t bandBit) {
    Glo_ControlProperties = ControlProperties{};
    Glo_ControlProperties.controlType = controlType;
    Glo_ControlProperties.bandBit = bandBit;
    Glo_ControlProperties.x = 100;
    Glo_ControlProperties.y = 50;
    Glo_ControlProperties.width = 500;
    Glo_ControlProperties.height = 200;
  }

 private:
  static void addType(std::int32_t number, const char* name) {
    R_Types->clear();
    R_T->TYPENUMBER = number;
    R_T->TYPENAME = name;
    ASSERT_TRUE(R_Types->add()) << ERRORCODE();
  }
  static void addField(std::int32_t number, const char* userName, const char* fieldName, std::uint8_t type,
                       std::uint8_t band, const char* justification, std::uint8_t resizable,
                       const char* picture) {
    R_Fields->clear();
    R_F->FIELDNUMBER = number;
    R_F->USERFIELDNAME = userName;
    R_F->FIELDNAME = fieldName;
    R_F->FIELDTYPE = type;
    R_F->BAND = band;
    R_F->JUSTIFICATION = justification;
    R_F->RESIZABLE = resizable;
    R_F->PICTURE = picture;
    ASSERT_TRUE(R_Fields->add()) << ERRORCODE();
  }
  static void offer(std::int32_t type, std::int32_t field) {
    R_FonT->clear();
    R_O->TYPENUMBER = type;
    R_O->FIELDNUMBER = field;
    ASSERT_TRUE(R_FonT->add()) << ERRORCODE();
  }
};

}  // namespace designer::test
