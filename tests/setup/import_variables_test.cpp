// Importing the variables of report-structure files: report types, design names, fields reused or
// added and linked, the log written on a file, and failures that are not imports.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/setup/import_fixture.h"
#include "tests/setup/structure_files.h"

namespace {

using namespace setup;

// Tests the variable import by feeding record text through importText, or a file entry through
// ImportReportFile, and then reading back the type, design, field and link tables that the fixture
// exposes, each in key order. A helper builds each record line, so a test states only the values
// that differ from the defaults. The fixture's log, paper table and parse state are handed to the
// import, so a log must be opened before an import to capture what that import writes. Tests that
// run the import under withWriteProtected on the main database check the failures reported and
// that nothing is linked to a field or type that was not added.
class ImportVariablesTest : public ImportFixture {
 protected:
  // One variable record line.
  static std::string variable(const std::string& type, const std::string& design,
                              const std::string& description, const std::string& name,
                              const std::string& kind = "FIELD", const std::string& just = "L",
                              const std::string& picture = "@s20") {
    // Every value is quoted and comma-separated, and the first two values are the same on every
    // line, so only type, design, description, name, kind, justification and picture vary between
    // records.
    return "\"Shop\",\"PrintIt\",\"" + type + "\",\"" + design + "\",\"" + description + "\",\"" + name +
           "\",\"" + kind + "\",\"" + just + "\",\"" + picture + "\"\n";
  }

  // (field number, user name, field name, type, band, justification, resizable, picture)
  using FieldRow = std::tuple<int, std::string, std::string, int, int, std::string, int, std::string>;
  std::vector<FieldRow> fields() {
    std::vector<FieldRow> rows;
    // Rows come in field-number order through R_F_FIELDNUMBERKEY, so expected lists give fields by
    // ascending number.
    for (const FieldsRecord& f : rowsOf(R_Fields, R_F_FIELDNUMBERKEY))
      rows.emplace_back(int{f.FIELDNUMBER}, f.USERFIELDNAME.str(), f.FIELDNAME.str(), f.FIELDTYPE, f.BAND,
                        f.JUSTIFICATION.str(), f.RESIZABLE, f.PICTURE.str());
    return rows;
  }
  std::vector<std::pair<int, int>> links() {
    std::vector<std::pair<int, int>> rows;
    // Rows come in R_O_TYPEKEY order, which the expected link lists follow.
    for (const FonTRecord& o : rowsOf(R_FonT, R_O_TYPEKEY))
      rows.emplace_back(int{o.TYPENUMBER}, int{o.FIELDNUMBER});  // packed fields read as values
    return rows;
  }
  std::vector<std::tuple<int, std::string, int, int>> types() {  // number, name, standard design, details
    std::vector<std::tuple<int, std::string, int, int>> rows;
    for (const TypesRecord& t : rowsOf(R_Types, R_T_TYPENUMBERKEY))
      rows.emplace_back(int{t.TYPENUMBER}, t.TYPENAME.str(), int{t.STANDARDDESIGN}, t.NUMBEROFDETAILS);
    return rows;
  }

  // Left at its defaults and passed where a test imports variables only; tests that want layouts
  // build their own options with importLayouts set.
  ImportOptions variablesOnly_;
};

TEST_F(ImportVariablesTest, VariablesBecomeFieldsOfTheFirstRecordsTypeWithItsDesign) {
  ImportOptions options;
  // With the form on and the footer off, every field's band below is 11: form 1 plus header 2 plus
  // detail 8.
  options.onForms = true;
  options.onFooter = false;
  const ImportFileResult result =
      importText("shop.rdf",
                 variable("Orders", "Basic", "Customer", "CUS:Name", "FIELD", "L", "@s30") +
                     variable("Other", "Ignored", "Logo", "LOC:Logo", " image ", "", "") +
                     variable("Orders", "", "Paid", "ORD:Paid", "checkbox", "r", "") +
                     variable("Orders", "", "Notes", "ORD:Notes", "Text", "D", "") +
                     variable("Orders", "", "Flag", "ORD:Flag", "CHECK", "X", "") + "\"\",\"\"\n" +
                     "ReportType: Orders\n" + variable("Orders", "", "After", "ORD:After"),
                 options);
  EXPECT_TRUE(result.isComplete());
  // The file holds five records before the line of two empty values; the record after the
  // ReportType line is not counted. The "Other" record still becomes a field linked to Orders,
  // because only the first record chooses the type and design.
  EXPECT_EQ(result.variables.records, 5);
  EXPECT_TRUE(result.variables.typeAdded);
  EXPECT_TRUE(result.variables.designAdded);
  // Orders is type 1, its standard design is 1 (Basic), and it has one detail.
  EXPECT_EQ(types(), (std::vector<std::tuple<int, std::string, int, int>>{{1, "Orders", 1, 1}}));
  const auto designs = rowsOf(R_Design, R_D_DESIGNNUMBERKEY);
  ASSERT_EQ(designs.size(), 1u);
  EXPECT_EQ(
      std::make_tuple(int{designs[0].DESIGNNUMBER}, int{designs[0].TYPENUMBER}, designs[0].DESIGNNAME.str()),
      std::make_tuple(1, 1, std::string("Basic")));
  EXPECT_EQ(R_Content->records(), 0);  // a design without content
  // Bands: form 1 + header 2 + detail 8; types in any case, "CHECK" is no type.
  EXPECT_EQ(fields(), (std::vector<FieldRow>{
                          {1, "Customer", "CUS:Name", 2, 11, "L", 1, "@s30"},
                          {2, "Logo", "LOC:Logo", 1, 11, "", 1, ""},
                          {3, "Paid", "ORD:Paid", 4, 11, "r", 1, ""},
                          {4, "Notes", "ORD:Notes", 8, 11, "D", 1, ""},
                          {5, "Flag", "ORD:Flag", 0, 11, "X", 1, ""},
                      }));
  EXPECT_EQ(links(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}));
}

TEST_F(ImportVariablesTest, ImportingTheSameFileTwiceAddsNothingButMissingLinks) {
  const std::string longDescription(40, 'd');  // stored cut to 32, found again by its first 32
  const std::string text = variable("Orders", "Basic", "Customer", "CUS:Name") +
                           variable("Orders", "Basic", longDescription, "ORD:Long");
  ASSERT_TRUE(importText("shop.rdf", text, variablesOnly_).isComplete());
  EXPECT_EQ(std::get<1>(fields().at(1)), std::string(32, 'd'));
  // Deleting the link of type 1 to field 2 leaves the second import exactly one link to restore;
  // the key values go into the R_O record before the get.
  R_FonT->clear();
  R_O->TYPENUMBER = 1;
  R_O->FIELDNUMBER = 2;
  ASSERT_TRUE(R_FonT->get(R_O_TYPEKEY));
  ASSERT_TRUE(R_FonT->erase());

  // Type, design and both fields are found again; the long description matches by its first 32
  // characters, so no field is added.
  const ImportFileResult again = importText("shop.rdf", text, variablesOnly_);
  EXPECT_TRUE(again.isComplete());
  EXPECT_FALSE(again.variables.typeAdded);
  EXPECT_FALSE(again.variables.designAdded);
  EXPECT_EQ(again.variables.fieldsAdded, 0);
  EXPECT_EQ(again.variables.linksAdded, 1);
  EXPECT_EQ(fields().size(), 2u);
  EXPECT_EQ(links(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
  EXPECT_EQ(R_Design->records(), 1);
}

TEST_F(ImportVariablesTest, ANameWithAnotherDescriptionIsANewFieldUnlessTheTypeOffersIt) {
  ASSERT_TRUE(
      importText("a.rdf", variable("First", "", "Customer", "CUS:Name"), variablesOnly_).isComplete());
  // Another type, another description: a second field of that name.
  ASSERT_TRUE(importText("b.rdf", variable("Second", "", "Client", "cus:name"), variablesOnly_).isComplete());
  EXPECT_EQ(fields().size(), 2u);
  // "cus:name" under type Second gets its own field 2, because its description Client differs from
  // Customer.
  EXPECT_EQ(links(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
  // The first type already offers a field of that name: it is reused, whatever its description.
  const ImportFileResult third =
      importText("c.rdf", variable("First", "", "Buyer", "CUS:NAME"), variablesOnly_);
  // The name matches field 1 whatever its case, and that field is already linked to First, so
  // nothing is added or linked.
  EXPECT_EQ(third.variables.fieldsAdded, 0);
  EXPECT_EQ(third.variables.linksAdded, 0);
  // The same description (any case) is reused and linked to a new type.
  const ImportFileResult fourth =
      importText("d.rdf", variable("Third", "", "CLIENT", "CUS:Name"), variablesOnly_);
  // Third is a new type, number 3; CLIENT matches field 2's description without regard to case, so
  // only a link to field 2 is added.
  EXPECT_EQ(fourth.variables.fieldsAdded, 0);
  EXPECT_EQ(links(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 2}}));
}

TEST_F(ImportVariablesTest, WithLayoutsChosenTheDesignComesFromTheLayoutImport) {
  ImportOptions both;
  both.importLayouts = true;
  // The records name the design FromRecords, but with layouts imported the design takes the
  // LayoutName given in the structure part.
  const ImportFileResult result =
      importText("shop.rdf",
                 variable("Orders", "FromRecords", "Customer", "CUS:Name") + "\"\"\nReportType: Orders\n" +
                     "LayoutName: FromStructure\nR REPORT,AT(0,0,5000,5000)\n END\n",
                 both);
  EXPECT_TRUE(result.isComplete());
  const auto designs = rowsOf(R_Design, R_D_DESIGNNUMBERKEY);
  ASSERT_EQ(designs.size(), 1u);
  EXPECT_EQ(designs[0].DESIGNNAME.str(), "FromStructure");
  EXPECT_EQ(std::get<2>(types().at(0)), 0);  // no standard design set
}

TEST_F(ImportVariablesTest, TheLogOnAFile) {
  // Opened with true, the file starts empty, as the end of this test shows.
  ASSERT_TRUE(log_.open(path("import.log"), true));
  importText("shop.rdf",
             variable("Orders", "", "Customer name of the order", "CUS:VeryLongFieldNameOver20", "FIELD", "c",
                      "@s30 and a long picture") +
                 variable("Orders", "", "Customer name of the order", "CUS:VeryLongFieldNameOver20") +
                 variable("Orders", "", "Logo", "LOC:Logo", "IMAGE", "", ""),
             variablesOnly_);
  log_.close();
  // The log's rule is 80 copies of the byte 0x97.
  const std::string rule(80, '\x97');
  // The duplicate record gets no row. The label is cut to 20 characters, the description is padded
  // to 30, "c" prints as Center, an empty justification as None, and the picture is cut to its
  // first 13 characters.
  EXPECT_EQ(testsupport::readFile(path("import.log")),
            "\n\n"
            "Application: SHOP.APP\n"
            "Import file: " +
                path("shop.rdf") +
                "\n"
                "Procedure:   PrintIt\n"
                "Report:      Orders\n"
                "Design:      No design imported\n"
                "\n"
                "Fields on report:\n" +
                rule + "\n" + "Label               Description                   Type      Just.  Picture\n" +
                rule + "\n" +
                "CUS:VeryLongFieldNamCustomer name of the order    FIELD     Center @s30 and a lo\n"
                "LOC:Logo            Logo                          IMAGE     None\n" +
                rule + "\n");

  // Appending: a second run adds below the first.
  ASSERT_TRUE(log_.open(path("import.log"), false));
  // Opened with false, the file keeps the first run and the new line is appended.
  log_.writeLine("second run");
  log_.close();
  const std::string appended = testsupport::readFile(path("import.log"));
  // 11 is the length of "second run\n", so the file ends with the appended line.
  EXPECT_EQ(appended.substr(appended.size() - 11), "second run\n");
  // Opening again with true empties the file.
  ASSERT_TRUE(log_.open(path("import.log"), true));
  log_.close();
  EXPECT_EQ(testsupport::readFile(path("import.log")), "");
}

TEST_F(ImportVariablesTest, JustificationWords) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "None"},    {" ", "None"},  {"D", "Default"}, {"l", "Left"},
      {"C", "Center"}, {"r", "Right"}, {"X", ""}};
  for (const auto& [letter, word] : cases)
    EXPECT_EQ(JustificationWord(letter), word) << letter;
}

TEST_F(ImportVariablesTest, FailuresAreReportedAndNothingIsLinkedToWhatWasNotAdded) {
  // The main database write-protected: neither the type nor any field can be added.
  ImportFileResult noType;
  withWriteProtected("main.db", [&] {
    noType = importText("shop.rdf", variable("Orders", "", "Customer", "CUS:Name"), variablesOnly_);
  });
  EXPECT_FALSE(noType.isComplete());
  // A type number of 0 means no type was added. The one failure names the type, and no field was
  // added or linked without it.
  EXPECT_EQ(noType.variables.typeNumber, 0);
  ASSERT_EQ(noType.variables.failures.size(), 1u);
  EXPECT_EQ(noType.variables.failures[0].what, "report type Orders");
  EXPECT_EQ(R_Fields->records(), 0);
  EXPECT_EQ(R_FonT->records(), 0);

  // A variable file without a report type name, and one that does not open.
  const ImportFileResult unnamed =
      importText("unnamed.rdf", variable("", "", "Customer", "CUS:Name"), variablesOnly_);
  EXPECT_FALSE(unnamed.isComplete());
  // With an empty type name, nothing is written to the types table.
  EXPECT_EQ(R_Types->records(), 0);
  ImportFileEntry missing{path("missing.rdf"), "missing.rdf", ""};
  // The fixture's papers, parse state and log go to ImportReportFile directly, since the file
  // behind the entry does not exist.
  const ImportFileResult notRead = ImportReportFile(missing, variablesOnly_, papers_, parse_, log_);
  EXPECT_FALSE(notRead.variables.read);
  EXPECT_EQ(notRead.variables.readFailure.text, "File Not Found");
  EXPECT_FALSE(notRead.isComplete());
}

TEST_F(ImportVariablesTest, AFieldThatCannotBeAddedIsLoggedAsAnErrorAndNotLinked) {
  // The type exists and offers one field; then the main database refuses every write.
  ASSERT_TRUE(
      importText("a.rdf", variable("Orders", "", "Customer", "CUS:Name"), variablesOnly_).isComplete());
  ImportFileResult result;
  ASSERT_TRUE(log_.open(path("import.log"), true));
  // The type and its first field already exist, so under protection only adding the new field can
  // fail.
  withWriteProtected("main.db", [&] {
    result = importText("b.rdf", variable("Orders", "", "Amount", "ORD:Amount"), variablesOnly_);
  });
  log_.close();
  ASSERT_EQ(result.variables.failures.size(), 1u);
  EXPECT_EQ(result.variables.failures[0].what, "field ORD:Amount");
  EXPECT_EQ(result.variables.fieldsAdded, 0);
  // Only the link made by the first import remains; the field that failed is not linked.
  EXPECT_EQ(links(), (std::vector<std::pair<int, int>>{{1, 1}}));
  const std::string log = testsupport::readFile(path("import.log"));
  const StoreFailure& failure = result.variables.failures[0].failure;
  // The error line gives the field, then the failure's code and text separated by a comma.
  EXPECT_NE(log.find("***  ERROR ***  Error adding the field ORD:Amount: " + std::to_string(failure.code) +
                     ", " + failure.text + "\n"),
            std::string::npos);
  EXPECT_EQ(log.find("ORD:Amount          Amount"), std::string::npos);  // no row as an added field
}

}  // namespace
