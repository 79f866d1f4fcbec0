// The progress window driving a job in batches. Layer: setup/; a window procedure over the window
// runtime.
#include "setup/progress_job.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "resources/progress_window.h"

namespace setup {

using ui::Event;
using ui::Prop;

bool RunWithProgress(std::string_view caption, const std::function<ProgressStep()>& batch) {
  ui::Window window(resources::progressWindow());
  window.open();
  window.setProperty(0, Prop::Text, std::string(caption));
  window.setProperty("?PROGRESS:USERSTRING", Prop::Text, "");
  window.setProperty(0, Prop::Timer, 1);  // one batch per tick, so the window answers in between
  int shown = 0;                          // the percentage shown
  bool completed = false;
  while (window.accept()) {
    if (window.event() == Event::Timer) {
      const ProgressStep step = batch();
      const int percent = int(std::clamp(std::floor(step.fraction * 100), 0.0, 100.0));
      if (percent != shown) {
        shown = percent;
        window.setProperty("?PROGRESS:THERMOMETER", Prop::Progress, percent);
        window.setProperty("?PROGRESS:PCTTEXT", Prop::Text, std::to_string(percent) + "% Completed");
      }
      if (step.done) {
        completed = true;
        window.close();
      }
    } else if (window.event() == Event::Accepted && window.field() == window.control("?PROGRESS:CANCEL")) {
      window.close();
    }
  }
  return completed;
}

}  // namespace setup
