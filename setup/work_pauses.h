// Long work done inside one event of a window procedure: now and then the work waits for a tick of
// its window's timer, so that the window is drawn and the program's other windows answer meanwhile.
// Layer: setup/; over the window runtime.
#pragma once

#include <chrono>

namespace ui {
class Window;
}

namespace setup {

// Lives as long as the work; the window must have no timer of its own meanwhile. The window's own
// input during the work is not taken: a request to close it is kept and posted again when the work
// ends, anything else is dropped.
class WorkPauses {
 public:
  explicit WorkPauses(ui::Window& window);
  ~WorkPauses();
  WorkPauses(const WorkPauses&) = delete;
  WorkPauses& operator=(const WorkPauses&) = delete;

  // Pauses when the work has gone on for a while since the last pause; cheap otherwise.
  void maybePause();
  // Waits for the next tick of the timer, the window answering meanwhile.
  void pause();
  // The window was asked to close during a pause (it closes when the work ends).
  bool closeRequested() const { return closeRequested_; }

 private:
  using Clock = std::chrono::steady_clock;

  ui::Window& window_;
  Clock::time_point lastPause_;
  bool closeRequested_ = false;
};

}  // namespace setup
