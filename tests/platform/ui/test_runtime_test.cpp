// The test runtime's own set-up: its filter of Qt's messages stays one link in the chain of
// handlers however often a test program's application object is made again.
#include "platform/ui/test_runtime.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string>* keptWarnings = nullptr;
void keepWarning(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (keptWarnings) keptWarnings->push_back(text.toStdString());
}

// Tests that make an application object of their own end it with them, and the next test runtime
// makes a new one; a warning afterwards must still come out, once (it used to loop for ever).
TEST(TestRuntimeSetUp, AWarningAfterTheApplicationWasMadeAgainComesOutOnce) {
  { ui::test::TestRuntime first; }
  std::vector<std::string> warnings;
  keptWarnings = &warnings;
  QtMessageHandler previous = qInstallMessageHandler(keepWarning);
  for (int again = 0; again < 2; ++again) {
    delete qApp;
    ui::test::TestRuntime rt;
  }
  qWarning("after the application was made again");
  qInstallMessageHandler(previous);
  keptWarnings = nullptr;
  // Qt's own warnings on making an application come along too.
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "after the application was made again"), 1);
}

}  // namespace
