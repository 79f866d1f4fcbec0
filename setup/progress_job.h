// Long work done in batches while the progress window shows how far it has got, with a Cancel
// button that stops it between two batches. Layer: setup/; a window procedure over the window
// runtime; the work itself is the caller's.
#pragma once

#include <functional>
#include <string_view>

namespace setup {

// What one batch of work leaves: whether the job has ended, and how much of it is done.
struct ProgressStep {
  bool done = false;
  double fraction = 0;  // 0 to 1; shown as a percentage
};

// Opens the progress window captioned caption and runs batch on each of its timer events until
// batch answers done; Cancel or the window's close box stops the job after the batch running.
// True when the job ran to its end, false when it was cancelled.
bool RunWithProgress(std::string_view caption, const std::function<ProgressStep()>& batch);

}  // namespace setup
