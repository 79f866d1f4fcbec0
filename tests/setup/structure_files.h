// The report-structure files kept for the setup tests under tests/data/setup. Test support only.
#pragma once

#include <cstdlib>
#include <string>

// The path of a file of tests/data/setup (the folder comes from TOLMERIN_TEST_DATA, set by ctest).
inline std::string structureTestFile(const std::string& name) {
  const char* folder = std::getenv("TOLMERIN_TEST_DATA");
  return std::string(folder ? folder : "tests/data") + "/setup/" + name;
}
