// The use-count protocol: tables opened by count on entry and closed in the same order on exit,
// nested holders on one thread, and separate counts per logical thread.
#include "frame/tables_in_use.h"

#include "design_fixture.h"
#include "frame/use_counts.h"

namespace {

using TablesInUseTest = DesignFixture;

TEST_F(TablesInUseTest, ANestedHolderNeitherOpensNorClosesWhatItsCallerHolds) {
  createEmpty(R_Types);
  createEmpty(R_Design);
  {
    TablesInUse outer{R_Types};
    EXPECT_TRUE(R_Types->isOpen());
    EXPECT_EQ(*Glo_R_Types_UseCount, 1);
    {
      TablesInUse inner{R_Design, R_Types};
      EXPECT_EQ(*Glo_R_Types_UseCount, 2);
      EXPECT_EQ(*Glo_R_Design_UseCount, 1);
      EXPECT_TRUE(R_Design->isOpen());
    }
    EXPECT_EQ(*Glo_R_Types_UseCount, 1);
    EXPECT_TRUE(R_Types->isOpen()) << "the last holder on this thread has not left yet";
    EXPECT_EQ(*Glo_R_Design_UseCount, 0);
    EXPECT_FALSE(R_Design->isOpen());
  }
  EXPECT_EQ(*Glo_R_Types_UseCount, 0);
  EXPECT_FALSE(R_Types->isOpen());
  EXPECT_TRUE(rt_.messages().empty());
}

TEST_F(TablesInUseTest, AnotherLogicalThreadOpensAndCountsItsOwnInstance) {
  createEmpty(R_Types);
  TablesInUse here{R_Types};

  ui::ThreadContext browseThread(2);
  onThread(browseThread, [&] {
    EXPECT_EQ(*Glo_R_Types_UseCount, 0);
    EXPECT_FALSE(R_Types->isOpen());
    {
      TablesInUse there{R_Types};
      EXPECT_TRUE(R_Types->isOpen());
      EXPECT_EQ(*Glo_R_Types_UseCount, 1);
    }
    EXPECT_FALSE(R_Types->isOpen());
  });

  EXPECT_TRUE(R_Types->isOpen());
  EXPECT_EQ(*Glo_R_Types_UseCount, 1);
}

// Holds tables through the protocol, as a window procedure does, and checks that each is open and
// counted once while held, closed and uncounted afterwards.
template <class... T>
void holdAndRelease(const T&... tables) {
  const auto expectHeld = [](const store::Table& table, bool held) {
    EXPECT_EQ(table.isOpen(), held) << table.name();
    EXPECT_EQ(*frame::UseCountOf(table), held ? 1 : 0) << table.name();
  };
  {
    TablesInUse inUse{tables...};
    (expectHeld(*tables, true), ...);
  }
  (expectHeld(*tables, false), ...);
}

TEST_F(TablesInUseTest, EveryProceduresTableListIsOneLine) {
  Glo_E_Design_Name.assign(path("exchange.db") + "\\!Designs");
  Glo_E_Content_Name.assign(path("exchange.db") + "\\!Contents");
  // One line per procedure, in the order each procedure opens its tables.
  holdAndRelease(R_BonTypes, R_Content, R_Design, R_Fields, R_FonT, R_Pformats, R_Types);  // designer window
  holdAndRelease(R_BonTypes, R_Content, R_Design, R_Fields, R_FonT, R_StdDes, R_Types);    // structure import
  holdAndRelease(R_BonTypes, R_Content, R_Design, R_FonT, R_StdDes);  // report-type delete and update
  holdAndRelease(R_FonT);                                             // field delete and update
  holdAndRelease(E_Content, E_Design, R_Content, R_Design, R_Types);  // import designs
  holdAndRelease(R_Content, R_Design, R_Types);                       // export designs
  holdAndRelease(R_Design, R_StdDes, R_Types);                        // open and save design dialog
  holdAndRelease(R_StdDes, R_Types);                                  // update merge
  holdAndRelease(R_Fields, R_FonT, R_Types);  // control properties, tool window, fields on a type
  holdAndRelease(R_BonTypes, R_Types);        // report-type form
  holdAndRelease(R_Types);                    // report types browse, select report type, text printing
  holdAndRelease(R_Fields);                   // fields browse and field form
  holdAndRelease(R_BonTypes);                 // band form
  holdAndRelease(R_Pformats);                 // paper formats, report properties dialog
  EXPECT_TRUE(rt_.messages().empty()) << "the setup program creates every missing table silently";
}

TEST_F(TablesInUseTest, TheUpdateTablesHaveNoUseCount) {
  EXPECT_THROW(frame::UseCountOf(*I_Types), std::invalid_argument);
  EXPECT_NO_THROW(frame::UseCountOf(*E_Content));
}

struct CreateCase {
  ProgramKind kind;
  frame::CreateMissing rule;
  std::uint8_t rTypes;    // create argument for R_Types
  std::uint8_t rStdDes;   // for R_StdDes
  std::uint8_t eContent;  // for E_Content
};

TEST_F(TablesInUseTest, CreateArgumentFollowsTheBuild) {
  using frame::CreateMissing;
  const CreateCase cases[] = {
      {ProgramKind::SetupProgram, CreateMissing::ByBuild, 1, 1, 1},
      {ProgramKind::Standalone, CreateMissing::ByBuild, 0, 1, 1},
      {ProgramKind::Library, CreateMissing::ByBuild, 0, 1, 1},
      {ProgramKind::Library, CreateMissing::Always, 1, 1, 1},
  };
  for (const CreateCase& c : cases) {
    setProgramKind(c.kind);
    EXPECT_EQ(frame::CreateArgument(*R_Types, c.rule), c.rTypes);
    EXPECT_EQ(frame::CreateArgument(*R_StdDes, c.rule), c.rStdDes);
    EXPECT_EQ(frame::CreateArgument(*E_Content, c.rule), c.eContent);
  }
}

}  // namespace
