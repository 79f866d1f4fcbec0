// Pauses in long work for the window's timer. Layer: setup/; over the window runtime.
#include "setup/work_pauses.h"

#include "platform/ui/events.h"
#include "platform/ui/window.h"

namespace setup {

namespace {

using ui::Event;
using ui::Prop;

// How long the work goes on between two pauses.
constexpr std::chrono::milliseconds kWorkBetweenPauses{40};

}  // namespace

WorkPauses::WorkPauses(ui::Window& window) : window_(window), lastPause_(Clock::now()) {
  window_.setProperty(0, Prop::Timer, 1);
}

WorkPauses::~WorkPauses() {
  window_.setProperty(0, Prop::Timer, 0);
  if (closeRequested_) window_.post(Event::CloseWindow);
}

void WorkPauses::maybePause() {
  if (Clock::now() - lastPause_ >= kWorkBetweenPauses) pause();
}

void WorkPauses::pause() {
  while (window_.accept()) {
    const int event = window_.event();
    if (event == Event::CloseWindow || event == Event::CloseDown) {
      closeRequested_ = true;
      window_.consume();
    }
    if (event == Event::Timer) break;
  }
  lastPause_ = Clock::now();
}

}  // namespace setup
