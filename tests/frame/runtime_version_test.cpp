// The start-up's version check over version texts, and against the libraries this test runs with.
#include "frame/runtime_version.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

// One running version text, whether the check must accept it against a build for 6.4, and the
// reason printed beside a mismatch.
struct VersionCase {
  const char* running;
  bool compatible;
  const char* why;
};

// For example, "6.3.9" keeps major 6 but its minor 3 is below 4, so it fails, and "6" fails for
// lacking any minor.
TEST(RuntimeVersion, SameMajorAndAtLeastTheBuiltMinorPasses) {
  const VersionCase cases[] = {
      {"6.4.2", true, "the very version built for"},
      {"6.4", true, "no patch number"},
      {"6.7.0", true, "a newer minor keeps what 6.4 offers"},
      {"6.3.9", false, "an older minor lacks what the build uses"},
      {"5.15.2", false, "another major"},
      {"7.0.0", false, "another major"},
      {"6", false, "no minor"},
      {"", false, "nothing"},
      {"six.four", false, "not numbers"},
  };
  for (const VersionCase& c : cases)
    EXPECT_EQ(IsRuntimeVersionCompatible(c.running, 6, 4), c.compatible) << c.running << ": " << c.why;
}

TEST(RuntimeVersion, TheLibrariesThisTestRunsWithPass) {
  // Passes only while the libraries this test runs with meet the start-up check.
  EXPECT_TRUE(CheckRuntimeVersion());
}

}  // namespace
}  // namespace frame
