// The runtime's shared state: the Qt application set-up, the open windows of every logical
// thread, thread-modal disabling, and the test script when test mode is on. Internal header of
// platform/ui; window procedures never include it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/test_runtime.h"

class QWidget;

namespace ui {
class WindowHost;
}

namespace ui::detail {

// What a test has scripted and what the program asked.
struct TestScript {
  bool realDialogs = false;  // show message boxes, menus and dialogs as Qt windows instead
  std::deque<int> messageAnswers;
  std::deque<int> popupAnswers;
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<std::optional<FontChoice>> fontAnswers;
  std::deque<std::optional<long>> colorAnswers;
  std::vector<test::AskedMessage> messages;
  std::vector<test::AskedPopup> popups;
  std::vector<test::AskedDialog> dialogs;
  int pendingMessages = 0;
  int pendingPopups = 0;
  int pendingDialogs = 0;
};

class Runtime {
 public:
  static Runtime& instance();

  // Font substitutions and other one-time set-up; needs a QApplication.
  void prepareApplication();

  // Open windows in opening order; the newest of a thread is its top window.
  void addWindow(WindowHost* window);
  void removeWindow(WindowHost* window);
  const std::vector<WindowHost*>& windows() const { return windows_; }
  WindowHost* topWindow(int thread) const;
  // The newest window of any thread (for tests that name no thread).
  WindowHost* newestWindow() const;
  WindowHost* frame() const;  // the open application frame, or nullptr

  // A thread-modal box or dialog disables the thread's windows open now (but except) and
  // enables them again afterwards; blocks nest.
  std::vector<WindowHost*> blockThread(int thread, WindowHost* except = nullptr);
  void unblock(const std::vector<WindowHost*>& blocked);

  TestScript* script() { return script_ ? &*script_ : nullptr; }
  void setTestMode(bool on);

 private:
  Runtime() = default;
  std::vector<WindowHost*> windows_;
  std::optional<TestScript> script_;
  bool prepared_ = false;
};

// "|" in a message text is a line break.
std::string lineBreaks(std::string_view text);

}  // namespace ui::detail
