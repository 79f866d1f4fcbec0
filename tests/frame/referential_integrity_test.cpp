// Deleting and changing catalogue records with their dependents in one transaction over both
// database files: what each cascade reaches, what it leaves, and the failures that roll it all
// back (a held record, a duplicate, another station's lock, a change by another station, a commit).
#include "frame/referential_integrity.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "design_fixture.h"
#include "frame/saved_error.h"
#include "frame/tables_in_use.h"
#include "platform/ui/message.h"
#include "tests/frame/other_station.h"
#include "tests/support/scratch_files.h"

namespace {

class IntegrityTest : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    createTables();
  }
  // Every catalogue table made empty.
  static void createTables() {
    for (store::Table* table :
         std::initializer_list<store::Table*>{&*R_Types, &*R_Fields, &*R_FonT, &*R_BonTypes, &*R_Pformats,
                                              &*R_Design, &*R_Content, &*R_StdDes}) {
      ASSERT_TRUE(table->create()) << table->declaration().label;
      table->close();
    }
  }

  // Writes one record through a table held for the call.
  template <class T, class Fill>
  static void add(const ui::PerThread<T>& table, Fill fill) {
    TablesInUse held{table};
    table->clear();
    fill(table->record());
    ASSERT_TRUE(table->add()) << table->declaration().label << ": " << ERRORCODE();
  }
  static void addType(std::int32_t number, const char* name) {
    add(R_Types, [&](TypesRecord& r) {
      r.TYPENUMBER = number;
      r.TYPENAME.assign(name);
    });
  }
  static void addBand(std::int32_t type, std::uint8_t detail) {
    add(R_BonTypes, [&](BonTypesRecord& r) {
      r.TYPENUMBER = type;
      r.DETAILNUMBER = detail;
      r.DETAILNAME.assign("Band " + std::to_string(detail));
    });
  }
  // A design with its header, band and control records.
  static void addDesign(std::int32_t number, std::int32_t type, const std::string& name) {
    add(R_Design, [&](DesignRecord& r) {
      r.DESIGNNUMBER = number;
      r.TYPENUMBER = type;
      r.DESIGNNAME.assign(name);
    });
    for (std::int32_t sequence = 1; sequence <= 3; ++sequence)
      add(R_Content, [&](ContentRecord& r) {
        r.DESIGNNUMBER = number;
        r.SEQUENCENUMBER = sequence;
        r.RECORDTYPE.assign(std::string(1, "ABC"[sequence - 1]));
      });
  }
  static void addLink(std::int32_t type, std::int32_t field) {
    add(R_FonT, [&](FonTRecord& r) {
      r.TYPENUMBER = type;
      r.FIELDNUMBER = field;
    });
  }
  static void addStandardDesign(std::int32_t type, std::int32_t design) {
    add(R_StdDes, [&](StdDesRecord& r) {
      r.TYPENR = type;
      r.STANDARDDESIGN = design;
    });
  }
  static void addField(std::int32_t number, const char* name) {
    add(R_Fields, [&](FieldsRecord& r) {
      r.FIELDNUMBER = number;
      r.USERFIELDNAME.assign(name);
      r.FIELDNAME.assign(name);
    });
  }

  // A report type with two bands, two designs, three field links and its standard design.
  static void addTypeWithChildren(std::int32_t type, const char* name, std::int32_t firstDesign) {
    addType(type, name);
    addBand(type, 1);
    addBand(type, 2);
    addDesign(firstDesign, type, "Standard");
    addDesign(firstDesign + 1, type, "Wide");
    for (std::int32_t field : {1, 2, 3})
      addLink(type, field);
    addStandardDesign(type, firstDesign);
  }

  // Every table's records in storage order, one line per record: what a cascade may change.
  static std::vector<std::string> everything() {
    TablesInUse held{R_Types, R_Fields, R_FonT, R_BonTypes, R_Pformats, R_Design, R_Content, R_StdDes};
    std::vector<std::string> lines;
    auto walk = [&](store::Table& table, auto line) {
      table.set();
      while (table.next())
        lines.push_back(table.declaration().label + " " + line());
    };
    walk(*R_Types, [] { return std::to_string(R_T->TYPENUMBER) + " " + R_T->TYPENAME.str(); });
    walk(*R_Fields, [] { return std::to_string(R_F->FIELDNUMBER); });
    walk(*R_FonT, [] { return std::to_string(R_O->TYPENUMBER) + "/" + std::to_string(R_O->FIELDNUMBER); });
    walk(*R_BonTypes,
         [] { return std::to_string(R_B->TYPENUMBER) + "/" + std::to_string(R_B->DETAILNUMBER); });
    walk(*R_Pformats, [] { return R_P->FORMATNAME.str(); });
    walk(*R_Design,
         [] { return std::to_string(R_D->DESIGNNUMBER) + " of " + std::to_string(R_D->TYPENUMBER); });
    walk(*R_Content,
         [] { return std::to_string(R_C->DESIGNNUMBER) + "/" + std::to_string(R_C->SEQUENCENUMBER); });
    walk(*R_StdDes, [] { return std::to_string(R_S->TYPENR) + ":" + std::to_string(R_S->STANDARDDESIGN); });
    return lines;
  }
  // The lines of one table's label.
  static std::vector<std::string> linesOf(const std::vector<std::string>& all, const std::string& label) {
    std::vector<std::string> lines;
    for (const std::string& line : all)
      if (line.rfind(label + " ", 0) == 0) lines.push_back(line.substr(label.size() + 1));
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  // Loads a report type into the buffer as the form does before a change or delete.
  static void loadType(std::int32_t number) {
    R_Types->clear();
    R_T->TYPENUMBER = number;
    ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
    SaveTypeLinkValue();
  }

  // Runs a delete or update procedure on the type loaded and its number changed to 8, as its form
  // would, with R_Types held for the call.
  static std::int32_t onTypeRenumbered(std::int32_t number, std::int32_t (*procedure)()) {
    TablesInUse parent{R_Types};
    loadType(number);
    R_T->TYPENUMBER = 8;
    return procedure();
  }

  // Loads it as a browse button does: re-read with change watching, so that a write fails with 89
  // when another station changed the record meanwhile.
  static void loadWatched(std::int32_t number) {
    loadType(number);
    R_Types->watch();
    ASSERT_TRUE(R_Types->reget(R_T_TYPENUMBERKEY, R_Types->position(R_T_TYPENUMBERKEY)));
  }

  // The child tables are closed again, whatever way the procedure left.
  static void expectChildTablesReleased() {
    for (store::Table* table :
         std::initializer_list<store::Table*>{&*R_BonTypes, &*R_Content, &*R_Design, &*R_FonT, &*R_StdDes})
      EXPECT_FALSE(table->isOpen()) << table->declaration().label;
    EXPECT_EQ(*Glo_R_Design_UseCount, 0);
  }

  // Another station (a logical thread's own instance of the table, closed with its context) holds
  // the record that key finds once keyValues has put the key's values into the cleared buffer.
  template <class T, class KeyValues>
  static void holdOn(ui::ThreadContext& station, const ui::PerThread<T>& table, const store::Key& key,
                     KeyValues keyValues) {
    onThread(station, [&] {
      ASSERT_TRUE(table->open());
      table->clear();
      keyValues();
      ASSERT_TRUE(table->hold());
      ASSERT_TRUE(table->get(key));
    });
  }

  const ui::test::AskedMessage& lastMessage() const { return rt_.messages().back(); }
};

TEST_F(IntegrityTest, DeletingATypeWithoutChildrenDeletesJustTheType) {
  addType(4, "Bare");
  addTypeWithChildren(6, "Other", 60);
  const std::vector<std::string> before = everything();
  {
    TablesInUse parent{R_Types};
    loadType(4);
    EXPECT_EQ(DeleteReportTypeCascade(), IntegrityDone);
  }
  std::vector<std::string> expected = before;
  std::erase(expected, "R_Types 4 Bare");
  EXPECT_EQ(everything(), expected);
  EXPECT_TRUE(rt_.messages().empty());
  expectChildTablesReleased();
}

TEST_F(IntegrityTest, DeletingATypeDeletesItsBandsDesignsContentLinksAndStandardDesign) {
  addTypeWithChildren(5, "Invoices", 50);
  addTypeWithChildren(6, "Orders", 60);
  {
    TablesInUse parent{R_Types};
    loadType(5);
    EXPECT_EQ(DeleteReportTypeCascade(), IntegrityDone);
  }
  const std::vector<std::string> after = everything();
  EXPECT_EQ(linesOf(after, "R_Types"), (std::vector<std::string>{"6 Orders"}));
  EXPECT_EQ(linesOf(after, "R_BonTypes"), (std::vector<std::string>{"6/1", "6/2"}));
  EXPECT_EQ(linesOf(after, "R_Design"), (std::vector<std::string>{"60 of 6", "61 of 6"}));
  EXPECT_EQ(linesOf(after, "R_Content"),
            (std::vector<std::string>{"60/1", "60/2", "60/3", "61/1", "61/2", "61/3"}));
  EXPECT_EQ(linesOf(after, "R_FonT"), (std::vector<std::string>{"6/1", "6/2", "6/3"}));
  EXPECT_EQ(linesOf(after, "R_StdDes"), (std::vector<std::string>{"6:60"}));
  EXPECT_TRUE(rt_.messages().empty());
  expectChildTablesReleased();
}

// Another station holds a content record of the third design: its delete fails after the first two
// designs and their content are gone, and the rollback brings them back.
TEST_F(IntegrityTest, AFailureOnTheThirdDesignsContentRollsBackTheFirstTwoDesigns) {
  addType(5, "Invoices");
  addDesign(51, 5, "A");
  addDesign(52, 5, "B");
  addDesign(53, 5, "C");
  const std::vector<std::string> before = everything();

  ui::ThreadContext otherStation(2);
  holdOn(otherStation, R_Content, R_C_DESIGNNUMBERSEQ, [] {
    R_C->DESIGNNUMBER = 53;
    R_C->SEQUENCENUMBER = 2;
  });
  rt_.answerMessage(ui::Button::Ok);
  {
    TablesInUse parent{R_Types};
    loadType(5);
    EXPECT_EQ(DeleteReportTypeCascade(), IntegrityFailed);
  }
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(lastMessage().caption, "Delete Operation Error");
  EXPECT_EQ(lastMessage().text, "An error (" + std::string(store::errorText(store::RecordHeld)) +
                                    " (43)) was experienced when attempting to delete a record from the file "
                                    "R_Content.");
  EXPECT_EQ(everything(), before);
  expectChildTablesReleased();
}

// Another station holds a band of the type: a write to it would fail, so the change of the name
// alone succeeding shows that no child record was touched.
TEST_F(IntegrityTest, ChangingOnlyATypesNameWritesTheTypeAndNoChild) {
  addTypeWithChildren(5, "Invoices", 50);
  const std::vector<std::string> before = everything();
  ui::ThreadContext otherStation(2);
  holdOn(otherStation, R_BonTypes, R_B_TYPENUMBERKEY, [] {
    R_B->TYPENUMBER = 5;
    R_B->DETAILNUMBER = 1;
  });
  {
    TablesInUse parent{R_Types};
    loadType(5);
    R_T->TYPENAME.assign("Sales invoices");
    EXPECT_EQ(UpdateReportTypeCascade(1), IntegrityDone);
  }
  std::vector<std::string> expected = before;
  std::replace(expected.begin(), expected.end(), std::string("R_Types 5 Invoices"),
               std::string("R_Types 5 Sales invoices"));
  EXPECT_EQ(everything(), expected);
  EXPECT_TRUE(rt_.messages().empty());
  expectChildTablesReleased();
}

// Up or down in the key, every child that held the old number gets the new one exactly once
// (many field links, so that the walk goes on after each write); content records keep theirs.
TEST_F(IntegrityTest, RenumberingATypeMovesItsChildrenButNotTheContentRecords) {
  for (std::int32_t newNumber : {7, 3}) {
    SCOPED_TRACE(newNumber);
    createTables();
    addTypeWithChildren(5, "Invoices", 50);
    for (std::int32_t field = 10; field < 40; ++field)
      addLink(5, field);
    addTypeWithChildren(6, "Orders", 60);
    const std::vector<std::string> before = everything();
    {
      TablesInUse parent{R_Types};
      loadType(5);
      R_T->TYPENUMBER = newNumber;
      EXPECT_EQ(UpdateReportTypeCascade(1), IntegrityDone);
    }
    const std::vector<std::string> after = everything();
    for (const char* label : {"R_BonTypes", "R_FonT", "R_Design", "R_StdDes"}) {
      std::vector<std::string> expected;
      for (std::string line : linesOf(before, label)) {
        if (line.starts_with("5/") || line.starts_with("5:")) line.replace(0, 1, std::to_string(newNumber));
        if (line.ends_with(" of 5")) line.back() = static_cast<char>('0' + newNumber);
        expected.push_back(line);
      }
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(linesOf(after, label), expected) << label;
    }
    EXPECT_EQ(linesOf(after, "R_Content"), linesOf(before, "R_Content"));
    EXPECT_EQ(linesOf(after, "R_Types"),
              linesOf({"R_Types " + std::to_string(newNumber) + " Invoices", "R_Types 6 Orders"}, "R_Types"));
    EXPECT_TRUE(rt_.messages().empty());
    expectChildTablesReleased();
  }
}

// A band left behind under number 7 refuses the renumbered type's band 7/1: the write fails, and
// the type with every child already moved goes back to 5.
TEST_F(IntegrityTest, AFailedChildWriteRollsTheRenumberingBack) {
  addTypeWithChildren(5, "Invoices", 50);
  addBand(7, 1);
  const std::vector<std::string> before = everything();
  rt_.answerMessage(ui::Button::Ok);
  {
    TablesInUse parent{R_Types};
    loadType(5);
    R_T->TYPENUMBER = 7;
    EXPECT_EQ(UpdateReportTypeCascade(1), IntegrityFailed);
  }
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(lastMessage().caption, "Update Operation Error");
  EXPECT_EQ(
      lastMessage().text,
      "An error (Creates Duplicate Key (40)) was experienced when attempting to update a record from the "
      "file.  Probable Cause: R_BonTypes.");
  EXPECT_EQ(everything(), before);
  expectChildTablesReleased();
}

TEST_F(IntegrityTest, AFieldTakesItsLinksAlongWhenDeletedOrRenumbered) {
  addType(5, "Invoices");
  addField(1, "Customer");
  addField(2, "Amount");
  for (std::int32_t type : {5, 6, 7}) {
    addLink(type, 1);
    addLink(type, 2);
  }
  {
    TablesInUse parent{R_Fields};
    R_F->FIELDNUMBER = 1;
    ASSERT_TRUE(R_Fields->get(R_F_FIELDNUMBERKEY));
    SaveFieldLinkValue();
    R_F->FIELDNUMBER = 9;
    EXPECT_EQ(UpdateFieldCascade(1), IntegrityDone);
    EXPECT_EQ(linesOf(everything(), "R_FonT"),
              (std::vector<std::string>{"5/2", "5/9", "6/2", "6/9", "7/2", "7/9"}));

    R_F->FIELDNUMBER = 2;
    ASSERT_TRUE(R_Fields->get(R_F_FIELDNUMBERKEY));
    EXPECT_EQ(DeleteFieldCascade(), IntegrityDone);
  }
  const std::vector<std::string> after = everything();
  EXPECT_EQ(linesOf(after, "R_Fields"), (std::vector<std::string>{"9"}));
  EXPECT_EQ(linesOf(after, "R_FonT"), (std::vector<std::string>{"5/9", "6/9", "7/9"}));
  EXPECT_TRUE(rt_.messages().empty());
  EXPECT_FALSE(R_FonT->isOpen());
}

TEST_F(IntegrityTest, PaperFormatsAndBandsAreWrittenAndDeletedAlone) {
  add(R_Pformats, [](PformatsRecord& r) { r.FORMATNAME.assign("A4"); });
  add(R_Pformats, [](PformatsRecord& r) { r.FORMATNAME.assign("Letter"); });
  addBand(5, 1);
  addBand(5, 2);
  {
    TablesInUse held{R_Pformats, R_BonTypes};
    R_P->FORMATNAME.assign("A4");
    ASSERT_TRUE(R_Pformats->get(R_P_FORMATKEY));
    R_P->PAPERWIDTH = 8268;
    EXPECT_EQ(UpdatePaperFormatChecked(1), IntegrityDone);
    R_P->FORMATNAME.assign("Letter");
    ASSERT_TRUE(R_Pformats->get(R_P_FORMATKEY));
    EXPECT_EQ(DeletePaperFormatChecked(), IntegrityDone);

    R_B->TYPENUMBER = 5;
    R_B->DETAILNUMBER = 2;
    ASSERT_TRUE(R_BonTypes->get(R_B_TYPENUMBERKEY));
    R_B->DETAILNUMBER = 3;
    EXPECT_EQ(UpdateBandRecord(1), IntegrityDone);
    R_B->DETAILNUMBER = 1;
    ASSERT_TRUE(R_BonTypes->get(R_B_TYPENUMBERKEY));
    EXPECT_EQ(DeleteBandRecord(), IntegrityDone);

    R_P->FORMATNAME.assign("A4");
    ASSERT_TRUE(R_Pformats->get(R_P_FORMATKEY));
    EXPECT_EQ(R_P->PAPERWIDTH, 8268);
  }
  const std::vector<std::string> after = everything();
  EXPECT_EQ(linesOf(after, "R_Pformats"), (std::vector<std::string>{"A4"}));
  EXPECT_EQ(linesOf(after, "R_BonTypes"), (std::vector<std::string>{"5/3"}));
  EXPECT_TRUE(rt_.messages().empty());
}

// Another process holds the main database inside its own transaction: neither a delete nor a change
// can begin within the 2 seconds, each says so with warning 34, and nothing changes.
TEST_F(IntegrityTest, ATransactionThatCannotBeginWithinTwoSecondsChangesNothing) {
  addTypeWithChildren(5, "Invoices", 50);
  const std::vector<std::string> before = everything();
  ChildProcess otherStation(HoldingTheTypesInATransaction());
  ASSERT_TRUE(otherStation.waitUntilReady());

  const struct {
    const char* what;
    std::int32_t (*procedure)();
  } cases[] = {
      {"Delete", [] { return DeleteReportTypeCascade(); }},
      {"Update", [] { return UpdateReportTypeCascade(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rt_.answerMessage(ui::Button::Ok);
    EXPECT_EQ(onTypeRenumbered(5, c.procedure), IntegrityFailed);
    EXPECT_EQ(lastMessage().caption, "Transaction Framing Error");
    EXPECT_EQ(lastMessage().text, "Error: (File Is Already Locked (32)) attempting to frame the " +
                                      std::string(c.what == std::string("Delete") ? "delete" : "update") +
                                      " transaction on R_Types.  " + c.what + " transaction cancelled.");
    expectChildTablesReleased();
  }
  otherStation.goOn();
  EXPECT_EQ(otherStation.join(), 0);
  EXPECT_EQ(everything(), before);
}

// Another station changed the type since the form read it: warning 38 (or none when the caller asks
// for none), result 2, the other station's record in the buffer and nothing written.
TEST_F(IntegrityTest, ARecordChangedByAnotherStationComesBackWithItsValues) {
  for (std::int32_t showWarning : {1, 0}) {
    SCOPED_TRACE(showWarning);
    createTables();
    addTypeWithChildren(5, "Invoices", 50);
    TablesInUse parent{R_Types};
    loadWatched(5);
    ui::ThreadContext otherStation(2);
    onThread(otherStation, [] {
      TablesInUse held{R_Types};
      R_T->TYPENUMBER = 5;
      ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
      R_T->TYPENAME.assign("Theirs");
      ASSERT_TRUE(R_Types->put());
    });
    R_T->TYPENAME.assign("Mine");
    R_T->TYPENUMBER = 8;
    const std::size_t messagesBefore = rt_.messages().size();
    if (showWarning) rt_.answerMessage(ui::Button::Ok);
    EXPECT_EQ(UpdateReportTypeCascade(showWarning), IntegrityChangedElsewhere);
    EXPECT_EQ(R_T->TYPENAME.str(), "Theirs");
    EXPECT_EQ(R_T->TYPENUMBER, 5);
    ASSERT_EQ(rt_.messages().size(), messagesBefore + (showWarning ? 1 : 0));
    if (showWarning) {
      EXPECT_EQ(lastMessage().caption, "Record Was Not Updated");
    }
    EXPECT_EQ(Glo_SavedErrorCode, 0) << "no saved error is left for a later warning";
    EXPECT_EQ(linesOf(everything(), "R_BonTypes"), (std::vector<std::string>{"5/1", "5/2"}));

    // The record is watched again: saving now writes over the other station's values.
    R_T->TYPENAME.assign("Mine");
    EXPECT_EQ(UpdateReportTypeCascade(1), IntegrityDone);
    EXPECT_EQ(linesOf(everything(), "R_Types"), (std::vector<std::string>{"5 Mine"}));
  }
}

// The session's first file lies in a folder that then may not be written: a transaction over both
// design files commits through a journal beside that first file, so the COMMIT itself fails. The
// checked commit reports it (17 for a delete, 15 for an update), rolls back and answers 1.
TEST_F(IntegrityTest, ACommitThatFailsIsReportedAndRolledBack) {
  addTypeWithChildren(5, "Invoices", 50);
  const std::vector<std::string> before = everything();
  testsupport::ScratchDir firstFolder;
  Glo_I_Types_Name.assign(firstFolder.file("update.db") + "\\!LTypes");
  ASSERT_TRUE(I_Types->create());
  ASSERT_TRUE(I_Types->open());
  if (!testsupport::ScratchDir::setImmutable(firstFolder.path(), true))
    GTEST_SKIP() << "the folder cannot be made immutable here";

  const struct {
    const char* what;
    std::int32_t (*procedure)();
    const char* caption;
    const char* textAfterE;
  } cases[] = {
      {"Delete", [] { return DeleteReportTypeCascade(); }, "Delete Operation Error",
       ") was experienced when attempting to delete a record from the file R_Types."},
      {"Update", [] { return UpdateReportTypeCascade(1); }, "Update Operation Error",
       ") was experienced when attempting to update a record from the file.  Probable Cause: R_Types."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rt_.answerMessage(ui::Button::Ok);
    EXPECT_EQ(onTypeRenumbered(5, c.procedure), IntegrityFailed);
    ASSERT_FALSE(rt_.messages().empty());
    EXPECT_EQ(lastMessage().caption, c.caption);
    // E is the commit's own file-system error (the store's 90 with SQLite's or the system's
    // detail), not what the rollback after it met.
    EXPECT_THAT(lastMessage().text, testing::StartsWith("An error ("));
    EXPECT_THAT(lastMessage().text, testing::EndsWith(c.textAfterE));
    EXPECT_THAT(lastMessage().text, testing::Not(testing::HasSubstr("rollback")));
    expectChildTablesReleased();
  }
  testsupport::ScratchDir::setImmutable(firstFolder.path(), false);
  I_Types->close();
  EXPECT_EQ(everything(), before);
}

// Another station renumbered the type (and moved its bands) after this one read it: the failed
// write reads the record again with its new number, so the next save carries the children from
// that number, not from the one first loaded, and none is left behind.
TEST_F(IntegrityTest, AfterAnotherStationRenumberedTheTypeTheNextSaveCarriesItsChildren) {
  addTypeWithChildren(5, "Invoices", 50);
  TablesInUse parent{R_Types};
  loadWatched(5);
  ui::ThreadContext otherStation(2);
  onThread(otherStation, [] {
    TablesInUse held{R_Types};
    loadType(5);
    R_T->TYPENUMBER = 6;
    EXPECT_EQ(UpdateReportTypeCascade(1), IntegrityDone);
  });
  R_T->TYPENUMBER = 8;
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(UpdateReportTypeCascade(1), IntegrityChangedElsewhere);
  EXPECT_EQ(R_T->TYPENUMBER, 6);
  R_T->TYPENUMBER = 8;
  EXPECT_EQ(UpdateReportTypeCascade(1), IntegrityDone);
  const std::vector<std::string> after = everything();
  EXPECT_EQ(linesOf(after, "R_BonTypes"), (std::vector<std::string>{"8/1", "8/2"}));
  EXPECT_EQ(linesOf(after, "R_StdDes"), (std::vector<std::string>{"8:50"}));
  EXPECT_EQ(linesOf(after, "R_Design"), (std::vector<std::string>{"50 of 8", "51 of 8"}));
}

}  // namespace
