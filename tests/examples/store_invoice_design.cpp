// Makes a pair of design databases holding the design "List" of the report type "INVOICES" that the
// example host prints (invoice_design.h). Test support for the example host's runs.
// Usage: store_invoice_design <main database> <layout database>
#include <cstdio>

#include "frame/design_database.h"
#include "frame/design_names.h"
#include "tests/examples/invoice_design.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <main database> <layout database>\n", argv[0]);
    return 2;
  }
  setProgramKind(ProgramKind::SetupProgram);
  Glo_RptDes1_Name.assign(argv[1]);
  Glo_Layoutfile_Name.assign(argv[2]);
  if (!testsupport::writeExampleInvoicePair()) {
    std::fprintf(stderr, "%s: cannot store the example's pair: error %d\n", argv[0], ERRORCODE());
    return 1;
  }
  return 0;
}
