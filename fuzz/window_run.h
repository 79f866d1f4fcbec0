// Runs a window procedure of the program in test mode for a fuzz target: its logical thread is
// driven until it ends, every message box answered OK. A halt (ui::Halted: the program would have
// ended) traps, and so does a thread that does not end in time. Fuzz support only.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "fuzz/damaged_file.h"
#include "platform/ui/message.h"
#include "platform/ui/test_runtime.h"

namespace fuzzing {

// For LLVMFuzzerInitialize: Qt offscreen (the targets run where no display is) with its application
// made for the run, and the target's files made in a scratch folder by makeFiles; aborts when they
// cannot be made.
inline void PrepareWindowFuzzing(bool (*makeFiles)(const std::string& folder)) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ui::test::TestRuntime rt;  // makes Qt's application, which stays
  if (!makeFiles(MakeScratchFolder())) std::abort();
}

// Runs what (a call into the runtime that may let the procedure run), trapping on a halt.
inline void WithoutHalt(const std::function<void()>& what) {
  try {
    what();
  } catch (const ui::Halted&) {
    __builtin_trap();
  }
}

// Lets the runtime run, answering message boxes with OK, until done(); traps on a halt, and when
// done() has not come after `seconds`.
inline void RunUntil(ui::test::TestRuntime& rt, const std::function<bool()>& done, double seconds = 5) {
  const auto start = std::chrono::steady_clock::now();
  WithoutHalt([&] {
    rt.runUntilIdle();
    while (!done()) {
      if (rt.isMessagePending()) {
        rt.answerMessage(ui::Button::Ok);
        continue;
      }
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) __builtin_trap();
      ::usleep(1000);
      rt.runUntilIdle();
    }
  });
}

}  // namespace fuzzing
