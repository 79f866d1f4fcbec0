// The shared open branch by branch: silent creation where the build may create, warnings with their
// scripted answers, the halts that end the program, and the silent key rebuild.
#include "frame/open_file_checked.h"

#include "design_fixture.h"
#include "frame/tables_in_use.h"
#include "frame/use_counts.h"
#include "platform/store/test_support.h"
#include "platform/ui/message.h"
#include "tests/support/scratch_files.h"

namespace {

using OpenFileCheckedTest = DesignFixture;

TEST_F(OpenFileCheckedTest, ATableMissingFromAnExistingFileIsCreatedSilentlyInTheSetupProgram) {
  createEmpty(R_Types);
  TablesInUse tables{R_Fields};
  EXPECT_TRUE(R_Fields->isOpen());
  EXPECT_EQ(R_Fields->records(), 0);
  EXPECT_TRUE(rt_.messages().empty());
}

TEST_F(OpenFileCheckedTest, TheStandaloneProgramCreatesTheStandardDesignTableSilently) {
  createEmpty(R_Design);
  setProgramKind(ProgramKind::Standalone);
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
  createEmpty(R_StdDes);
  setProgramKind(ProgramKind::Standalone);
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

// A table with a blank name gets a warning that names its own problem: a main database name too
// long to address its tables, or, for a table whose name no database name has set (the exchange
// tables before an exchange), that no file is named for it, never the other table's problem.
TEST_F(OpenFileCheckedTest, AWarningForABlankTableNameNamesThatTablesOwnProblem) {
  const std::string tooLong = path(std::string(250, 'x') + ".db");
  Glo_RptDes1_Name.assign(tooLong);
  SETRPTDESFILENAMES();
  const struct {
    const char* why;
    store::Table* (*table)();
    std::string named;  // in the warning's text
    bool tooLong;
  } cases[] = {
      {"its database name is too long", []() -> store::Table* { return &*R_Types; }, tooLong.substr(0, 200),
       true},
      {"no file is named for it", []() -> store::Table* { return &*E_Design; },
       "E_Design (no file is named for it)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::size_t before = rt_.messages().size();
    rt_.answerMessage(ui::Button::Ok);
    EXPECT_EQ(haltTextOf([&] { OpenFileChecked(*c.table(), 1); }), "File Creation Error!");
    ASSERT_GT(rt_.messages().size(), before);
    const std::string text = rt_.messages()[before].text;
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
    EXPECT_EQ(text.find("too long") != std::string::npos, c.tooLong) << text;
  }
}

TEST_F(OpenFileCheckedTest, ATableStillLockedAfterRecoveryEndsWithWarning30AndDiskError) {
  createEmpty(R_Types);
  ui::ThreadContext rebuildThread(2);
  onThread(rebuildThread, [&] {
    ASSERT_TRUE(R_Types->open(store::ReadWriteDenyWrite));  // a live holder: recovery must not break it
  });

  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(haltTextOf([] { OpenFileChecked(*R_Types, 1); }), "Disk Error");
  ASSERT_EQ(rt_.messages().size(), 2u);
  EXPECT_EQ(rt_.messages()[0].caption, "File Access Error");
  EXPECT_EQ(rt_.messages()[0].text, "File (" + Glo_R_Types_Name.str() +
                                        ") could not be opened.  Error: File Is Already Locked (32).");
  EXPECT_EQ(rt_.messages()[0].buttons, ui::Button::Ok);
  EXPECT_EQ(rt_.messages()[1].text, "Disk Error");

  onThread(rebuildThread, [&] {
    EXPECT_TRUE(R_Types->isOpen());
    R_Types->close();
  });
}

// A database file that this process cannot write ends the program at the shared open, with the
// store's access error in warning 30, before anyone works on what could not be saved.
TEST_F(OpenFileCheckedTest, AFileThatCannotBeWrittenEndsWithWarning30AndDiskError) {
  createEmpty(R_Types);
  if (!testsupport::makeReadOnly(path("main.db"))) GTEST_SKIP() << "the file cannot be made read-only here";
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(haltTextOf([] { OpenFileChecked(*R_Types, 1); }), "Disk Error");
  ASSERT_EQ(rt_.messages().size(), 2u);
  EXPECT_EQ(rt_.messages()[0].caption, "File Access Error");
  EXPECT_EQ(rt_.messages()[0].text,
            "File (" + Glo_R_Types_Name.str() + ") could not be opened.  Error: Access Denied (5).");
  testsupport::ScratchDir::setImmutable(path("main.db"), false);
}

// R_Types with two report types whose keys were then damaged.
class DamagedKeysTest : public OpenFileCheckedTest {
 protected:
  void SetUp() override {
    OpenFileCheckedTest::SetUp();
    createEmpty(R_Types);
    ASSERT_TRUE(R_Types->open());
    for (std::int32_t number : {2, 1}) {
      R_T->TYPENUMBER = number;
      R_T->TYPENAME = number == 1 ? "Invoices" : "Letters";
      ASSERT_TRUE(R_Types->add());
    }
    R_Types->close();
    ASSERT_TRUE(store::testing::dropOneKey(Glo_R_Types_Name.str()));
  }
  static std::string typesInNameOrder() {
    std::string out;
    R_Types->set(R_T_TYPENAMEKEY);
    while (R_Types->next())
      out += R_T->TYPENAME.str() + ";";
    return out;
  }
};

TEST_F(DamagedKeysTest, AnsweringNoToTheRebuildEndsWithInvalidKey) {
  rt_.answerMessage(ui::Button::No);
  EXPECT_EQ(haltTextOf([] { OpenFileChecked(*R_Types, 1); }), "Invalid Key!");
  ASSERT_EQ(rt_.messages().size(), 2u);
  const ui::test::AskedMessage& asked = rt_.messages()[0];
  EXPECT_EQ(asked.caption, "Invalid Key");
  EXPECT_EQ(asked.text, Glo_R_Types_Name.str() + " key file is invalid.  Do you want to rebuild the key?");
  EXPECT_EQ(asked.icon, ui::Icon::Question);
  EXPECT_EQ(asked.buttons, ui::Button::Yes | ui::Button::No);
  EXPECT_EQ(asked.defaultButton, ui::Button::Yes);
  EXPECT_FALSE(R_Types->isOpen());
}

TEST_F(DamagedKeysTest, AnsweringYesRebuildsTheKeysAndOpens) {
  rt_.answerMessage(ui::Button::Yes);
  OpenFileChecked(*R_Types, 1);
  EXPECT_TRUE(R_Types->isOpen());
  EXPECT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(typesInNameOrder(), "Invoices;Letters;");
}

TEST_F(DamagedKeysTest, RebuildFileKeysRepairsAFreeTableSilently) {
  RebuildFileKeys(*R_Types);  // the open answers 46: exactly the keys this rebuild is for
  EXPECT_FALSE(R_Types->isOpen());
  ASSERT_TRUE(R_Types->open());
  EXPECT_EQ(typesInNameOrder(), "Invoices;Letters;");
  EXPECT_TRUE(rt_.messages().empty());
}

TEST_F(OpenFileCheckedTest, ATableOfAnotherRecordLayoutEndsWithInvalidFile) {
  // The same table name written by a program whose report-type name is shorter.
  store::TableDeclaration older = R_Types_Declaration;
  older.fields[1].size = 30;
  for (std::size_t i = 2; i < older.fields.size(); ++i)
    older.fields[i].offset -= 2;
  older.recordSize -= 2;
  unsigned char buffer[64] = {};
  store::Table other(DesignSession(), older, &Glo_R_Types_Name, buffer);
  ASSERT_TRUE(other.create());
  other.close();

  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(haltTextOf([] { OpenFileChecked(*R_Types, 1); }), "Invalid File!");
  ASSERT_EQ(rt_.messages().size(), 2u);
  EXPECT_EQ(rt_.messages()[0].caption, "Invalid File");
  EXPECT_EQ(rt_.messages()[0].text, "Error: (Invalid Record Declaration (47)) accessing " +
                                        Glo_R_Types_Name.str() + ".  Press OK to end this application.");
}

TEST_F(OpenFileCheckedTest, AFileSystemErrorIsReportedWithTheSystemsTextAndCode) {
  testsupport::writeFile(path("main.db"),
                         "a text file where the main database should be, long enough to be read as a header");
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(haltTextOf([] { OpenFileChecked(*R_Types, 1); }), "Disk Error");
  ASSERT_EQ(ERRORCODE(), store::FileSystemError);
  ASSERT_FALSE(rt_.messages().empty());
  EXPECT_EQ(rt_.messages()[0].text, "File (" + Glo_R_Types_Name.str() + ") could not be opened.  Error: " +
                                        FILEERROR() + " (" + std::to_string(FILEERRORCODE()) + ").");
  EXPECT_EQ(rt_.messages()[0].text.find("File System Error"), std::string::npos);
}

TEST_F(OpenFileCheckedTest, AnOpenInstanceCountsAsOpened) {
  createEmpty(R_Types);
  ASSERT_TRUE(R_Types->open());
  OpenFileChecked(*R_Types, 0);  // 52 "File Already Open"
  EXPECT_TRUE(R_Types->isOpen());
  EXPECT_TRUE(rt_.messages().empty());
}

TEST_F(DamagedKeysTest, RebuildFileKeysLeavesDamagedKeysThatAnotherThreadHolds) {
  ui::ThreadContext designerThread(2);
  onThread(designerThread, [&] {
    ASSERT_TRUE(store::testing::markKeysBuiltWithOtherCollation(Glo_R_Types_Name.str()));
    rt_.answerMessage(ui::Button::Yes);
    OpenFileChecked(*R_Types, 1);  // the designer repairs and holds it
    ASSERT_TRUE(store::testing::markKeysBuiltWithOtherCollation(Glo_R_Types_Name.str()));
  });

  RebuildFileKeys(*R_Types);
  EXPECT_EQ(rt_.messages().size(), 1u) << "the rebuild itself says nothing";
  EXPECT_FALSE(R_Types->open());
  EXPECT_EQ(R_Types->errorCode(), store::KeysMustBeRebuilt);

  onThread(designerThread, [&] { R_Types->close(); });
}

TEST_F(OpenFileCheckedTest, RebuildSkipsATableAnotherThreadHoldsOpenForWriting) {
  createEmpty(R_Types);
  ui::ThreadContext designerThread(2);
  onThread(designerThread, [&] { ASSERT_TRUE(R_Types->open()); });

  RebuildFileKeys(*R_Types);
  EXPECT_FALSE(R_Types->isOpen());
  EXPECT_TRUE(rt_.messages().empty());

  onThread(designerThread, [&] {
    EXPECT_TRUE(R_Types->isOpen()) << "the holder keeps its table";
    R_Types->close();
  });
}

}  // namespace
