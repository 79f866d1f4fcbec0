// Every declared window's texts fit their controls in the real font: each window opened as its
// structure declares it, each prompt, string, button, check box, radio and group caption measured.
// A window added to resources/ joins the list below; the count of declarations guards that.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "tests/support/declared_windows.h"

namespace {

using testsupport::Declared;
using testsupport::declaredWindows;

TEST(WindowTexts, EveryWindowDeclaredIsMeasured) {
  static const std::regex declaration(R"(const ui::WindowSpec& \w+Window\(\);)");
  std::size_t declared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TOLMERIN_RESOURCES_SOURCE)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    declared +=
        std::distance(std::sregex_iterator(text.begin(), text.end(), declaration), std::sregex_iterator());
  }
  EXPECT_EQ(declared, declaredWindows().size()) << "a window declared in resources/ is missing from the list";
}

TEST(WindowTexts, EveryDeclaredTextFitsItsControlInTheRealFont) {
  ui::test::TestRuntime rt;
  for (Declared declared : declaredWindows()) {
    const ui::WindowSpec& spec = declared();
    const int thread = rt.start([&spec] {
      ui::Window window(spec);
      window.open();
      while (window.accept()) {
      }
    });
    ui::Window& window = *rt.window(thread);
    for (const ui::ControlSpec& control : spec.controls) {
      const int number = control.use.empty() ? 0 : window.control(control.use);
      if (number == 0) continue;
      const std::string overflow = rt.textOverflow(thread, number);
      EXPECT_EQ(overflow, "") << spec.caption << ": " << control.use << " \"" << control.text << "\"";
    }
    rt.post(ui::Event::CloseWindow, 0, thread);
  }
}

}  // namespace
