// The example host's pair of design databases: the report type "INVOICES" offering the fields
// CUSTOMER and AMOUNT, its design "List" (a page header with a title, the page number and the column
// headings, and detail band 1 of CUSTOMER and AMOUNT, stored by detail number as the designer saves
// it), and the paper formats Letter and A4. Letter paper with half-inch margins; each column wide
// enough for the widest value its picture gives. Test support only.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/library/stored_design.h"

namespace testsupport {

// A catalogue field of the example, and the column of the detail band that shows it under its
// heading: left edge and width within the detail area, wide enough for the widest value.
struct ExampleField {
  std::int32_t number;
  const char* userName;  // shown in the designer, and the column's heading
  const char* hostName;  // the host's variable
  const char* picture;
  char justification;
  std::int32_t x, width;
};
inline constexpr ExampleField kExampleFields[] = {
    {1, "Customer", "CUSTOMER", "@S30", 'L', 0, 3500},
    {2, "Amount", "AMOUNT", "@N12.2", 'R', 4000, 1500},
};

inline StoredDesign exampleInvoiceDesign() {
  using namespace designer;
  // Letter paper, its detail area half an inch in from the sides, the page header above it.
  LayoutHeader page = header('1', 8500, 11000);
  page.BCTYPE = kDetailNumberedHeader;
  page.detailArea = {500, 1500, 7500, 9000};
  // The report's font, regular: a report without a style prints bold, while the designer shows its
  // texts in the regular weight.
  page.FONTNAME = "Arial";
  page.FONTSTYLE = 400;
  page.FONTSIZE = 10;
  LayoutBand pageHeader = band(PageHeaderBand, kPageHeaderPosition, 500, 900);
  pageHeader.XPOS = 500;
  pageHeader.WIDTH = 7500;
  auto placed = [](LayoutControl c, std::int32_t y, std::int32_t width, char justification) {
    c.YPOS = y;
    c.WIDTH = width;
    c.JUSTIFICATION = justification;
    return c;
  };
  // The host prints a title of its own at the header's top left; the design's title goes below it.
  std::vector<StoredRecord> records = {
      page,
      pageHeader,
      band(DetailBand, kFirstDetailPosition, 0, 250),
      placed(control(StringControl, kPageHeaderPosition, {}, "Invoice list", 0), 300, 3000, 'L'),
      placed(control(FieldControl, kPageHeaderPosition, "Pagenumber", "@N3", 6500), 0, 1000, 'R'),
  };
  for (const ExampleField& f : kExampleFields) {
    records.push_back(placed(control(StringControl, kPageHeaderPosition, {}, f.userName, f.x), 650, f.width,
                             f.justification));
    LayoutControl shown = placed(control(FieldControl, kFirstDetailPosition, f.hostName, f.picture, f.x), 0,
                                 f.width, f.justification);
    shown.USERFIELDNAME = f.userName;
    records.push_back(shown);
  }
  return {"INVOICES", "List", records, {1}};
}

// Writes the example's pair into the databases the main and layout name variables name: the
// design above with its report type, the fields on that type, the paper formats, and the other
// tables the designer opens, empty. False at the first failure.
inline bool writeExampleInvoicePair() {
  SETRPTDESFILENAMES();
  for (store::Table* table :
       std::initializer_list<store::Table*>{&*R_Pformats, &*R_FonT, &*R_Fields, &*R_BonTypes, &*R_StdDes}) {
    if (!table->create()) return false;
    table->close();
  }
  if (!writeStoredDesigns({exampleInvoiceDesign()})) return false;  // the type gets number 1
  bool ok = R_Fields->open() && R_FonT->open() && R_Pformats->open();
  for (const ExampleField& f : kExampleFields) {
    R_Fields->clear();
    R_F->FIELDNUMBER = f.number;
    R_F->USERFIELDNAME = f.userName;
    R_F->FIELDNAME = f.hostName;
    R_F->FIELDTYPE = 2;  // shown as a field
    R_F->BAND = 8;       // in a detail band
    R_F->JUSTIFICATION = std::string(1, f.justification);
    R_F->PICTURE = f.picture;
    R_FonT->clear();
    R_O->TYPENUMBER = 1;
    R_O->FIELDNUMBER = f.number;
    ok = ok && R_Fields->add() && R_FonT->add();
  }
  // Paper formats as the paper-format form stores them.
  const struct {
    const char* name;
    const char* scale;
    std::int32_t width, height;
  } papers[] = {{"Letter", "1/1000 inch", 8500, 11000}, {"A4", "Milimeter", 210, 297}};
  for (const auto& p : papers) {
    R_Pformats->clear();
    R_P->FORMATNAME = p.name;
    R_P->PAPERSCALE = p.scale;
    R_P->PAPERORIENTATION = "Portrait";
    R_P->PAPERWIDTH = p.width;
    R_P->PAPERHEIGHT = p.height;
    ok = ok && R_Pformats->add();
  }
  R_Fields->close();
  R_FonT->close();
  R_Pformats->close();
  return ok;
}

}  // namespace testsupport
