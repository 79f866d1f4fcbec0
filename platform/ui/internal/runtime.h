// The runtime's shared state: the Qt application set-up, the open windows of every logical
// thread, thread-modal disabling, and the test hooks when a test runs. Internal header of
// platform/ui; window procedures never include it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/test_hooks.h"

class QWidget;

namespace ui {
class WindowHost;
}

namespace ui::detail {

class Runtime {
 public:
  static Runtime& instance();

  // Font substitutions and other one-time set-up (a blocked window activated by the window system
  // passes the activation on to its dialog); needs a QApplication.
  void prepareApplication();

  // Open windows in opening order; the newest of a thread is its top window.
  void addWindow(WindowHost* window);
  void removeWindow(WindowHost* window);
  const std::vector<WindowHost*>& windows() const { return windows_; }
  WindowHost* topWindow(int thread) const;
  // The newest window of any thread (for tests that name no thread).
  WindowHost* newestWindow() const;
  WindowHost* frame() const;  // the open application frame, or nullptr

  // A thread-modal box or dialog disables the windows open now (but except) of the thread and of
  // the threads tied to it (ModalTie), and enables them again afterwards; blocks nest.
  std::vector<WindowHost*> blockThread(int thread, WindowHost* except = nullptr);
  void tie(int first, int second);
  void untie(int first, int second);
  void unblock(const std::vector<WindowHost*>& blocked);
  // The window among blocked that has the keyboard (the one a modal call was made from), nullptr
  // when none has; and giving it the keyboard back once the modal call's own window is gone, unless
  // the user went to another window meanwhile. Qt leaves no window active when a dialog closes.
  WindowHost* activeAmong(const std::vector<WindowHost*>& blocked) const;
  void activateAgain(WindowHost* window);
  // Has the window system keep a modal box or dialog (a top-level widget) above the program's
  // window it was asked from (an MDI child's frame), else above the newest window it blocks, else
  // the frame: a click on that window, which takes no input meanwhile, must not hide the box. A
  // box that blocks a window kept above all others is kept above all others too, and above it.
  void keepAbove(QWidget* box, WindowHost* from, const std::vector<WindowHost*>& blocked) const;
  // Moves a box about to show (a top-level widget, sized) to the middle of the program's window
  // it was asked from (a child's sub-window in the frame), kept on that window's screen; a window
  // not shown leaves the box where the toolkit puts it.
  void placeOver(QWidget* box, WindowHost* window) const;
  // A click on a child in the frame that a dialog or box of its thread blocks, while the frame
  // itself takes input: that dialog or box comes to the front with the keyboard, also when the
  // window system activates the frame for the click just after.
  void bringBlockingBoxToFront(WindowHost* blocked) const;

  // The running test's hooks; nullptr outside tests. Installing hooks enters test mode,
  // nullptr leaves it.
  TestHooks* testHooks() const { return testHooks_; }
  void setTestHooks(TestHooks* hooks);

 private:
  Runtime() = default;
  bool isTied(int first, int second) const;

  std::vector<WindowHost*> windows_;
  std::vector<std::pair<int, int>> ties_;  // threads that block together, as tied (one entry a tie)
  TestHooks* testHooks_ = nullptr;
  bool prepared_ = false;
};

// "|" in a message text is a line break.
std::string lineBreaks(std::string_view text);

}  // namespace ui::detail
