// The report-structure files kept for the setup tests under tests/data/setup. Test support only.
#pragma once

#include <string>

// The path of a file of tests/data/setup.
inline std::string structureTestFile(const std::string& name) {
  return std::string(TOLMERIN_SETUP_TEST_DATA) + "/" + name;
}
