// The programs' start-up sequence: global data before the frame, the help file in force, the exit
// status, and a failed version check that ends before the frame with a failure status.
#include "frame/program_start.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <optional>

#include "frame/design_database.h"
#include "frame/font_faces.h"
#include "frame/help_pages.h"
#include "frame/tag_queues.h"

namespace {

struct SeenByFrame {
  bool ran = false;
  bool namesBlank = false;
  std::string helpFile;
  ProgramKind kind = ProgramKind::Library;
};
SeenByFrame seen;

void recordingFrame() {
  seen.ran = true;
  seen.namesBlank = Glo_R_Types_Name.isBlank() && Glo_RptDes1_Name.isBlank();
  seen.helpFile = frame::HelpFile();
  seen.kind = programKind();
  R_D->DESIGNNUMBER = 4;
  ToggleDesignTag();
  AddFontFace(32, "Arial");
}

int run(ProgramKind kind, bool (*versionCheck)()) {
  seen = {};
  Glo_R_Types_Name.assign("left over\\!LTypes");
  char name[] = "tolmerin";
  char* argv[] = {name, nullptr};
  return frame::RunProgram(1, argv, kind, recordingFrame, versionCheck);
}

bool passes() {
  return true;
}
bool fails() {
  return false;
}

TEST(ProgramStart, RunsTheFrameAfterTheGlobalDataAndFreesTheQueuesAfterIt) {
  EXPECT_EQ(run(ProgramKind::SetupProgram, passes), 0);
  EXPECT_TRUE(seen.ran);
  EXPECT_TRUE(seen.namesBlank);
  EXPECT_EQ(seen.helpFile, "TOLMERIN.HLP");
  EXPECT_EQ(seen.kind, ProgramKind::SetupProgram);
  EXPECT_TRUE(TAG::R_D->isEmpty());
  EXPECT_TRUE(FONT_Q.isEmpty());
}

TEST(ProgramStart, TheStandaloneProgramNamesItsOwnHelpFile) {
  EXPECT_EQ(run(ProgramKind::Standalone, passes), 0);
  EXPECT_EQ(seen.helpFile, "RPTDES.HLP");
}

// A program started where an application object exists (a test program running many tests in one
// process) must run on it and leave it: a second one would end with the program and take the
// process's application away from whatever runs next.
TEST(ProgramStart, RunsOnTheApplicationObjectAlreadyThereAndLeavesIt) {
  int argc = 1;
  char name[] = "program_start_test";
  char* argv[] = {name, nullptr};
  std::optional<QApplication> own;
  if (!QCoreApplication::instance()) own.emplace(argc, argv);
  QCoreApplication* before = QCoreApplication::instance();
  EXPECT_EQ(run(ProgramKind::Standalone, passes), 0);
  EXPECT_TRUE(seen.ran);
  EXPECT_EQ(QCoreApplication::instance(), before);
}

TEST(ProgramStart, AFailedVersionCheckEndsBeforeTheFrameWithAFailureStatus) {
  EXPECT_EQ(run(ProgramKind::SetupProgram, fails), frame::kExitRuntimeMismatch);
  EXPECT_FALSE(seen.ran);
}

}  // namespace
