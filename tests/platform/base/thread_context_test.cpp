// Per-thread values: each logical thread sees only its own copy.
#include "platform/base/thread_context.h"

#include <gtest/gtest.h>

namespace {

ui::PerThread<int> counter;

TEST(ThreadContext, EachContextHasItsOwnValue) {
  *counter = 5;
  ui::ThreadContext other(2);
  ui::setCurrentContext(&other);
  EXPECT_EQ(ui::currentThread(), 2);
  EXPECT_EQ(*counter, 0);  // starts at 0 on a new thread
  *counter = 7;
  ui::setCurrentContext(nullptr);
  EXPECT_EQ(ui::currentThread(), 1);
  EXPECT_EQ(*counter, 5);
}

}  // namespace
