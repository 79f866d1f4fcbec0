// The update merge at the designer's start: new and changed report types, fields, fields per type
// and bands merged and the update file deleted; standard designs moved to their own table once;
// failures part-way leaving everything as it was; tables held elsewhere; nothing to merge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "frame/design_database.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "frame/tables_in_use.h"
#include "platform/files/file_system.h"
#include "platform/store/test_support.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "setup/update_merge.h"
#include "tests/setup/import_fixture.h"
#include "tests/setup/preview_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace {

using ui::Prop;

// Everything the merge may touch, and the paper formats it must not.
struct Catalogue {
  std::vector<std::string> types, fields, links, bands, standardDesigns, papers;
  bool operator==(const Catalogue&) const = default;
};

class UpdateMerge : public ImportFixture {
 protected:
  static std::vector<std::string> typeRows() {
    std::vector<std::string> rows;
    for (const TypesRecord& r : rowsOf(R_Types, R_T_TYPENUMBERKEY))
      rows.push_back(std::to_string(r.TYPENUMBER) + " " + r.TYPENAME.str() + " std" +
                     std::to_string(r.STANDARDDESIGN) + " details" + std::to_string(r.NUMBEROFDETAILS));
    return rows;
  }
  static std::vector<std::string> fieldRows() {
    std::vector<std::string> rows;
    for (const FieldsRecord& r : rowsOf(R_Fields, R_F_FIELDNUMBERKEY))
      rows.push_back(std::to_string(r.FIELDNUMBER) + " " + r.FIELDNAME.str() + " " + r.PICTURE.str());
    return rows;
  }
  static std::vector<std::string> linkRows() {
    std::vector<std::string> rows;
    for (const FonTRecord& r : rowsOf(R_FonT, R_O_TYPEKEY))
      rows.push_back(std::to_string(r.TYPENUMBER) + "/" + std::to_string(r.FIELDNUMBER));
    return rows;
  }
  static std::vector<std::string> bandRows() {
    std::vector<std::string> rows;
    for (const BonTypesRecord& r : rowsOf(R_BonTypes, R_B_TYPENUMBERKEY))
      rows.push_back(std::to_string(r.TYPENUMBER) + "/" + std::to_string(r.DETAILNUMBER) + " " +
                     r.DETAILNAME.str() + " h" + std::to_string(r.HEIGHT));
    return rows;
  }
  static std::vector<std::string> standardDesignRows() {
    std::vector<std::string> rows;
    for (const StdDesRecord& r : rowsOf(R_StdDes, R_S_TYPENUMBERKEY))
      rows.push_back(std::to_string(r.TYPENR) + ":" + std::to_string(r.STANDARDDESIGN));
    return rows;
  }

  static Catalogue catalogue() {
    std::vector<std::string> papers;
    for (const PformatsRecord& r : rowsOf(R_Pformats, R_P_FORMATKEY))
      papers.push_back(r.FORMATNAME.str());
    return {typeRows(), fieldRows(), linkRows(), bandRows(), standardDesignRows(), papers};
  }

  void SetUp() override {
    ImportFixture::SetUp();
    createEmpty(R_Pformats);
    ASSERT_TRUE(R_Pformats->open());
    addPaper("A4");
    // The installed catalogue: two types (the first still keeping its standard design), three
    // fields, their links and bands.
    addType(R_Types.get(), 1, "Invoice", 5, 2);
    addType(R_Types.get(), 2, "Order", 0, 1);
    for (int n : {1, 2, 3})
      addField(R_Fields.get(), n, "FIELD" + std::to_string(n), "@s20");
    for (auto [type, field] : {std::pair{1, 1}, {1, 2}, {2, 3}})
      addLink(R_FonT.get(), type, field);
    addBand(R_BonTypes.get(), 1, 1, "Lines", 300);
    addBand(R_BonTypes.get(), 1, 2, "Totals", 200);
    addBand(R_BonTypes.get(), 2, 1, "Lines", 250);

    // The update: type 1 renamed with three details (its standard design is the installed one's
    // business), a new type 7; field 2 changed, field 4 new, fields 1 and 3 gone; new links and bands.
    Glo_File_I_Files.assign(path("update.db"));
    SetUpdateTableNames();
    for (store::Table* table : updateTables()) {
      ASSERT_TRUE(table->create()) << table->name();
      ASSERT_TRUE(table->open()) << table->name();
    }
    addType(I_Types.get(), 7, "Credit note", 9, 1);
    addType(I_Types.get(), 1, "Invoices", 8, 3);
    addField(I_Fields.get(), 2, "FIELD2", "@n10.2");
    addField(I_Fields.get(), 4, "FIELD4", "@d6");
    for (auto [type, field] : {std::pair{1, 2}, {1, 4}, {7, 4}})
      addLink(I_FonT.get(), type, field);
    addBand(I_BonTypes.get(), 1, 1, "Lines", 310);
    addBand(I_BonTypes.get(), 7, 1, "Notes", 100);
    for (store::Table* table : updateTables())
      table->close();

    previous_ = files::currentDirectory();
    ASSERT_TRUE(files::setCurrentDirectory(path("")));
    testsupport::writeFile(path("RPTDES1.TPB"), "kit");
  }
  void TearDown() override {
    files::setCurrentDirectory(previous_);
    ImportFixture::TearDown();
  }

  static std::vector<store::Table*> updateTables() {
    return {&I_Types.get(), &I_Fields.get(), &I_FonT.get(), &I_BonTypes.get()};
  }
  static void addType(store::TypedTable<TypesRecord>& table, int number, const std::string& name,
                      int standard, int details) {
    table.clear();
    table.record().TYPENUMBER = number;
    table.record().TYPENAME = name;
    table.record().STANDARDDESIGN = standard;
    table.record().NUMBEROFDETAILS = details;
    ASSERT_TRUE(table.add()) << name << ": " << ERRORCODE();
  }
  static void addField(store::TypedTable<FieldsRecord>& table, int number, const std::string& name,
                       const std::string& picture) {
    table.clear();
    table.record().FIELDNUMBER = number;
    table.record().FIELDNAME = name;
    table.record().PICTURE = picture;
    ASSERT_TRUE(table.add()) << name << ": " << ERRORCODE();
  }
  static void addLink(store::TypedTable<FonTRecord>& table, int type, int field) {
    table.clear();
    table.record().TYPENUMBER = type;
    table.record().FIELDNUMBER = field;
    ASSERT_TRUE(table.add()) << ERRORCODE();
  }
  static void addBand(store::TypedTable<BonTypesRecord>& table, int type, int detail, const std::string& name,
                      int height) {
    table.clear();
    table.record().TYPENUMBER = type;
    table.record().DETAILNUMBER = static_cast<std::uint8_t>(detail);
    table.record().DETAILNAME = name;
    table.record().HEIGHT = height;
    ASSERT_TRUE(table.add()) << name << ": " << ERRORCODE();
  }
  static void emptyTable(store::Table& table) {
    while (table.set() && table.next())
      ASSERT_TRUE(table.erase()) << table.name();
  }
  static void addPaper(const std::string& name) {
    R_Pformats->clear();
    R_P->FORMATNAME = name;
    ASSERT_TRUE(R_Pformats->add());
  }

  // Runs UpdateNewReports on a logical thread of its own, as the designer does at its start, until
  // it ends or shows a message; answers whether it ended.
  bool startMerge() {
    ended_ = false;
    response_ = 0;
    thread_ = rt_.start([this] {
      setup::UpdateNewReports();
      response_ = *Glo_Response;
      ended_ = true;
    });
    previewtest::waitFor(rt_, [this] { return ended_ || rt_.isMessagePending(); });
    return ended_;
  }
  // The failure message as it was asked, with the update window still open behind it; answers OK.
  std::string failureMessage() {
    EXPECT_TRUE(rt_.isMessagePending());
    if (!rt_.isMessagePending()) return "";
    ui::Window* window = rt_.window(thread_);
    EXPECT_NE(window, nullptr);
    if (window) {
      EXPECT_EQ(window->property(0, Prop::Text).text(), "Updating new reports - please wait...");
    }
    const ui::test::AskedMessage asked = rt_.messages().back();
    EXPECT_EQ(asked.caption, "Error during import");
    EXPECT_EQ(asked.icon, ui::Icon::Question);
    EXPECT_EQ(asked.buttons, ui::Button::Ok);
    rt_.answerMessage(ui::Button::Ok);
    EXPECT_TRUE(previewtest::waitFor(rt_, [this] { return ended_; }));
    return asked.text;
  }

  std::string previous_;
  int thread_ = 0;
  bool ended_ = false;
  int response_ = 0;
};

const std::string kFailed =
    "The import did not complete sucessfully.  Do you want to restore the original file? (";

TEST_F(UpdateMerge, MergesTheUpdateIntoTheCatalogueAndDeletesTheUpdateFile) {
  ASSERT_TRUE(startMerge());
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_TRUE(rt_.messages().empty());
  Catalogue expected;
  // Type 1 keeps its standard design (then moved to R_StdDes); type 7 is added without one.
  expected.types = {"1 Invoices std0 details3", "2 Order std0 details1", "7 Credit note std0 details1"};
  expected.fields = {"2 FIELD2 @n10.2", "4 FIELD4 @d6"};
  expected.links = {"1/2", "1/4", "7/4"};
  expected.bands = {"1/1 Lines h310", "7/1 Notes h100"};
  expected.standardDesigns = {"1:5"};
  expected.papers = {"A4"};
  EXPECT_EQ(catalogue(), expected);
  EXPECT_FALSE(files::isFile(path("update.db")));
  EXPECT_FALSE(files::isFile(path("RPTDES1.TPB")));

  // The next start finds nothing to merge and changes nothing.
  ASSERT_TRUE(startMerge());
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_TRUE(rt_.messages().empty());
  EXPECT_EQ(catalogue(), expected);
}

TEST_F(UpdateMerge, StandardDesignsAreMovedOnlyWhileTheirTableIsEmpty) {
  ASSERT_TRUE(startMerge());
  EXPECT_EQ(standardDesignRows(), (std::vector<std::string>{"1:5"}));

  // A later update finds R_StdDes filled: a standard design kept in a type stays where it is.
  R_T->TYPENUMBER = 2;
  ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
  R_T->STANDARDDESIGN = 6;
  ASSERT_TRUE(R_Types->put());
  for (store::Table* table : updateTables()) {
    ASSERT_TRUE(table->create());
    table->close();
  }
  ASSERT_TRUE(startMerge());
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_EQ(standardDesignRows(), (std::vector<std::string>{"1:5"}));
  EXPECT_EQ(typeRows()[1], "2 Order std6 details1");
}

// A long merge shows its step and percentage and pauses now and then, so that the window is drawn
// and other windows answer; closing the window meanwhile does not stop it.
TEST_F(UpdateMerge, ALongMergeShowsItsProgressAndCannotBeClosed) {
  constexpr int Fields = 20000;
  ASSERT_TRUE(I_Fields->open());
  ASSERT_TRUE(LOGOUT(2, {&I_Fields.get()}));
  for (int n = 100; n < 100 + Fields; ++n)
    addField(I_Fields.get(), n, "F" + std::to_string(n), "@s10");
  ASSERT_TRUE(COMMIT());
  I_Fields->close();

  // Another window of the program, on a thread of its own, looks at the update window whenever its
  // timer ticks, and asks it to close once it shows the fields step.
  struct Seen {
    std::string caption, step, percentText;
    long percent = -1;
    bool shot = false;                     // a screenshot taken then, kept under build/
    ui::test::TestRuntime::PixelRect bar;  // where the progress bar lies in it
  } seen;
  std::set<std::string> overflows;  // texts of the update window seen not to fit, at any tick
  const std::string screenshot = previous_ + "/update_merge_window.png";  // the build's, not the scratch's
  bool watching = true;
  int watcher = 0;  // the merge runs on the thread started next
  watcher = rt_.start([&] {
    ui::WindowSpec spec;
    spec.caption = "Another window";
    ui::Window other(spec);
    other.open();
    other.setProperty(0, Prop::Timer, 1);
    while (watching && other.accept()) {
      ui::Window* merging = rt_.window(0);  // the newest window: the update window once it is open
      if (other.event() != ui::Event::Timer || merging == &other) continue;
      for (const std::string& overflow : rt_.textOverflows(watcher + 1))
        overflows.insert(overflow);
      if (merging->property("?LOC:FILENAME", Prop::Text).text() != "Updating Fields") continue;
      seen = {merging->property(0, Prop::Text).text(),
              merging->property("?LOC:FILENAME", Prop::Text).text(),
              merging->property("?LOC:PERCENT:2", Prop::Text).text(),
              merging->property("?LOC:PERCENT", Prop::Progress).number(),
              rt_.screenshot(watcher + 1, screenshot),
              rt_.shownRect(watcher + 1, merging->control("?LOC:PERCENT"))};
      merging->post(ui::Event::CloseWindow);
      watching = false;
    }
  });
  thread_ = rt_.start([this] {
    setup::UpdateNewReports();
    response_ = *Glo_Response;
    ended_ = true;
  });
  ASSERT_TRUE(previewtest::waitFor(rt_, [this] { return ended_; }));
  EXPECT_FALSE(watching) << "no other window ran while the merge worked";
  EXPECT_EQ(seen.caption, "Updating new reports - please wait...");
  EXPECT_EQ(seen.step, "Updating Fields");
  EXPECT_EQ(seen.percentText, std::to_string(seen.percent) + "%");
  EXPECT_EQ(overflows, std::set<std::string>{}) << "the step and percentage show whole";
  // The bar is filled in the selection colour over as much of its width as the percentage says.
  ASSERT_TRUE(seen.shot);
  const QImage shot(QString::fromStdString(screenshot));
  ASSERT_FALSE(shot.isNull());
  ASSERT_GT(seen.bar.width, 0);
  const auto filled = testsupport::pixelsAcross(shot, seen.bar, seen.bar.height / 2,
                                                QApplication::palette().color(QPalette::Highlight));
  EXPECT_NEAR(double(filled.size()) / seen.bar.width, seen.percent / 100.0, 0.1) << seen.percent << "%";
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_EQ(fieldRows().size(), 2u + Fields);
}

// A failure anywhere leaves the catalogue as it was and the update file in place (the next start
// repeats the merge); the message names the error and, for an open that failed, the table.
TEST_F(UpdateMerge, AFailurePartWayChangesNothingAndKeepsTheUpdate) {
  struct Case {
    const char* why;
    std::string updateSql;  // damage done to the update file
    std::string mainSql;    // damage done to the main database
    std::string tail;       // the message after "(": code, colon, table, ")"
  };
  const std::vector<Case> cases = {
      {"a renamed type takes another type's name: the types step fails on its second record",
       "UPDATE LTypes SET TYPENAME='Order' WHERE TYPENUMBER=1", "", "40:)"},
      {"the last field cannot be written, after the links and bands have been replaced", "",
       "CREATE TRIGGER refuse BEFORE INSERT ON AllFields WHEN NEW.FIELDNUMBER=4 BEGIN SELECT "
       "RAISE(ABORT,'full'); END",
       "90:)"},
      {"the update has no bands table: nothing is written",
       "DROP TABLE BonTypes; DELETE FROM _tolmerin_tables WHERE name='BonTypes'", "",
       "2:" + path("update.db") + "\\!BonTypes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh copy of the update for each case.
    std::filesystem::copy_file(path("update.db"), path("update.bak"),
                               std::filesystem::copy_options::overwrite_existing);
    if (!c.updateSql.empty()) {
      ASSERT_TRUE(store::testing::damageWithSql(path("update.db"), c.updateSql));
    }
    if (!c.mainSql.empty()) {
      ASSERT_TRUE(store::testing::damageWithSql(path("main.db"), c.mainSql));
    }
    emptyTable(R_StdDes.get());  // the conversion of the earlier case undone
    const Catalogue before = catalogue();
    const std::size_t messagesBefore = rt_.messages().size();

    EXPECT_FALSE(startMerge());
    EXPECT_EQ(failureMessage(), kFailed + c.tail);
    EXPECT_EQ(rt_.messages().size(), messagesBefore + 1);
    EXPECT_EQ(response_, frame::RequestCancelled);
    Catalogue expected = before;  // the standard designs are moved whatever the merge met
    expected.types[0] = "1 Invoice std0 details2";
    expected.standardDesigns = {"1:5"};
    EXPECT_EQ(catalogue(), expected);
    EXPECT_TRUE(files::isFile(path("update.db")));
    EXPECT_TRUE(files::isFile(path("RPTDES1.TPB")));

    // Undo the case: the type's standard design back, the damage gone.
    R_T->TYPENUMBER = 1;
    ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
    R_T->STANDARDDESIGN = 5;
    ASSERT_TRUE(R_Types->put());
    if (!c.mainSql.empty()) {
      ASSERT_TRUE(store::testing::damageWithSql(path("main.db"), "DROP TRIGGER refuse"));
    }
    std::filesystem::rename(path("update.bak"), path("update.db"));
  }
}

// A type that would lose its standard design when its replacement record cannot be added keeps it:
// the conversion is undone whole.
TEST_F(UpdateMerge, AStandardDesignIsKeptWhenItsRecordCannotBeAdded) {
  addType(R_Types.get(), 3, "Statement", 11, 1);
  ASSERT_TRUE(store::testing::damageWithSql(path("layout.db"),
                                            "CREATE TRIGGER refuse BEFORE INSERT ON StdDesign WHEN "
                                            "NEW.TYPENR=3 BEGIN SELECT RAISE(ABORT,'full'); END"));
  EXPECT_FALSE(startMerge());
  EXPECT_EQ(failureMessage(), kFailed + "90:)");
  EXPECT_TRUE(standardDesignRows().empty());
  EXPECT_EQ(typeRows(),
            (std::vector<std::string>{"1 Invoices std5 details3", "2 Order std0 details1",
                                      "3 Statement std11 details1", "7 Credit note std0 details1"}));
  EXPECT_TRUE(files::isFile(path("update.db")));  // kept: the next start repeats the conversion
}

TEST_F(UpdateMerge, TablesHeldElsewhere) {
  // This thread already holds the report types (as a host's report run would): the merge works
  // with them and leaves them open for their holder.
  int heldAfter = -1;
  thread_ = rt_.start([&] {
    TablesInUse held{R_Types};
    setup::UpdateNewReports();
    response_ = *Glo_Response;
    heldAfter = R_Types->isOpen() && *Glo_R_Types_UseCount == 1;
    ended_ = true;
  });
  ASSERT_TRUE(previewtest::waitFor(rt_, [this] { return ended_; }));
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_EQ(heldAfter, 1);
  EXPECT_EQ(typeRows()[0], "1 Invoices std0 details3");

  // Another station holds the update's fields letting others only read: the merge cannot open them
  // for writing, says so, and changes nothing.
  Glo_File_I_Files.assign(path("update2.db"));
  SetUpdateTableNames();
  for (store::Table* table : updateTables())
    ASSERT_TRUE(table->create());
  for (store::Table* table : updateTables())
    table->close();
  store::Session otherStation;
  store::TypedTable<FieldsRecord> othersFields(otherStation, I_Fields_Declaration, &Glo_I_Fields_Name);
  ASSERT_TRUE(othersFields.open(store::ReadWriteDenyWrite));
  const Catalogue before = catalogue();
  EXPECT_FALSE(startMerge());
  EXPECT_EQ(failureMessage(), kFailed + "32:" + path("update2.db") + "\\!AllFields)");
  EXPECT_EQ(catalogue(), before);
}

TEST_F(UpdateMerge, NoUpdateDatabaseMeansNothingToDo) {
  const Catalogue before = catalogue();
  struct Case {
    const char* why;
    std::string name;
  };
  for (const Case& c :
       std::vector<Case>{{"blank", ""}, {"no such file", path("missing.db")}, {"a folder", path("")}}) {
    SCOPED_TRACE(c.why);
    Glo_File_I_Files.assign(c.name);
    Glo_I_Types_Name.assign("kept");
    ASSERT_TRUE(startMerge());
    EXPECT_EQ(response_, frame::RequestCompleted);
    EXPECT_EQ(Glo_I_Types_Name.str(), "kept");
  }
  EXPECT_TRUE(rt_.messages().empty());
  EXPECT_EQ(catalogue(), before);
  EXPECT_TRUE(files::isFile(path("RPTDES1.TPB")));
}

}  // namespace
