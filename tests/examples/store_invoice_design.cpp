// Makes a pair of design databases holding the design "List" of the report type "INVOICES" that the
// example host prints: a page header with a title and the page number, and a detail band of
// CUSTOMER and AMOUNT. Test support for the example host's runs.
// Usage: store_invoice_design <main database> <layout database>
#include <cstdio>

#include "frame/design_database.h"
#include "frame/design_names.h"
#include "tests/library/stored_design.h"

using namespace testsupport;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <main database> <layout database>\n", argv[0]);
    return 2;
  }
  setProgramKind(ProgramKind::SetupProgram);
  Glo_RptDes1_Name.assign(argv[1]);
  Glo_Layoutfile_Name.assign(argv[2]);
  SETRPTDESFILENAMES();
  // The tables the designer opens besides those of the design, made empty.
  for (store::Table* table :
       std::initializer_list<store::Table*>{&*R_Pformats, &*R_FonT, &*R_Fields, &*R_BonTypes, &*R_StdDes}) {
    if (!table->create()) {
      std::fprintf(stderr, "%s: cannot create %s\n", argv[0], table->declaration().label);
      return 1;
    }
    table->close();
  }
  designer::LayoutHeader page = header('1', 8500, 11000);
  page.detailArea = {500, 1500, 7500, 8500};
  designer::LayoutControl amount = control(6, 4, "Amount", "@N12.2", 4000);
  amount.JUSTIFICATION = 'R';
  const bool stored = writeStoredDesigns(
      {{"INVOICES",
        "List",
        {page, band(5, 2, 500, 600), band(7, 4, 0, 250), control(5, 2, {}, "Invoice list", 0),
         control(6, 2, "Pagenumber", "@N3", 6000), control(6, 4, "Customer", "@S30", 0), amount}}});
  if (!stored) {
    std::fprintf(stderr, "%s: cannot store the design\n", argv[0]);
    return 1;
  }
  return 0;
}
