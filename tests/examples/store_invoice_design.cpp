// Makes a pair of design databases holding the design "List" of the report type "INVOICES" that the
// example host prints (invoice_design.h). Test support for the example host's runs.
// Usage: store_invoice_design <main database> <layout database>
#include <cstdio>

#include "frame/design_database.h"
#include "frame/design_names.h"
#include "tests/examples/invoice_design.h"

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
      std::fprintf(stderr, "%s: cannot create %s\n", argv[0], table->declaration().label.c_str());
      return 1;
    }
    table->close();
  }
  const bool stored = writeStoredDesigns({exampleInvoiceDesign()});
  if (!stored) {
    std::fprintf(stderr, "%s: cannot store the design\n", argv[0]);
    return 1;
  }
  return 0;
}
