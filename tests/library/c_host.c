/* A C host of libqosimex.so, linked against it: the header compiles as C, the names are blank after
 * loading and built by SETRPTDESFILENAMES, and a zero call of RDREADTOREPORT changes nothing.
 * Exits 0 when all holds, else prints what did not. */
#include <stdio.h>
#include <string.h>

#include "library/qosimex.h"

static int failures = 0;

static void expectName(const char* what, const char* name, const char* expected) {
  char text[256];
  size_t length = 255;
  memcpy(text, name, 255);
  while (length > 0 && text[length - 1] == ' ')
    --length;
  text[length] = '\0';
  if (strcmp(text, expected) != 0) {
    printf("%s: \"%s\", expected \"%s\"\n", what, text, expected);
    ++failures;
  }
}

int main(void) {
  char fieldName[16];
  int32_t counter = 0;
  expectName("Glo_R_Design_Name after loading", Glo_R_Design_Name, "");
  memset(Glo_Layoutfile_Name, ' ', sizeof Glo_Layoutfile_Name);
  memcpy(Glo_Layoutfile_Name, "/data/layout.db", 15);
  SETRPTDESFILENAMES();
  expectName("Glo_R_Design_Name", Glo_R_Design_Name, "/data/layout.db\\!Layouts");
  expectName("Glo_R_StdDes_Name", Glo_R_StdDes_Name, "/data/layout.db\\!StdDesign");

  memset(fieldName, 'X', sizeof fieldName);
  if (RDREADTOREPORT(NULL, QOSIMEX_PAGE_SET_UP, 0, 0, &counter, fieldName, sizeof fieldName) != 0 ||
      counter != 0 || fieldName[0] != 'X') {
    printf("a call without a report changed something\n");
    ++failures;
  }
  RDREPORTEND(); /* unpaired: nothing to release */
  return failures == 0 ? 0 : 1;
}
