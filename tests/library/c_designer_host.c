/* A C host linked against libqosimex.so, with no Qt application of its own, that names its databases
 * and asks for the designer once, then ends with status 0 when the call has returned.
 * Usage: qosimex_c_designer_host <main database> <layout database> */
#include <stdio.h>

#include "library/qosimex.h"
#include "tests/library/c_host_names.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s <main database> <layout database>\n", argv[0]);
    return 2;
  }
  setName(Glo_RptDes1_Name, argv[1]);
  setName(Glo_Layoutfile_Name, argv[2]);
  THEREPORTDESIGNER();
  return 0;
}
