// The design "List" of the report type "INVOICES" that the example host prints: a page header with a
// title and the page number, and detail band 1 of CUSTOMER and AMOUNT, stored by detail number as
// the designer saves it, its type holding that detail band. Test support only.
#pragma once

#include "tests/library/stored_design.h"

namespace testsupport {

inline StoredDesign exampleInvoiceDesign() {
  designer::LayoutHeader page = header('1', 8500, 11000);
  page.BCTYPE = designer::kDetailNumberedHeader;
  page.detailArea = {500, 1500, 7500, 8500};
  // The host prints a title of its own at the header's top left; the design's title goes below it.
  designer::LayoutControl title = control(5, 2, {}, "Invoice list", 0);
  title.YPOS = 300;
  designer::LayoutControl amount = control(6, 4, "Amount", "@N12.2", 4000);
  amount.JUSTIFICATION = 'R';
  return {"INVOICES",
          "List",
          {page, band(5, 2, 500, 600), band(7, 4, 0, 250), title, control(6, 2, "Pagenumber", "@N3", 6000),
           control(6, 4, "Customer", "@S30", 0), amount},
          {1}};
}

}  // namespace testsupport
