/* Setting a library name variable from a C host: the names are 255 plain bytes padded with spaces.
 * Test support for the C hosts only. */
#ifndef TESTS_LIBRARY_C_HOST_NAMES_H
#define TESTS_LIBRARY_C_HOST_NAMES_H

#include <string.h>

static void setName(char* variable, const char* value) {
  size_t length = strlen(value);
  if (length > 255) length = 255;
  memset(variable, ' ', 255);
  memcpy(variable, value, length);
}

#endif
