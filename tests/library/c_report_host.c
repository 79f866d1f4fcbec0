/* A C host linked against libqosimex.so that builds nothing but starts and ends a report, as the
 * smallest host with no Qt application of its own does: the library makes its application, and the
 * host must still end with its status and its buffered output intact.
 * Usage: qosimex_c_report_host <main database> <layout database> <report type> <design> */
#include <stdio.h>
#include <string.h>

#include "library/qosimex.h"
#include "tests/library/c_host_names.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: %s <main database> <layout database> <report type> <design>\n", argv[0]);
    return 2;
  }
  setName(Glo_RptDes1_Name, argv[1]);
  setName(Glo_Layoutfile_Name, argv[2]);
  RDREPORTSTART(argv[3], strlen(argv[3]), argv[4], strlen(argv[4]));
  RDREPORTEND();
  printf("report started and ended\n"); /* stays in the buffer until exit flushes it */
  return 0;
}
