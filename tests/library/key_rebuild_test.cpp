// The library's windowless key rebuild: every free design table rebuilt, and the three tables a
// host's report holds open on the same thread passed over without a message.
#include "library/key_rebuild.h"

#include <gtest/gtest.h>

#include "frame/design_database.h"
#include "platform/store/errors.h"
#include "platform/store/test_support.h"
#include "tests/library/report_building_fixture.h"

namespace {

using namespace testsupport;

class KeyRebuildTest : public ReportBuildingTest {
 protected:
  // Every design table, in the rebuild's order.
  static std::vector<store::Table*> tables() {
    return {&*R_BonTypes, &*R_Fields, &*R_FonT, &*R_Pformats, &*R_Types, &*R_Design, &*R_StdDes, &*R_Content};
  }
  // The tables a report holds between its start and its end, and the five others.
  static std::vector<store::Table*> reportTables() { return {&*R_Types, &*R_Design, &*R_Content}; }
  static std::vector<store::Table*> otherTables() {
    return {&*R_BonTypes, &*R_Fields, &*R_FonT, &*R_Pformats, &*R_StdDes};
  }
  // Whether the table opens now: only when its keys were rebuilt.
  static bool opens(store::Table& table) {
    const bool opened = table.open();
    table.close();
    return opened;
  }
  // The five tables the report does not use, made empty; the report's own come from its design.
  void createTheOtherTables() {
    setProgramKind(ProgramKind::SetupProgram);
    SETRPTDESFILENAMES();
    for (store::Table* table : otherTables()) {
      ASSERT_TRUE(table->create()) << table->declaration().label;
      table->close();
    }
  }
  void markEveryTable() {
    for (store::Table* table : tables())
      ASSERT_TRUE(store::testing::markKeysBuiltWithOtherCollation(table->name()))
          << table->declaration().label;
  }
};

TEST_F(KeyRebuildTest, EveryFreeTableIsRebuiltSilently) {
  createTheOtherTables();
  ASSERT_TRUE(writeStoredDesigns({{"INVOICE", "Standard", {header('M', 210, 297)}}}));
  markEveryTable();
  Glo_R_Types_Name.assign("");  // the rebuild builds the names itself
  setProgramKind(ProgramKind::Library);

  library::RebuildKeys();
  EXPECT_EQ(Glo_R_Types_Name.str(), Glo_RptDes1_Name.str() + "\\!LTypes");
  for (store::Table* table : tables()) {
    EXPECT_FALSE(table->isOpen()) << table->declaration().label;
    EXPECT_TRUE(opens(*table)) << table->declaration().label;
  }
  EXPECT_TRUE(rt_.messages().empty());
}

TEST_F(KeyRebuildTest, TheTablesAReportHoldsOnThisThreadArePassedOver) {
  createTheOtherTables();
  start({header('M', 210, 297)});  // holds R_Types, R_Design and R_Content
  markEveryTable();

  library::RebuildKeys();
  EXPECT_TRUE(rt_.messages().empty());
  for (store::Table* table : reportTables())
    EXPECT_TRUE(table->isOpen()) << table->declaration().label << ": the report keeps its tables";
  library::RDREPORTEND();

  for (store::Table* table : otherTables())
    EXPECT_TRUE(opens(*table)) << table->declaration().label;
  for (store::Table* table : reportTables()) {
    EXPECT_FALSE(table->open()) << table->declaration().label;
    EXPECT_EQ(table->errorCode(), store::KeysMustBeRebuilt) << table->declaration().label;
  }
}

}  // namespace
