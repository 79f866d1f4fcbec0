// The environment ctest gives every test: headless Qt and the folder of the tests' data files.
// Run outside ctest (the test program started by hand) the environment is the caller's, so the
// check is skipped there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// ctest marks the tests it starts with one of these, depending on its mode.
bool startedByCtest() {
  return std::getenv("CTEST_INTERACTIVE_DEBUG_MODE") != nullptr ||
         std::getenv("DASHBOARD_TEST_FROM_CTEST") != nullptr;
}

TEST(TestEnvironment, EveryVariableReachesTheTests) {
  if (!startedByCtest()) GTEST_SKIP() << "not started by ctest";
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(std::string(platform), "offscreen");
  const char* data = std::getenv("TOLMERIN_TEST_DATA");
  ASSERT_NE(data, nullptr) << "the second variable of the tests' environment was lost";
  EXPECT_TRUE(std::filesystem::is_directory(data)) << data;
}

}  // namespace
