// The runtime's one opening for tests: while a test has hooks installed, message boxes, pop-up
// menus and dialogs are answered by them instead of a person, and halt() throws. Internal to
// platform/ui; the test library (test_runtime.cpp) implements it, so the program holds no script.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/popup_items.h"

namespace ui::detail {

class TestHooks {
 public:
  virtual ~TestHooks() = default;

  // False while the test has the real boxes and dialogs shown (halt() still throws).
  virtual bool answersDialogs() const = 0;

  // Each waits on the calling logical thread for the test's answer, as the shown box would.
  virtual int message(std::string_view text, std::string_view caption, std::string_view icon, int buttons,
                      int defaultButton) = 0;
  virtual int popup(std::string_view items, const std::vector<PopupEntry>& entries) = 0;
  // nullopt: cancelled.
  virtual std::optional<std::string> file(std::string_view caption, std::string_view filter) = 0;
  virtual std::optional<FontChoice> font(std::string_view caption) = 0;
  virtual std::optional<long> color(std::string_view caption) = 0;
  virtual std::optional<PrintChoice> print(std::string_view caption, int pageCount) = 0;

  // halt() was called with text; it throws Halted next.
  virtual void halting(std::string_view text) = 0;
};

}  // namespace ui::detail
