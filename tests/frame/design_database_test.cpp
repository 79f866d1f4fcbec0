// The design database's tables, keys, names and creatable-table rule, through the per-thread
// table globals the rest of the program uses.
#include "frame/design_database.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/scratch_files.h"

namespace {

// Tests the design database tables, which code reaches through per-thread globals such as R_Types
// and their record buffers such as R_T. It covers how SETRPTDESFILENAMES derives each table name
// from the main, layout and update database names, and the exact fields and keys of each table. It
// also covers key rules, which program kinds may create which tables, per-thread separation, and
// transactions across both databases. Before each test the fixture points the main and layout
// names into a scratch folder and derives the table names. Afterwards it closes every table and
// restores the setup program kind, because these globals outlive a single test.
class DesignDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.path().string();
    Glo_RptDes1_Name = dir_ + "/main.db";
    Glo_Layoutfile_Name = dir_ + "/layout.db";
    // A blank update name leaves the four update table names as they were, as
    // BlankUpdateNameKeepsTheFourUpdateNames shows, so each test starts with none named.
    Glo_File_I_Files = "";
    SETRPTDESFILENAMES();
  }
  void TearDown() override {
    for (store::Table* table : allTables())
      table->close();
    // The standalone test switches to the Standalone and Library kinds, which refuse most creates;
    // restoring the setup kind keeps the next test from inheriting that refusal.
    setProgramKind(ProgramKind::SetupProgram);
  }
  static std::vector<store::Table*> allTables() {
    // Copying into a vector lets the loops below close or inspect every table the same way; the
    // order is the one TablesHaveExactlyTheirFieldsAndKeys compares against.
    const auto tables = AllDesignTables();
    return {tables.begin(), tables.end()};
  }
  template <class T>
  void createAndOpen(const ui::PerThread<T>& table) {
    // An ASSERT inside a helper only returns from the helper, so a failed create or open here does
    // not stop the calling test by itself.
    ASSERT_TRUE(table->create()) << ERRORCODE() << " " << FILEERROR();
    ASSERT_TRUE(table->open()) << ERRORCODE();
  }
  testsupport::ScratchDir scratch_;
  std::string dir_;
};

TEST_F(DesignDatabaseTest, SetRptDesFileNamesBuildsEveryNameInOrder) {
  const std::string main = dir_ + "/main.db", layout = dir_ + "/layout.db";
  // Each name is its database's file name, a backslash and an exclamation mark, then the table's
  // own name. The five main-database tables use the main name, the three layout tables the layout
  // name.
  struct Case {
    const store::NameVariable& name;
    std::string expected;
  } cases[] = {
      {Glo_R_BonTypes_Name, main + "\\!BonTypes"}, {Glo_R_Fields_Name, main + "\\!AllFields"},
      {Glo_R_FonT_Name, main + "\\!FonTypes"},     {Glo_R_Pformats_Name, main + "\\!PaperFor"},
      {Glo_R_Types_Name, main + "\\!LTypes"},      {Glo_R_Content_Name, layout + "\\!Contents"},
      {Glo_R_Design_Name, layout + "\\!Layouts"},  {Glo_R_StdDes_Name, layout + "\\!StdDesign"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.name.str(), c.expected);
  // An empty problem text means both database names left room for every suffix.
  EXPECT_EQ(RptDesFileNamesProblem(), "");
}

TEST_F(DesignDatabaseTest, BlankUpdateNameKeepsTheFourUpdateNames) {
  Glo_I_Types_Name = "kept-types";
  Glo_I_Fields_Name = "kept-fields";
  SETRPTDESFILENAMES();
  EXPECT_EQ(Glo_I_Types_Name.str(), "kept-types");
  EXPECT_EQ(Glo_I_Fields_Name.str(), "kept-fields");
  // The trailing blanks are dropped before the suffix is appended, as the expected names show. A
  // non-blank update name then rewrites all four update table names.
  Glo_File_I_Files = "/u/update.db   ";
  SETRPTDESFILENAMES();
  EXPECT_EQ(Glo_I_Types_Name.str(), "/u/update.db\\!LTypes");
  EXPECT_EQ(Glo_I_FonT_Name.str(), "/u/update.db\\!FonTypes");
  EXPECT_EQ(Glo_I_Fields_Name.str(), "/u/update.db\\!AllFields");
  EXPECT_EQ(Glo_I_BonTypes_Name.str(), "/u/update.db\\!BonTypes");
}

// A name cut at 255 characters would address another table ("...\!AllFiel") or another file.
TEST_F(DesignDatabaseTest, DatabaseNameTooLongForItsSuffixesIsRefusedVisibly) {
  // 251 characters plus even the shortest suffix, the eight of \!LTypes, exceed 255, so no table
  // of this database can be named.
  const std::string longName = "/" + std::string(250, 'x');
  Glo_RptDes1_Name = longName;
  SETRPTDESFILENAMES();
  EXPECT_TRUE(Glo_R_Fields_Name.isBlank());
  EXPECT_TRUE(Glo_R_Types_Name.isBlank());  // the whole database is refused, not half of it
  EXPECT_NE(RptDesFileNamesProblem().find(longName), std::string::npos);
  EXPECT_EQ(Glo_R_Design_Name.str(), dir_ + "/layout.db\\!Layouts");  // the other database is fine
  // With its name blank, R_Types cannot be opened and reports a missing file, rather than reaching
  // a file under a cut name.
  EXPECT_FALSE(R_Types->open());
  EXPECT_EQ(ERRORCODE(), store::FileNotFound);
}

// The longest suffixes ("\\!AllFields", "\\!StdDesign") are 11 characters: a database name of 244
// characters still addresses every table in 255, one of 245 does not.
TEST_F(DesignDatabaseTest, DatabaseNameOfExactlyTheLongestThatFitsIsAccepted) {
  // 244 + 11 = 255 fits exactly; 245 + 11 = 256 is one too many. In that case both databases are
  // refused and their longest-suffix names stay blank.
  for (std::size_t length : {244u, 245u}) {
    Glo_RptDes1_Name = "/" + std::string(length - 1, 'm');
    Glo_Layoutfile_Name = "/" + std::string(length - 1, 'l');
    SETRPTDESFILENAMES();
    const bool fits = length == 244;
    EXPECT_EQ(RptDesFileNamesProblem().empty(), fits) << length;
    EXPECT_EQ(Glo_R_Fields_Name.isBlank(), !fits) << length;
    EXPECT_EQ(Glo_R_StdDes_Name.isBlank(), !fits) << length;
    if (fits) {
      EXPECT_EQ(Glo_R_Fields_Name.str(), Glo_RptDes1_Name.str() + "\\!AllFields");
      EXPECT_EQ(Glo_R_StdDes_Name.str(), Glo_Layoutfile_Name.str() + "\\!StdDesign");
    }
  }
}

TEST_F(DesignDatabaseTest, DeclarationsCoverTheirRecordsWithoutGaps) {
  for (store::Table* table : allTables()) {
    const store::TableDeclaration& d = table->declaration();
    // next is where the following field must start. A gap or an overlap makes an offset differ
    // from it, and after the loop the last field must end exactly at the record size.
    std::size_t next = 0;
    for (const store::FieldDeclaration& f : d.fields) {
      EXPECT_EQ(f.offset, next) << d.label << " " << f.name;
      next = f.offset + f.size;
    }
    EXPECT_EQ(next, d.recordSize) << d.label;
  }
}

// Each table's label, prefix, table name, fields (name, type, size in order) and keys (components
// in order; u unique, p primary, e omits empty entries), written out as the database defines them.
TEST_F(DesignDatabaseTest, TablesHaveExactlyTheirFieldsAndKeys) {
  // Renders a declaration as one line. A field's type becomes the letter at its enum position in
  // "LSBTX", followed by the field size, so TYPENUMBER of size 4 in the first type gives
  // TYPENUMBER:L4.
  auto describe = [](const store::TableDeclaration& d) {
    std::string text =
        d.label + " " + d.prefix + " " + d.defaultName + (d.alwaysCreatable ? " creatable" : "");
    for (const store::FieldDeclaration& f : d.fields)
      text += " " + f.name + ":" + "LSBTX"[static_cast<int>(f.type)] + std::to_string(f.size);
    for (const store::KeyDeclaration& k : d.keys) {
      text += " " + k.name + "(";
      for (std::size_t i = 0; i < k.fields.size(); ++i)
        text += (i ? "," : "") + k.fields[i];
      text += std::string(")") + (k.unique ? "u" : "") + (k.primary ? "p" : "") + (k.omitEmpty ? "e" : "");
    }
    return text;
  };
  const std::string types =
      " TYPENUMBER:L4 TYPENAME:T32 STANDARDDESIGN:L4 NUMBEROFDETAILS:B1"
      " TYPENUMBERKEY(TYPENUMBER)up TYPENAMEKEY(TYPENAME)u";
  const std::string fields =
      " FIELDNUMBER:L4 USERFIELDNAME:T32 FIELDNAME:T32 FIELDTYPE:B1 BAND:B1 JUSTIFICATION:T1 RESIZABLE:B1"
      " PICTURE:T256 FIELDNUMBERKEY(FIELDNUMBER)up FIELDNAMEKEY(FIELDNAME) USERFIELDKEY(USERFIELDNAME)";
  const std::string font =
      " TYPENUMBER:L4 FIELDNUMBER:L4 TYPEKEY(TYPENUMBER,FIELDNUMBER)up FIELDKEY(FIELDNUMBER,TYPENUMBER)u";
  const std::string bands =
      " TYPENUMBER:L4 DETAILNUMBER:B1 DETAILNAME:T32 ABSOLUTE:B1 PAGEBEFORE:B1 PAGEAFTER:B1 WITHPRIOR:B1"
      " WITHNEXT:B1 XPOS:L4 YPOS:L4 WIDTH:L4 HEIGHT:L4"
      " TYPENUMBERKEY(TYPENUMBER,DETAILNUMBER)up NAMEKEY(TYPENUMBER,DETAILNAME)u";
  const std::string design =
      " DESIGNNUMBER:L4 TYPENUMBER:L4 DESIGNNAME:T32"
      " DESIGNNUMBERKEY(DESIGNNUMBER)up TYPEKEY(TYPENUMBER,DESIGNNAME)u";
  const std::string content =
      " DESIGNNUMBER:L4 SEQUENCENUMBER:L4 RECORDTYPE:T1 BCTYPE:B1 THEDATA:X500"
      " DESIGNNUMBERKEY(DESIGNNUMBER,RECORDTYPE,BCTYPE)e DESIGNNUMBERSEQ(DESIGNNUMBER,SEQUENCENUMBER)up";
  // The I_ tables repeat the main tables' layouts and the E_ tables the layout database's,
  // differing in label and prefix. R_StdDes, E_Design and E_Content are the only ones marked
  // creatable.
  const std::string expected[] = {
      "R_Types R_T LTypes" + types,
      "R_Fields R_F AllFields" + fields,
      "R_FonT R_O FonTypes" + font,
      "R_BonTypes R_B BonTypes" + bands,
      "R_Pformats R_P PaperFor FORMATNAME:T40 PAPERSCALE:T20 PAPERORIENTATION:T20 PAPERWIDTH:L4"
      " PAPERHEIGHT:L4 FORMATKEY(FORMATNAME)up",
      "R_Design R_D Layouts" + design,
      "R_Content R_C Contents" + content,
      "R_StdDes R_S StdDesign creatable TYPENR:L4 STANDARDDESIGN:L4 TYPENUMBERKEY(TYPENR)upe",
      "I_Types I_T LTypes" + types,
      "I_Fields I_F AllFields" + fields,
      "I_FonT I_O FonTypes" + font,
      "I_BonTypes I_B BonTypes" + bands,
      "E_Design E_D Layouts creatable" + design,
      "E_Content E_C Contents creatable" + content,
  };
  const std::vector<store::Table*> tables = allTables();
  // Checking the count first keeps the indexed loop from reading past expected.
  ASSERT_EQ(tables.size(), std::size(expected));
  for (std::size_t i = 0; i < tables.size(); ++i)
    EXPECT_EQ(describe(tables[i]->declaration()), expected[i]);
}

TEST_F(DesignDatabaseTest, ReportTypeNamesAreUniqueRegardlessOfCase) {
  createAndOpen(R_Types);
  R_Types->clear();
  R_T->TYPENUMBER = 1;
  R_T->TYPENAME = "Invoice";
  ASSERT_TRUE(R_Types->add());
  R_T->TYPENUMBER = 2;
  R_T->TYPENAME = "INVOICE";
  EXPECT_FALSE(R_Types->add());
  // add reports error 40 with this text for a duplicate key. duplicate() then names the type-name
  // key, which compared "Invoice" and "INVOICE" as equal, and not the type-number key.
  EXPECT_EQ(ERRORCODE(), 40);
  EXPECT_EQ(ERROR(), "Creates Duplicate Key");
  EXPECT_TRUE(R_Types->duplicate(R_T_TYPENAMEKEY));
  EXPECT_FALSE(R_Types->duplicate(R_T_TYPENUMBERKEY));
}

TEST_F(DesignDatabaseTest, TwoFieldsMayShareAName) {
  createAndOpen(R_Fields);
  for (int n : {1, 2}) {
    R_Fields->clear();
    R_F->FIELDNUMBER = n;
    // FIELDNAMEKEY is declared without the unique flag, so a second record with the same FIELDNAME
    // is accepted.
    R_F->FIELDNAME = "CUS:NAME";
    R_F->USERFIELDNAME = "Customer";
    ASSERT_TRUE(R_Fields->add()) << ERRORCODE();
  }
  EXPECT_EQ(R_Fields->records(), 2);
}

TEST_F(DesignDatabaseTest, EmptyContentRecordIsFoundOnlyBySequence) {
  createAndOpen(R_Content);
  R_Content->clear();
  // This record leaves every DESIGNNUMBERKEY component empty: zero number, blank record type and
  // zero band type. That key omits empty entries, so the record goes only into DESIGNNUMBERSEQ.
  R_C->DESIGNNUMBER = 0;
  R_C->SEQUENCENUMBER = 5;
  ASSERT_TRUE(R_Content->add());
  R_Content->clear();
  R_C->DESIGNNUMBER = 1;
  R_C->SEQUENCENUMBER = 1;
  R_C->RECORDTYPE = "A";
  ASSERT_TRUE(R_Content->add());
  // Walking DESIGNNUMBERKEY from its start meets only the second record; the empty one is absent.
  ASSERT_TRUE(R_Content->set(R_C_DESIGNNUMBERKEY));
  ASSERT_TRUE(R_Content->next());
  EXPECT_EQ(R_C->SEQUENCENUMBER, 1);
  EXPECT_FALSE(R_Content->next());
  R_Content->clear();
  R_C->SEQUENCENUMBER = 5;
  EXPECT_FALSE(R_Content->get(R_C_DESIGNNUMBERKEY));
  ASSERT_TRUE(R_Content->get(R_C_DESIGNNUMBERSEQ));
  EXPECT_EQ(R_C->DESIGNNUMBER, 0);
}

TEST_F(DesignDatabaseTest, ContentDataPassesUnchangedAsBinary) {
  createAndOpen(R_Content);
  R_Content->clear();
  R_C->DESIGNNUMBER = 3;
  R_C->SEQUENCENUMBER = 1;
  R_C->RECORDTYPE = "c";
  R_C->BCTYPE = 6;
  for (int i = 0; i < 500; ++i)
    R_C->THEDATA.data()[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(R_Content->add());
  // The whole buffer is copied before clear() so the fetched record can be compared byte for byte.
  const ContentRecord written = *R_C;
  R_Content->clear();
  R_C->DESIGNNUMBER = 3;
  R_C->RECORDTYPE = "C";  // record types compare without case
  R_C->BCTYPE = 6;
  ASSERT_TRUE(R_Content->get(R_C_DESIGNNUMBERKEY));
  // The comparison covers RECORDTYPE too, so the stored "c" came back, not the "C" used for the
  // lookup.
  EXPECT_EQ(std::memcmp(&written, &*R_C, sizeof(ContentRecord)), 0);
}

TEST_F(DesignDatabaseTest, StandaloneBuildsCreateOnlyTheirThreeTables) {
  // A standalone build may create only R_StdDes, E_Design and E_Content; each of the four other
  // tables tried below fails with error 54.
  setProgramKind(ProgramKind::Standalone);
  Glo_E_Design_Name = dir_ + "/exchange.db\\!Designs";
  Glo_E_Content_Name = dir_ + "/exchange.db\\!Contents";
  EXPECT_TRUE(R_StdDes->create());
  EXPECT_TRUE(E_Design->create());
  EXPECT_TRUE(E_Content->create());
  for (store::Table* table :
       {static_cast<store::Table*>(&R_Types.get()), static_cast<store::Table*>(&R_Design.get()),
        static_cast<store::Table*>(&R_Content.get()), static_cast<store::Table*>(&I_Types.get())}) {
    EXPECT_FALSE(table->create()) << table->declaration().label;
    EXPECT_EQ(ERRORCODE(), 54);
    EXPECT_EQ(ERROR(), "No Create Attribute");
  }
  // A library build also refuses R_Fields, while the setup program may create it.
  setProgramKind(ProgramKind::Library);
  EXPECT_FALSE(R_Fields->create());
  setProgramKind(ProgramKind::SetupProgram);
  EXPECT_TRUE(R_Fields->create());
}

TEST_F(DesignDatabaseTest, UpdateTablesReadTheMainLayout) {
  createAndOpen(R_Types);
  R_Types->clear();
  R_T->TYPENUMBER = 9;
  R_T->TYPENAME = "Order";
  ASSERT_TRUE(R_Types->add());
  // Pointing the update name at the main database gives I_Types the same name as R_Types, so it
  // reads the record just added.
  Glo_File_I_Files = dir_ + "/main.db";
  SETRPTDESFILENAMES();
  ASSERT_TRUE(I_Types->open()) << ERRORCODE();
  I_Types->clear();
  // The lowercase name finds "Order" because the type-name key compares without case.
  I_T->TYPENAME = "order";
  ASSERT_TRUE(I_Types->get(I_T_TYPENAMEKEY));
  EXPECT_EQ(I_T->TYPENUMBER, 9);
}

TEST_F(DesignDatabaseTest, EachLogicalThreadHasItsOwnTablesAndErrors) {
  createAndOpen(R_Types);
  R_T->TYPENAME = "main thread";
  {
    // Making another context current switches R_Types, R_T and ERRORCODE to that context's own
    // instances, which start closed and blank.
    ui::ThreadContext other(2);
    ui::setCurrentContext(&other);
    EXPECT_FALSE(R_Types->isOpen());  // starts closed and cleared
    EXPECT_TRUE(R_T->TYPENAME.isBlank());
    EXPECT_EQ(R_T->TYPENUMBER, 0);
    EXPECT_FALSE(R_Types->next());
    EXPECT_EQ(ERRORCODE(), store::FileNotOpen);
    ASSERT_TRUE(R_Types->open());
    R_Types->close();
    // Resetting to null returns to the first thread's instances before the checks below.
    ui::setCurrentContext(nullptr);
  }
  EXPECT_EQ(ERRORCODE(), 0);  // the other thread's error stayed there
  EXPECT_TRUE(R_Types->isOpen());
  EXPECT_EQ(R_T->TYPENAME, "main thread");
}

TEST_F(DesignDatabaseTest, TransactionsSpanMainAndLayoutDatabases) {
  createAndOpen(R_Types);
  createAndOpen(R_Design);
  // LOGOUT opens one transaction over tables in both the main and layout databases, so the
  // ROLLBACK below removes the add in each.
  ASSERT_TRUE(LOGOUT(2, {&R_Types.get(), &R_Design.get()}));
  R_Types->clear();
  R_T->TYPENUMBER = 1;
  ASSERT_TRUE(R_Types->add());
  R_Design->clear();
  R_D->DESIGNNUMBER = 1;
  ASSERT_TRUE(R_Design->add());
  ASSERT_TRUE(ROLLBACK());
  EXPECT_EQ(R_Types->records(), 0);
  EXPECT_EQ(R_Design->records(), 0);
}

}  // namespace
