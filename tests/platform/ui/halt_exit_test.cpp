// Outside test mode a halt ends the program with a non-zero status after its box.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/ui/message.h"

namespace {

TEST(HaltOutsideTestMode, EndsTheProgramWithAFailureStatus) {
  // Without an application there is no box to show; the halt text goes to the error output.
  if (qApp) GTEST_SKIP() << "needs a process of its own, without an application (ctest runs it so)";
  EXPECT_EXIT(ui::halt("File Creation Error"), ::testing::ExitedWithCode(1), "Halt: File Creation Error");
}

}  // namespace
