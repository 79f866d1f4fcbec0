// Designs written to an exchange file and read back into another layout database: new file and
// append, the refusals of the file's keys, a design that cannot be written whole, and the round trip
// compared record by record.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <string>
#include <tuple>
#include <vector>

#include "designer/designer_object.h"
#include "designer/layout_record_walker.h"
#include "platform/store/test_support.h"
#include "setup/design_import.h"
#include "setup/exchange_file.h"
#include "tests/designer/fake_canvas.h"
#include "tests/platform/store/child_process.h"
#include "tests/setup/exchange_fixture.h"
#include "tests/support/scratch_files.h"

namespace {

using Outcome = setup::DesignImport::Outcome;

// In a child process: lets go of the tables the test's process holds (a connection is not taken
// across a fork) and opens the layout tables anew, as a station of its own.
void WritingOnItsOwn() {
  for (store::Table* table : AllDesignTables())
    table->close();
  R_Design->open();
  R_Content->open();
}

class ExchangeFile : public ExchangeFixture {
 protected:
  // The exchange file's content records of a design, as contentRows gives them.
  std::vector<std::string> exchangedContent(std::int32_t design) {
    EXPECT_TRUE(E_Content->open(store::ReadOnlyDenyNone));
    std::vector<std::string> rows = contentRows(E_Content, E_C_DESIGNNUMBERSEQ, design);
    E_Content->close();
    return rows;
  }
  std::vector<std::string> sourceContent(std::int32_t design) {
    return contentRows(R_Content, R_C_DESIGNNUMBERSEQ, design);
  }
  std::vector<std::string> messagesAsked() {
    std::vector<std::string> texts;
    for (const auto& asked : rt_.messages())
      texts.push_back(asked.caption + ": " + asked.text);
    return texts;
  }
  RecordedProgress progress_;
};

TEST_F(ExchangeFile, WritesTaggedDesignsToANewFileThenAppendsMore) {
  tag({9, 3, 5});  // written in ascending number whatever the order of tagging
  EXPECT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 3);
  EXPECT_EQ(exchangeDesigns(), (std::vector<std::string>{"3 1 Standard /3", "5 1 Short /1", "9 2 Wide /5"}));
  EXPECT_EQ(progress_.percents, (std::vector<std::int32_t>{33, 66, 100}));
  EXPECT_EQ(progress_.counters, (std::vector<std::int32_t>{1, 2, 3, 1, 1, 2, 3, 4, 5}));
  for (std::int32_t design : {3, 5, 9})
    EXPECT_EQ(exchangedContent(design), sourceContent(design)) << design;

  TAG::R_D->free();
  tag({12, 8});  // a design without content records travels as its design record alone
  EXPECT_EQ(setup::AppendDesignsToExchangeFile(progress_), 2);
  EXPECT_EQ(exchangeDesigns(), (std::vector<std::string>{"3 1 Standard /3", "5 1 Short /1", "8 2 Empty /0",
                                                         "9 2 Wide /5", "12 1 Last /2"}));
  EXPECT_EQ(exchangedContent(12), sourceContent(12));
  EXPECT_TRUE(rt_.messages().empty());

  // New file on an existing exchange file leaves the one design written.
  TAG::R_D->free();
  tag({5});
  EXPECT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 1);
  EXPECT_EQ(exchangeDesigns(), (std::vector<std::string>{"5 1 Short /1"}));
}

// The designs the file refuses, or that have gone, are left out and the others still written.
TEST_F(ExchangeFile, AppendLeavesOutWhatTheFileRefuses) {
  tag({3});
  ASSERT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 1);
  // Design 3 renamed, and a new design 20 of type 1 named "standard" (as another database might
  // hold): its (type, name) pair is in the file.
  R_D->DESIGNNUMBER = 3;
  ASSERT_TRUE(R_Design->get(R_D_DESIGNNUMBERKEY));
  R_D->DESIGNNAME = "Renamed";
  ASSERT_TRUE(R_Design->put());
  addDesign(20, 1, "standard", 2);
  TAG::R_D->free();
  tag({3, 5, 20, 77});  // 3 is in the file by number; 77 does not exist (skipped silently)
  rt_.answerMessage(ui::Button::Ok);
  rt_.answerMessage(ui::Button::Ok);
  progress_.percents.clear();
  EXPECT_EQ(setup::AppendDesignsToExchangeFile(progress_), 1);
  EXPECT_EQ(progress_.percents, std::vector<std::int32_t>{50}) << "only the design written moves the bar";
  EXPECT_EQ(messagesAsked(),
            (std::vector<std::string>{
                "Error in Export: Can not export the design, error: 40, Creates Duplicate Key",
                "Error in Export: Can not export the design, error: 40, Creates Duplicate Key",
            }));
  EXPECT_EQ(exchangeDesigns(), (std::vector<std::string>{"3 1 Standard /3", "5 1 Short /1"}));
  EXPECT_EQ(exchangedContent(3), sourceContent(3));  // the refused copy of 3 left the first alone
}

// A design whose content cannot be written whole is not in the file at all.
TEST_F(ExchangeFile, ADesignThatCannotBeWrittenWholeIsLeftOut) {
  tag({3});
  ASSERT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 1);
  std::string error;
  ASSERT_TRUE(store::testing::damageWithSql(
      path("designs.tps"),
      "CREATE TRIGGER refuse BEFORE INSERT ON E_Content WHEN "
      "NEW.DESIGNNUMBER=9 AND NEW.SEQUENCENUMBER=30 BEGIN SELECT RAISE(ABORT,'full'); END",
      &error))
      << error;
  TAG::R_D->free();
  tag({5, 9, 12});
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(setup::AppendDesignsToExchangeFile(progress_), 2);
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text.rfind("Can not export the design, error: 90, ", 0), 0u)
      << rt_.messages()[0].text;
  EXPECT_EQ(exchangeDesigns(), (std::vector<std::string>{"3 1 Standard /3", "5 1 Short /1", "12 1 Last /2"}));
}

// An exchange file that cannot be opened for writing: the write is refused with one message giving
// the store's error, and nothing is written (a file that is no database keeps its bytes).
TEST_F(ExchangeFile, AFileThatCannotBeWrittenRefusesEveryDesign) {
  tag({3, 5});
  // Append to a file that does not exist.
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(setup::AppendDesignsToExchangeFile(progress_), 0);
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text, "Can not export the design, error: 2, File Not Found");

  // New file on a file that is no database: refused with one message, and the file is left as it was.
  const std::string notes = "just some text, no designs in here\n";
  testsupport::writeFile(path("notes.txt"), notes);
  GLO_EXPORTFILENAME.assign(path("notes.txt"));
  SetExchangeTableNames();
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 0);
  ASSERT_EQ(rt_.messages().size(), 2u);
  EXPECT_EQ(rt_.messages()[1].text, "Can not export the design, error: 90, File System Error");
  EXPECT_EQ(testsupport::readFile(path("notes.txt")), notes);
  GLO_EXPORTFILENAME.assign(path("designs.tps"));
  SetExchangeTableNames();

  // A file the process cannot write (where the file system lets the test make one).
  ASSERT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 2);
  if (!testsupport::ScratchDir::setImmutable(path("designs.tps"), true))
    GTEST_SKIP() << "no immutable files here";
  TAG::R_D->free();
  tag({9});
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(setup::AppendDesignsToExchangeFile(progress_), 0);
  testsupport::ScratchDir::setImmutable(path("designs.tps"), false);
  EXPECT_EQ(rt_.messages().size(), 3u);
  EXPECT_EQ(exchangeDesigns(), (std::vector<std::string>{"3 1 Standard /3", "5 1 Short /1"}));
}

// A New file stopped anywhere, here by killing the process that writes it, leaves the exchange file
// as it was or as the New file makes it, whole: never designs without their content records, nor
// some designs of each.
TEST_F(ExchangeFile, ANewFileKilledAnywhereLeavesTheOldFileOrTheNewOneWhole) {
  const std::vector<std::string> before = {"3 1 Standard /3", "5 1 Short /1"};
  const std::vector<std::string> after = {"8 2 Empty /0", "9 2 Wide /5", "12 1 Last /2"};
  int old = 0, made = 0;
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    TAG::R_D->free();
    tag({3, 5});
    ASSERT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 2);
    TAG::R_D->free();
    tag({8, 9, 12});
    ChildProcess writer([&](ChildProcess& self) {
      WritingOnItsOwn();
      self.ready();
      return setup::WriteDesignsToNewExchangeFile(progress_);
    });
    ASSERT_TRUE(writer.waitUntilReady());
    usleep(static_cast<useconds_t>(trial * 7919 % 40000));  // 0 to 40 ms, spread over the trials
    writer.killNow();
    writer.join();
    const std::vector<std::string> found = exchangeDesigns();
    EXPECT_TRUE(found == before || found == after) << ::testing::PrintToString(found);
    old += found == before;
    made += found == after;
  }
  RecordProperty("old file kept", old);
  RecordProperty("new file made", made);
}

// A write that the disk cannot take (here a limit on the size of the files the process writes, as a
// full disk gives), by New file or by Append: one message, and the old file whole.
TEST_F(ExchangeFile, AWriteTheDiskCannotTakeLeavesTheOldFileWithOneMessage) {
  struct Case {
    const char* what;
    int (*write)(setup::ExchangeProgress&);
    std::vector<std::int32_t> designs;
  };
  const Case cases[] = {
      {"New file", setup::WriteDesignsToNewExchangeFile, {3, 5, 8, 9, 12}},
      {"Append", setup::AppendDesignsToExchangeFile, {8, 9, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAG::R_D->free();
    tag({3, 5});
    ASSERT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 2);
    const std::vector<std::string> before = exchangeDesigns();
    const auto size = std::filesystem::file_size(path("designs.tps"));
    TAG::R_D->free();
    for (std::int32_t design : c.designs)
      TAG::R_D->add({design});
    ChildProcess writer([&](ChildProcess&) {
      WritingOnItsOwn();
      for (int n = 0; n < 10; ++n)
        rt_.answerMessage(ui::Button::Ok);
      const std::size_t asked = rt_.messages().size();
      signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails instead of ending the process
      const rlimit limit{static_cast<rlim_t>(size), static_cast<rlim_t>(size)};
      setrlimit(RLIMIT_FSIZE, &limit);
      const int written = c.write(progress_);
      const std::size_t messages = rt_.messages().size() - asked;
      const bool oneMessage =
          messages == 1 && rt_.messages().back().text.rfind("Can not export the design, error: ", 0) == 0;
      return written == 0 && oneMessage ? 0 : 1 + static_cast<int>(std::min<std::size_t>(messages, 100));
    });
    EXPECT_EQ(writer.join(), 0);
    EXPECT_EQ(exchangeDesigns(), before);
  }
}

// A New file that the disk cannot take where there was no file leaves none behind: neither the
// empty file the store began (the disk took nothing) nor one holding its two tables without designs
// (the disk took the tables but not the designs), nor any file beside it.
TEST_F(ExchangeFile, AFailedNewFileLeavesNoFileWhereThereWasNone) {
  // The size of an exchange file with its two tables and no design.
  GLO_EXPORTFILENAME.assign(path("empty.tps"));
  SetExchangeTableNames();
  tag({77});  // no such design
  ASSERT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 0);
  ASSERT_TRUE(rt_.messages().empty());
  const auto tablesOnly = static_cast<rlim_t>(std::filesystem::file_size(path("empty.tps")));
  ASSERT_GT(tablesOnly, 0u);

  TAG::R_D->free();
  tag({3, 5, 9});
  for (rlim_t size : {rlim_t{0}, tablesOnly}) {
    SCOPED_TRACE("files limited to " + std::to_string(size) + " bytes");
    const std::string name = "fresh" + std::to_string(size) + ".tps";
    GLO_EXPORTFILENAME.assign(path(name));
    SetExchangeTableNames();
    ChildProcess writer([&](ChildProcess&) {
      WritingOnItsOwn();
      rt_.answerMessage(ui::Button::Ok);
      const std::size_t asked = rt_.messages().size();
      signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails instead of ending the process
      const rlimit limit{size, size};
      setrlimit(RLIMIT_FSIZE, &limit);
      const int written = setup::WriteDesignsToNewExchangeFile(progress_);
      return written == 0 && rt_.messages().size() - asked == 1 ? 0 : 1;
    });
    EXPECT_EQ(writer.join(), 0);
    std::vector<std::string> left;  // each file with its size
    for (const auto& entry : std::filesystem::directory_iterator(path("")))
      if (entry.path().filename().string().rfind(name, 0) == 0)
        left.push_back(entry.path().filename().string() + " " + std::to_string(entry.file_size()));
    EXPECT_EQ(left, std::vector<std::string>{});
  }
}

class DesignImportFromFile : public ExchangeFile {
 protected:
  void SetUp() override {
    ExchangeFile::SetUp();
    tag({3, 9});
    ASSERT_EQ(setup::WriteDesignsToNewExchangeFile(progress_), 2);
    source3_ = sourceContent(3);
    source9_ = sourceContent(9);
    useOtherLayoutDatabase();
    ASSERT_TRUE(E_Design->open());
    ASSERT_TRUE(E_Content->open());
  }
  // Highlights the exchange design numbered number, as the import window's list does.
  static void highlight(std::int32_t number) {
    E_D->DESIGNNUMBER = number;
    ASSERT_TRUE(E_Design->get(E_D_DESIGNNUMBERKEY));
  }
  // A design's content records in this database (contentRows checks each one's design number).
  std::vector<std::string> importedContent(std::int32_t design) { return sourceContent(design); }

  std::vector<std::string> source3_, source9_;
};

TEST_F(DesignImportFromFile, ImportsUnderItsNameOrANewOneWithConsecutiveNumbers) {
  struct Step {
    std::int32_t exchangeDesign;
    const char* newName;
    Outcome outcome;
    std::int32_t number;  // the new design's number when imported
  };
  const std::vector<Step> steps = {
      {3, "", Outcome::Imported, 41},            // its own name; one above the highest (40)
      {3, "", Outcome::NameTaken, 0},            // a second time under the same name
      {3, "STANDARD  ", Outcome::NameTaken, 0},  // names compare without regard to case or blanks
      {3, "Copy", Outcome::Imported, 42},        // a new name gives a second design
      {9, "Copy", Outcome::Imported, 43},        // the same name under another report type
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.exchangeDesign) + " as '" + step.newName + "'");
    highlight(step.exchangeDesign);
    const setup::DesignImport result = setup::CopyExchangeDesign(step.newName, progress_);
    EXPECT_EQ(result.outcome, step.outcome);
    EXPECT_EQ(result.designNumber, step.number);
  }
  EXPECT_EQ(designRows(R_Design, R_D_DESIGNNUMBERKEY),
            (std::vector<std::string>{"40 1 Own", "41 1 Standard", "42 1 Copy", "43 2 Copy"}));
  // Every record as exported, sequence numbers kept, under the new design number.
  EXPECT_EQ(importedContent(41), source3_);
  EXPECT_EQ(importedContent(42), source3_);
  EXPECT_EQ(importedContent(43), source9_);
}

TEST_F(DesignImportFromFile, AnEmptyDatabaseGivesNumberOne) {
  R_Design->clear();
  R_D->DESIGNNUMBER = 40;
  ASSERT_TRUE(R_Design->get(R_D_DESIGNNUMBERKEY));
  ASSERT_TRUE(R_Design->erase());
  highlight(9);
  const setup::DesignImport result = setup::CopyExchangeDesign("", progress_);
  EXPECT_EQ(result.outcome, Outcome::Imported);
  EXPECT_EQ(result.designNumber, 1);
  EXPECT_EQ(result.records, 5);
  EXPECT_EQ(progress_.counters.back(), 5);
}

// A design whose report type here lacks its detail bands (numbers 2 and 5): the type gets them,
// named and set as the design's band records have them, so that the designer shows it whole.
TEST_F(DesignImportFromFile, TheReportTypeGetsTheDetailBandsTheDesignHolds) {
  createEmpty(R_Types);
  createEmpty(R_BonTypes);
  ASSERT_TRUE(R_Types->open());
  ASSERT_TRUE(R_BonTypes->open());
  R_Types->clear();
  R_T->TYPENUMBER = 1;
  R_T->TYPENAME = "Invoices";
  R_T->NUMBEROFDETAILS = 1;
  ASSERT_TRUE(R_Types->add());
  R_BonTypes->clear();
  R_B->TYPENUMBER = 1;
  R_B->DETAILNUMBER = 5;
  R_B->DETAILNAME = "Own";  // the type's own band of that number stays as it is
  ASSERT_TRUE(R_BonTypes->add());

  E_Design->clear();
  E_D->DESIGNNUMBER = 70;
  E_D->TYPENUMBER = 1;
  E_D->DESIGNNAME = "Gapped";
  ASSERT_TRUE(E_Design->add());
  designer::LayoutHeader header;
  header.BCTYPE = designer::kDetailNumberedHeader;
  designer::LayoutBand earlier;
  earlier.bandPosition = 5;
  earlier.BANDNAME.assign("Earlier");
  earlier.PAGEBEFORE = 1;
  earlier.HEIGHT = 300;
  designer::LayoutBand later = earlier;
  later.bandPosition = 8;
  later.BANDNAME.assign("Later");
  designer::LayoutControl control;
  control.bandPosition = 5;
  std::int32_t sequence = 0;
  for (const designer::EncodedLayoutRecord& encoded :
       {designer::encodeLayoutHeader(header), designer::encodeLayoutBand(earlier),
        designer::encodeLayoutBand(later), designer::encodeLayoutControl(control)}) {
    E_Content->clear();
    E_C->DESIGNNUMBER = 70;
    E_C->SEQUENCENUMBER = ++sequence;
    designer::putLayoutRecord(*E_C, encoded);
    ASSERT_TRUE(E_Content->add());
  }
  highlight(70);
  const setup::DesignImport result = setup::CopyExchangeDesign("", progress_);
  ASSERT_EQ(result.outcome, Outcome::Imported);
  EXPECT_EQ(result.bandsAdded, 1);

  std::vector<std::tuple<int, std::string, int, int>> bands;  // number, name, page before, height
  R_BonTypes->set(R_B_TYPENUMBERKEY);
  while (R_BonTypes->next())
    bands.emplace_back(R_B->DETAILNUMBER, R_B->DETAILNAME.str(), R_B->PAGEBEFORE, int{R_B->HEIGHT});
  EXPECT_EQ(bands,
            (std::vector<std::tuple<int, std::string, int, int>>{{2, "Earlier", 1, 300}, {5, "Own", 0, 0}}));
  R_T->TYPENUMBER = 1;
  ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
  EXPECT_EQ(R_T->NUMBEROFDETAILS, 5);  // raised to its highest band, its own 5

  designer::test::FakeCanvas canvas;
  designer::DesignerClass opened;
  opened.InitDesign(canvas, 1);
  EXPECT_TRUE(opened.LoadLayout(result.designNumber));
  EXPECT_EQ(canvas.messages, std::vector<std::string>{});
  EXPECT_EQ(opened.band(4)->PRESENT, 1);
  EXPECT_EQ(opened.band(4)->BANDCONTROLS->records(), 1u);
  EXPECT_EQ(opened.band(5)->PRESENT, 1);
  opened.DisposeDesign();
}

// The bands a design adds to its report type never clash with the type's own names, and the type's
// number of details ends at least at its highest band, whatever the design added.
TEST_F(DesignImportFromFile, AddedBandsTakeFreeNamesAndTheCountCoversEveryBand) {
  using Bands = std::vector<std::pair<int, std::string>>;  // detail number, name
  struct Case {
    const char* why;
    int count;          // the type's number of details before
    Bands typeBands;    // its bands before
    Bands designBands;  // the design's band records: detail number, name
    Bands bandsAfter;
    int countAfter;
  };
  const std::vector<Case> cases = {
      {"a name the type uses for another band, and two blank names",
       5,
       {{5, "Lines"}},
       {{1, "Lines"}, {5, "Lines"}, {6, ""}, {7, ""}},
       {{1, "Lines (1)"}, {5, "Lines"}, {6, "Detail 6"}, {7, "Detail 7"}},
       7},
      {"the type's own bands above the one added",
       2,
       {{1, "A"}, {3, "C"}, {4, "D"}},
       {{2, "B"}},
       {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}},
       4},
      {"no band added, the count below the type's bands",
       1,
       {{1, "A"}, {2, "B"}, {3, "C"}},
       {{1, "A"}},
       {{1, "A"}, {2, "B"}, {3, "C"}},
       3},
  };
  createEmpty(R_Types);
  createEmpty(R_BonTypes);
  ASSERT_TRUE(R_Types->open());
  ASSERT_TRUE(R_BonTypes->open());
  std::int32_t type = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ++type;
    R_Types->clear();
    R_T->TYPENUMBER = type;
    R_T->TYPENAME = c.why;
    R_T->NUMBEROFDETAILS = static_cast<std::uint8_t>(c.count);
    ASSERT_TRUE(R_Types->add());
    for (const auto& [number, name] : c.typeBands) {
      R_BonTypes->clear();
      R_B->TYPENUMBER = type;
      R_B->DETAILNUMBER = static_cast<std::uint8_t>(number);
      R_B->DETAILNAME = name;
      ASSERT_TRUE(R_BonTypes->add());
    }
    E_Design->clear();
    E_D->DESIGNNUMBER = 70 + type;
    E_D->TYPENUMBER = type;
    E_D->DESIGNNAME = "Bands";
    ASSERT_TRUE(E_Design->add());
    designer::LayoutHeader header;
    header.BCTYPE = designer::kDetailNumberedHeader;
    std::vector<designer::EncodedLayoutRecord> records = {designer::encodeLayoutHeader(header)};
    for (const auto& [number, name] : c.designBands) {
      designer::LayoutBand band;
      band.bandPosition = designer::detailBandPosition(number);
      band.BANDNAME.assign(name);
      records.push_back(designer::encodeLayoutBand(band));
    }
    std::int32_t sequence = 0;
    for (const designer::EncodedLayoutRecord& encoded : records) {
      E_Content->clear();
      E_C->DESIGNNUMBER = 70 + type;
      E_C->SEQUENCENUMBER = ++sequence;
      designer::putLayoutRecord(*E_C, encoded);
      ASSERT_TRUE(E_Content->add());
    }
    highlight(70 + type);
    const setup::DesignImport result = setup::CopyExchangeDesign("", progress_);
    EXPECT_EQ(result.outcome, Outcome::Imported) << result.errorCode << " " << result.errorText;

    Bands bands;
    R_BonTypes->set(R_B_TYPENUMBERKEY);
    while (R_BonTypes->next())
      if (R_B->TYPENUMBER == type) bands.emplace_back(R_B->DETAILNUMBER, R_B->DETAILNAME.str());
    EXPECT_EQ(bands, c.bandsAfter);
    R_T->TYPENUMBER = type;
    ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
    EXPECT_EQ(R_T->NUMBEROFDETAILS, c.countAfter);
  }
}

// A content record the database refuses: neither the design nor any of its records is left.
TEST_F(DesignImportFromFile, AFailureLeavesNothingBehind) {
  std::string error;
  ASSERT_TRUE(store::testing::damageWithSql(path("other.db"),
                                            "CREATE TRIGGER refuse BEFORE INSERT ON Contents WHEN "
                                            "NEW.SEQUENCENUMBER=20 BEGIN SELECT RAISE(ABORT,'full'); END",
                                            &error))
      << error;
  highlight(3);
  const setup::DesignImport result = setup::CopyExchangeDesign("", progress_);
  EXPECT_EQ(result.outcome, Outcome::Failed);
  EXPECT_EQ(result.errorCode, 90);
  EXPECT_EQ(designRows(R_Design, R_D_DESIGNNUMBERKEY), (std::vector<std::string>{"40 1 Own"}));
  EXPECT_TRUE(importedContent(41).empty());
}

}  // namespace
