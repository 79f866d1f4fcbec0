// The shared open branch by branch: silent creation where the build may create, warnings with their
// scripted answers, the halts that end the program, and the silent key rebuild.
#include "frame/open_file_checked.h"

#include "design_fixture.h"
#include "frame/tables_in_use.h"
#include "platform/ui/message.h"

namespace {

using OpenFileCheckedTest = DesignFixture;

// Runs what and answers the halt text it ended with ("" when it returned).
template <class F>
std::string haltTextOf(F&& what) {
  try {
    what();
  } catch (const ui::Halted& halted) {
    return halted.text();
  }
  return "";
}

TEST_F(OpenFileCheckedTest, ATableMissingFromAnExistingFileIsCreatedSilentlyInTheSetupProgram) {
  createEmpty(R_Types);
  TablesInUse tables{R_Fields};
  EXPECT_TRUE(R_Fields->isOpen());
  EXPECT_EQ(R_Fields->records(), 0);
  EXPECT_TRUE(rt_.messages().empty());
}

TEST_F(OpenFileCheckedTest, TheStandaloneProgramCreatesTheStandardDesignTableSilently) {
  setProgramKind(ProgramKind::Standalone);
  createEmpty(R_Design);
  TablesInUse tables{R_StdDes};
  EXPECT_TRUE(R_StdDes->isOpen());
  EXPECT_TRUE(rt_.messages().empty());
}

struct MissingCase {
  const char* why;
  frame::CreateMissing rule;
  const char* error;  // E in the warning
};

TEST_F(OpenFileCheckedTest, ATableTheBuildMayNotCreateEndsWithWarning4) {
  const MissingCase cases[] = {
      {"create 0: the missing table is reported", frame::CreateMissing::ByBuild, "File Not Found (2)"},
      {"create 1: the refused creation is reported", frame::CreateMissing::Always,
       "No Create Attribute (54)"},
  };
  setProgramKind(ProgramKind::Standalone);
  createEmpty(R_StdDes);
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.why);
    const std::size_t before = rt_.messages().size();
    rt_.answerMessage(ui::Button::Ok);  // the halt box that follows needs no answer
    EXPECT_EQ(haltTextOf([&] { TablesInUse tables({R_StdDes, R_Design}, c.rule); }), "File Creation Error!");
    ASSERT_EQ(rt_.messages().size(), before + 2);
    const ui::test::AskedMessage& warning = rt_.messages()[before];
    EXPECT_EQ(warning.caption, "File Creation Error");
    EXPECT_EQ(warning.text, "Error: (" + std::string(c.error) + ") creating " + Glo_R_Design_Name.str() +
                                ".  Press OK to end this application.");
    EXPECT_EQ(warning.icon, ui::Icon::Exclamation);
    EXPECT_EQ(rt_.messages()[before + 1].caption, "Halt");
    EXPECT_EQ(rt_.messages()[before + 1].text, "File Creation Error!");
    EXPECT_FALSE(R_Design->isOpen());
    // The scope never counted as opened, so it closed nothing it had opened before the halt.
    EXPECT_TRUE(R_StdDes->isOpen());
    R_StdDes->close();
    *Glo_R_StdDes_UseCount = 0;
  }
}

TEST_F(OpenFileCheckedTest, ATableStillLockedAfterRecoveryEndsWithWarning30AndDiskError) {
  createEmpty(R_Types);
  ui::ThreadContext rebuildThread(2);
  ui::setCurrentContext(&rebuildThread);
  ASSERT_TRUE(R_Types->open(store::ReadWriteDenyWrite));  // a live holder: recovery must not break it
  ui::setCurrentContext(nullptr);

  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(haltTextOf([] { OpenFileChecked(*R_Types, 1); }), "Disk Error");
  ASSERT_EQ(rt_.messages().size(), 2u);
  EXPECT_EQ(rt_.messages()[0].caption, "File Access Error");
  EXPECT_EQ(rt_.messages()[0].text, "File (" + Glo_R_Types_Name.str() +
                                        ") could not be opened.  Error: File Is Already Locked (32).");
  EXPECT_EQ(rt_.messages()[0].buttons, ui::Button::Ok);
  EXPECT_EQ(rt_.messages()[1].text, "Disk Error");

  ui::setCurrentContext(&rebuildThread);
  EXPECT_TRUE(R_Types->isOpen());
  R_Types->close();
  ui::setCurrentContext(nullptr);
}

TEST_F(OpenFileCheckedTest, AnOpenInstanceCountsAsOpened) {
  createEmpty(R_Types);
  ASSERT_TRUE(R_Types->open());
  OpenFileChecked(*R_Types, 0);  // 52 "File Already Open"
  EXPECT_TRUE(R_Types->isOpen());
  EXPECT_TRUE(rt_.messages().empty());
}

TEST_F(OpenFileCheckedTest, RebuildSkipsATableAnotherThreadHoldsOpenForWriting) {
  createEmpty(R_Types);
  ui::ThreadContext designerThread(2);
  ui::setCurrentContext(&designerThread);
  ASSERT_TRUE(R_Types->open());
  ui::setCurrentContext(nullptr);

  RebuildFileKeys(*R_Types);
  EXPECT_FALSE(R_Types->isOpen());
  EXPECT_TRUE(rt_.messages().empty());

  ui::setCurrentContext(&designerThread);
  EXPECT_TRUE(R_Types->isOpen()) << "the holder keeps its table";
  R_Types->close();
  ui::setCurrentContext(nullptr);
}

}  // namespace
