// Imported structures written as designs: the records of a realistic structure, the report type's
// detail bands, the rules for positions, sizes and bound fields, the refusals, and records that
// fail to be written.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "setup/import_layout.h"
#include "tests/setup/import_fixture.h"
#include "tests/setup/structure_files.h"

namespace {

using namespace setup;
using designer::LayoutBand;
using designer::LayoutControl;
using designer::LayoutHeader;
using Outcome = LayoutImportResult::Outcome;

// Runs each structure import with only the layout part switched on, over the fixture's freshly
// emptied tables, so every test either builds the report type it needs through addType or expects
// Outcome::TypeMissing.
class ImportLayoutTest : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    // With variables off, the import adds neither the report type nor its fields; the tests that
    // need them add them by hand first.
    layoutsOnly_.importVariables = false;
    layoutsOnly_.importLayouts = true;
  }

  // The report type "Orders" (number 1) offering the fields named.
  void addType(const std::vector<std::string>& fields, const std::string& typeName = "Orders",
               int number = 1) {
    R_Types->clear();
    R_T->TYPENUMBER = number;
    R_T->TYPENAME = typeName;
    // A failed ASSERT here returns from this helper only; the calling test goes on with whatever
    // rows were added.
    ASSERT_TRUE(R_Types->add());
    for (const std::string& field : fields) {
      R_Fields->clear();
      // Numbers follow the table's count, so they stay unique across calls as long as nothing is
      // deleted: addType({"AMOUNT"}) then addType({"SECRET"}, "Other", 2) give AMOUNT 1 and SECRET
      // 2.
      R_F->FIELDNUMBER = static_cast<std::int32_t>(R_Fields->records() + 1);
      R_F->FIELDNAME = field;
      // PositionsSizesAndBoundFields expects this user name ("The AMOUNT") on the bound control,
      // so the import takes it from the field row and not from the structure.
      R_F->USERFIELDNAME = "The " + field;
      ASSERT_TRUE(R_Fields->add());
      // The fields-on-type row is what ties a field to this type; a field that has a row only for
      // another type is not bound by a layout of this one.
      R_FonT->clear();
      R_O->TYPENUMBER = number;
      R_O->FIELDNUMBER = R_F->FIELDNUMBER;
      ASSERT_TRUE(R_FonT->add());
    }
  }

  // A structure of the type "Orders", layout "Basic", with the report line, body and detail list.
  static std::string structure(const std::string& body, const std::string& details,
                               const std::string& report = "R REPORT,AT(1000,2000,6000,9000),THOUS") {
    // With the defaults, structure("", "") is the two header lines, the REPORT line, " END"
    // closing the report, and the "DETAILS AND NUMBERS" line with nothing after it. The default
    // REPORT line gives a detail area 6000 wide and 9000 high, which a band without AT takes as
    // its size.
    return "ReportType: Orders\nLayoutName: Basic\n" + report + "\n" + body + " END\nDETAILS AND NUMBERS\n" +
           details;
  }

  LayoutImportResult importLayout(const std::string& text) {
    // Each call rewrites the same "orders.rdf", and the layout name comes from the text, so
    // importing unchanged text twice meets an existing layout; tests that import twice put another
    // name in place of "Basic".
    return importText("orders.rdf", text, layoutsOnly_).layout;
  }

  // (position, name) of every band record of a design.
  static std::vector<std::pair<int, std::string>> bandRecords(const std::vector<Content>& all) {
    // Collected in content order; the realistic and unlisted-band tests show that band records
    // come out in position order.
    std::vector<std::pair<int, std::string>> bands;
    for (const Content& c : all) {
      if (const auto* b = std::get_if<LayoutBand>(&c.record))
        bands.emplace_back(b->bandPosition, b->BANDNAME.str());
    }
    return bands;
  }

  // (detail number, name) of every band of report type 1, and its number of details.
  static std::pair<std::vector<std::pair<int, std::string>>, int> typeBands() {
    std::vector<std::pair<int, std::string>> bands;
    // The key orders the bands of all types; only type 1's are kept, since some tests add a second
    // type.
    R_BonTypes->set(R_B_TYPENUMBERKEY);
    while (R_BonTypes->next())
      if (R_B->TYPENUMBER == 1) bands.emplace_back(R_B->DETAILNUMBER, R_B->DETAILNAME.str());
    // Reads type 1 back by number so the second member is the stored NUMBEROFDETAILS and not a
    // count of the rows found.
    R_Types->clear();
    R_T->TYPENUMBER = 1;
    EXPECT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
    return {bands, R_T->NUMBEROFDETAILS};
  }

  ImportOptions layoutsOnly_;
};

// (band type, position, x, y, width, height, name, absolute, page before, page after, with prior)
using BandRow = std::tuple<int, int, int, int, int, int, std::string, int, int, int, int>;
// Packs the fields into one tuple so that a failed comparison of whole vectors prints every field
// of each row.
BandRow rowOf(const LayoutBand& b) {
  return {b.BANDTYPE,       b.bandPosition, b.XPOS,       b.YPOS,      b.WIDTH,    b.HEIGHT,
          b.BANDNAME.str(), b.ABSOLUTE,     b.PAGEBEFORE, b.PAGEAFTER, b.WITHPRIOR};
}
// (control type, position, x, y, width, height, user field name, field name, justification, picture)
using ControlRow = std::tuple<int, int, int, int, int, int, std::string, std::string, char, std::string>;
ControlRow rowOf(const LayoutControl& c) {
  return {c.CONTROLTYPE,         c.bandPosition,    c.XPOS,          c.YPOS,         c.WIDTH, c.HEIGHT,
          c.USERFIELDNAME.str(), c.FIELDNAME.str(), c.JUSTIFICATION, c.PICTURE.str()};
}

// Imports variables and layout together from the invoice structure and checks each record written.
TEST_F(ImportLayoutTest, ARealisticStructureBecomesItsDesignRecordByRecord) {
  ImportOptions both;
  both.importLayouts = true;
  const ImportFileResult result = importFile(structureTestFile("invoice.rdf"), both);
  EXPECT_TRUE(result.isComplete());
  EXPECT_TRUE(result.variables.typeAdded);
  EXPECT_FALSE(result.variables.designAdded);  // the layout import adds the design
  EXPECT_EQ(result.variables.fieldsAdded, 9);
  ASSERT_EQ(result.layout.outcome, Outcome::Imported);
  EXPECT_EQ(result.layout.bandsAdded, 4);
  // 28 is one header, seven band records (three page bands and four details) and twenty controls,
  // as the sequence check below confirms.
  EXPECT_EQ(result.layout.recordsWritten, 28);
  EXPECT_EQ(result.layout.controlsSkipped, 0);

  R_Types->clear();
  R_T->TYPENAME = "INVOICE";
  ASSERT_TRUE(R_Types->get(R_T_TYPENAMEKEY));
  // Four matches the four detail bands added to the type.
  EXPECT_EQ(R_T->NUMBEROFDETAILS, 4);
  EXPECT_EQ(int{R_T->STANDARDDESIGN}, 0);  // packed fields are read as values
  const auto designs = rowsOf(R_Design, R_D_DESIGNNUMBERKEY);
  ASSERT_EQ(designs.size(), 1u);
  EXPECT_EQ(designs[0].DESIGNNAME.str(), "Standard");
  EXPECT_EQ(int{designs[0].TYPENUMBER}, int{R_T->TYPENUMBER});

  // (detail number, name, absolute, page before, page after, with prior, height)
  std::vector<std::tuple<int, std::string, int, int, int, int, int>> bands;
  // Type bands carry detail numbers 1 to 4; in the design the same bands sit at positions 4 to 7,
  // each detail number plus 3, since positions 1 to 3 hold FORM, HEADER and FOOTER.
  for (const BonTypesRecord& b : rowsOf(R_BonTypes, R_B_TYPENUMBERKEY))
    bands.emplace_back(b.DETAILNUMBER, b.DETAILNAME.str(), b.ABSOLUTE, b.PAGEBEFORE, b.PAGEAFTER, b.WITHPRIOR,
                       int{b.HEIGHT});
  EXPECT_EQ(bands, (std::vector<std::tuple<int, std::string, int, int, int, int, int>>{
                       {1, "DetailLines", 1, 0, 0, 0, 250},
                       {2, "CustomerHeader", 0, 0, 0, 0, 300},
                       {3, "TotalsFooter", 0, 0, 1, 0, 600},
                       {4, "DetailNotes", 0, 1, 0, 2, 800},
                   }));

  const std::vector<Content> all = contents(designs[0].DESIGNNUMBER);
  ASSERT_EQ(all.size(), 28u);
  // Sequence numbers run from 1 without gaps, so index i holds sequence i + 1.
  for (std::size_t i = 0; i < all.size(); ++i)
    EXPECT_EQ(all[i].sequence, static_cast<int>(i + 1));
  EXPECT_EQ(all[0].type, 'A');
  EXPECT_EQ(all[0].bctype, 2);  // the REPORT line's kind

  // Fields not set here keep their defaults and must match the written record too, since the
  // comparison covers the whole header.
  LayoutHeader header;
  header.PAPERSCALE = '1';
  header.ORIENTATION = 'P';
  header.paper = {8500, 11000};
  header.detailArea = {500, 1500, 7500, 8000};
  header.FONTNAME = "Arial";
  header.FONTSTYLE = 400;
  header.FONTSIZE = 10;
  header.FONTCOLOR = 0;
  header.BCTYPE = designer::kDetailNumberedHeader;  // the REPORT line's kind: positions by detail number
  EXPECT_EQ(std::get<LayoutHeader>(all[0].record), header);

  std::vector<BandRow> bandRows;
  for (const LayoutBand& b : recordsOf<LayoutBand>(all))
    bandRows.push_back(rowOf(b));
  // Page bands keep their AT; detail bands get -1 for x and y, the detail area's width of 7500 and
  // their own height, with flags matching the type's bands above.
  EXPECT_EQ(bandRows, (std::vector<BandRow>{
                          {4, 1, 500, 500, 7500, 10000, "FORM", 0, 0, 0, 0},
                          {5, 2, 500, 1000, 7500, 500, "HEADER", 0, 0, 0, 0},
                          {6, 3, 500, 10000, 7500, 400, "FOOTER", 0, 0, 0, 0},
                          {7, 4, -1, -1, 7500, 250, "DetailLines", 1, 0, 0, 0},
                          {7, 5, -1, -1, 7500, 300, "CustomerHeader", 0, 0, 0, 0},
                          {7, 6, -1, -1, 7500, 600, "TotalsFooter", 0, 0, 1, 0},
                          {7, 7, -1, -1, 7500, 800, "DetailNotes", 0, 1, 0, 2},
                      }));

  // Controls appear in the order they were written, not sorted by position: the three at position
  // 3 come after those at position 7, and the FORM's first control is a type 2 with the band's
  // whole size.
  const std::vector<LayoutControl> controls = recordsOf<LayoutControl>(all);
  std::vector<ControlRow> controlRows;
  for (const LayoutControl& c : controls)
    controlRows.push_back(rowOf(c));
  EXPECT_EQ(controlRows, (std::vector<ControlRow>{
                             {2, 1, 0, 0, 7500, 10000, "", "", 'D', ""},
                             {1, 1, 100, 100, 1500, 700, "?Image1", "?Image1", 'D', "logo.bmp"},
                             {5, 2, 100, 50, 2000, 250, "?String1", "?String1", 'D', "Invoice"},
                             {5, 2, 4400, 50, 550, 250, "?String2", "?String2", 'D', "Date:"},
                             {6, 2, 5000, 50, 1200, 250, "Invoice date", "INV:Date", 'R', "@d6"},
                             {6, 2, 6300, 50, 1000, 250, "Invoice number", "INV:Number", 'R', "@n_7"},
                             {3, 2, 0, 450, 7500, 0, "?Line1", "?Line1", 'D', ""},
                             {6, 4, 100, 20, 4000, 200, "Item description", "ITM:Description", 'L', "@s40"},
                             {6, 4, 5500, 20, 1500, 200,
                              "Item amount (Bel\xf8"
                              "b)",
                              "ITM:Amount", 'R', "@n-12.2"},
                             {3, 4, 0, 240, 7500, 0, "?Line2", "?Line2", 'D', ""},
                             {6, 5, 100, 50, 3000, 200, "Customer name", "CUS:Name", 'D', "@s30"},
                             {7, 5, 4000, 50, 800, 200, "Paid", "INV:Paid", 'D', "Paid"},
                             {4, 6, 3500, 0, 4000, 550, "", "", 'D', "Totals"},
                             {5, 6, 3600, 150, 1800, 200, "?String5", "?String5", 'D', "Total (incl. VAT):"},
                             {6, 6, 5500, 150, 1500, 200, "Invoice total", "INV:Total", 'R', "@n-12.2"},
                             {8, 7, 100, 0, 7300, 750, "Notes", "INV:Notes", 'D', ""},
                             {2, 7, 0, 0, 7500, 800, "", "", 'D', ""},
                             // PAGENO: the page-number field, its picture kept
                             {6, 3, 6000, 100, 1000, 200, "Pagenumber", "Pagenumber", 'C', "@pPage <<<#p"},
                             {5, 3, 100, 100, 3000, 200, "?String7", "?String7", 'D', "Don't forget to pay"},
                             {1, 3, 3500, 50, 500, 300, "Company logo", "LOC:Logo", 'D', ""},
                         }));
  // Colours, frames, fonts and flags.
  EXPECT_EQ(controls[0].LINECOLOR, 0);
  // Indexes follow the list above from 0: 2 and 3 are ?String1 and ?String2, 6 is ?Line1, 12 the
  // Totals control, 15 Notes, 16 the type 2 control at position 7 and 18 ?String7.
  EXPECT_EQ(controls[0].BOXCOLOR, -1);
  EXPECT_EQ(controls[2].TRANSPARENT, 1);
  EXPECT_EQ(controls[2].FONTSIZE, 14);
  // The style holds the weight 700 with the 0x2000 bit added, as one value.
  EXPECT_EQ(controls[2].FONTSTYLE, 700 + 0x2000);
  // The parts a control's FONT leaves out are its band's: the header's face and colour; a control
  // without FONT takes the header's whole.
  EXPECT_EQ(controls[2].FONTNAME.str(), "Arial");
  EXPECT_EQ(controls[2].FONTCOLOR, 0x800000);
  // These values differ from the design header's font (Arial, 400, 10, black), so what fills them
  // in is the band's font and not the REPORT line's.
  EXPECT_EQ((std::tuple{controls[3].FONTNAME.str(), controls[3].FONTSIZE, controls[3].FONTSTYLE,
                        controls[3].FONTCOLOR}),
            (std::tuple{std::string("Arial"), std::int16_t{12}, std::int16_t{700}, 0x800000}));
  EXPECT_EQ(controls[6].LINECOLOR, 0x808080);
  EXPECT_EQ(controls[12].BOXROUND, 1);
  EXPECT_EQ(controls[12].FONTNAME.str(), "Times New Roman");
  EXPECT_EQ(controls[15].RESIZABLE, 1);
  EXPECT_EQ(controls[16].LINECOLOR, -1);
  EXPECT_EQ(controls[16].BOXCOLOR, 0xC0C0C0);
  EXPECT_EQ(controls[18].FONTCOLOR, 0xFF);
  EXPECT_EQ(controls[18].FONTSTYLE, 0x1000);
}

// Three listed DETAILs become type bands 1 to 3 and design bands at positions 4 to 6, and each
// control lands at its own band's position.
TEST_F(ImportLayoutTest, DetailNumbersGivePositionsAndBandsOfTheType) {
  addType({});
  const LayoutImportResult result = importLayout(
      structure("A DETAIL,AT(,,6000,200),USE(?One)\n  LINE\n END\nB DETAIL,USE(?Two)\n  BOX\n END\n"
                "C DETAIL,USE(?Three)\n  STRING('c')\n END\n",
                "  1 ?One\n  2 ?Two\n  3 ?Three\n"));
  ASSERT_EQ(result.outcome, Outcome::Imported);
  std::vector<int> numbers;
  for (const BonTypesRecord& b : rowsOf(R_BonTypes, R_B_TYPENUMBERKEY))
    numbers.push_back(b.DETAILNUMBER);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
  std::vector<std::pair<int, int>> positions;  // (record type, position) of bands and controls
  const std::vector<Content> all = contents(result.designNumber);
  for (const LayoutBand& b : recordsOf<LayoutBand>(all))
    positions.emplace_back('B', b.bandPosition);
  for (const LayoutControl& c : recordsOf<LayoutControl>(all))
    positions.emplace_back('C', c.bandPosition);
  EXPECT_EQ(positions,
            (std::vector<std::pair<int, int>>{{'B', 4}, {'B', 5}, {'B', 6}, {'C', 4}, {'C', 5}, {'C', 6}}));
}

// A band the detail list cannot name (no "?" USE) is a band of its own under the next free detail
// number, named by its label or else "Detail n", and the log names it with its number.
TEST_F(ImportLayoutTest, BandsWithoutUseAreBandsOfTheirOwn) {
  // Each case is imported into a freshly emptied type under its own layout name.
  struct Case {
    const char* why;
    std::string body;
    std::string details;
    std::vector<std::pair<int, std::string>> controls;  // position, text
    std::vector<std::pair<int, std::string>> bands;     // position, name of the band records
    std::vector<std::string> log;                       // the layout's lines after the page break
  };
  const std::vector<Case> cases = {
      {"an empty list and two DETAILs without USE give details 1 and 2",
       "A DETAIL,AT(,,6000,200)\n  STRING('a')\n  LINE\n END\n DETAIL,AT(,,6000,300)\n  STRING('b')\n  BOX\n "
       "END\n",
       "",
       {{4, "a"}, {4, ""}, {5, "b"}, {5, ""}},
       {{4, "A"}, {5, "Detail 2"}},
       {"Band not in the detail list imported as detail 1 (A): DETAIL on line 2",
        "Band not in the detail list imported as detail 2 (Detail 2): DETAIL on line 6"}},
      {"a break footer without USE after a listed DETAIL no longer prints over it",
       "Body DETAIL,AT(,,7000,300),USE(?Body)\n  STRING('Line'),AT(100,50,1500,200),USE(?S1)\n END\n"
       " BREAK(DUM:Value)\nTrailer FOOTER,AT(,,7000,300)\n  STRING('Break "
       "total'),AT(100,50,1500,200),USE(?S2)\n"
       " END\n END\n",
       "  1 ?Body\n",
       {{4, "Line"}, {5, "Break total"}},
       {{4, "Body"}, {5, "Trailer"}},
       {"Band not in the detail list imported as detail 2 (Trailer): FOOTER on line 6"}},
      {"a list giving one number to two bands: the second is a band of its own, not merged",
       "A DETAIL,AT(,,6000,200),USE(?A)\n  STRING('a')\n END\nB DETAIL,AT(,,6000,300),USE(?B)\n  "
       "STRING('b')\n"
       " END\n",
       "  1 ?A\n  1 ?B\n",
       {{4, "a"}, {5, "b"}},
       {{4, "A"}, {5, "B"}},
       {"Band not in the detail list imported as detail 2 (B): DETAIL on line 5, USE(?B)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Types and type bands are remade for each case so detail numbers start again at 1; designs
    // and content are not, which is why each case renames the layout.
    R_Types->close();
    R_BonTypes->close();
    createEmpty(R_Types);
    createEmpty(R_BonTypes);
    ASSERT_TRUE(R_Types->open());
    ASSERT_TRUE(R_BonTypes->open());
    addType({});
    ASSERT_TRUE(log_.open(path("import.log"), true));
    std::string text = structure(c.body, c.details);
    // Puts the case's text in place of the layout name so no case meets the layout an earlier case
    // wrote.
    text.replace(text.find("Basic"), 5, c.why);
    const ImportFileResult file = importText("orders.rdf", text, layoutsOnly_);
    log_.close();
    EXPECT_TRUE(file.isComplete());
    ASSERT_EQ(file.layout.outcome, Outcome::Imported);
    const std::vector<Content> all = contents(file.layout.designNumber);
    std::vector<std::pair<int, std::string>> controls;
    for (const LayoutControl& control : recordsOf<LayoutControl>(all))
      controls.emplace_back(control.bandPosition, control.PICTURE.str());
    EXPECT_EQ(controls, c.controls);
    EXPECT_EQ(bandRecords(all), c.bands);  // one record per place
    // Each becomes a detail band of the type, so the designer shows it and the host can print it.
    std::vector<std::pair<int, std::string>> expected;
    // Design position minus 3 is the detail number, and since the type starts with no bands, its
    // count of details equals the number of bands.
    for (const auto& [position, name] : c.bands)
      expected.emplace_back(position - 3, name);
    EXPECT_EQ(typeBands(), std::make_pair(expected, static_cast<int>(expected.size())));
    // The log starts with the page-break line and an empty line, before the layout's own lines.
    std::string log = "**ENDPAGE**\n\n";
    for (const std::string& line : c.log)
      log += line + "\n";
    EXPECT_EQ(testsupport::readFile(path("import.log")), log);
  }
}

// Bands the list does not name, imported for a type that has bands already: a band of the type
// with its label is that band, unless the list gives that number to another; otherwise the lowest
// number free in the list and in the type, under a name the type does not use.
TEST_F(ImportLayoutTest, UnlistedBandsTakeNumbersAndNamesTheTypeLeavesFree) {
  // Before the import the type has bands 1 Body, 2 Other, 3 Trailer and 5 Lines. ?Body takes
  // listed 1 and ?Summary listed 5. The unlabelled DETAIL finds 1 to 3 taken and gets 4 as "Detail
  // 4". The Trailer FOOTER matches band 3, which the list leaves free, so it is that band. The
  // Lines HEADER matches band 5, but the list gives 5 to ?Summary, so it takes 6, renamed "Lines
  // (6)" because "Lines" is in use.
  addType({});
  for (const auto& [number, name] :
       std::vector<std::pair<int, std::string>>{{1, "Body"}, {2, "Other"}, {3, "Trailer"}, {5, "Lines"}}) {
    R_BonTypes->clear();
    R_B->TYPENUMBER = 1;
    R_B->DETAILNUMBER = static_cast<std::uint8_t>(number);
    R_B->DETAILNAME = name;
    ASSERT_TRUE(R_BonTypes->add());
  }
  ASSERT_TRUE(log_.open(path("import.log"), true));
  const ImportFileResult file = importText(
      "orders.rdf",
      structure(
          "Body DETAIL,USE(?Body)\n  STRING('body')\n END\n DETAIL\n  STRING('unlabelled')\n END\n"
          "Summary DETAIL,USE(?Summary)\n  STRING('summary')\n END\n BREAK(X)\n"
          "Lines HEADER\n   STRING('lines')\n  END\nTrailer FOOTER\n   STRING('trailer')\n  END\n END\n",
          "  1 ?Body\n  5 ?Summary\n"),
      layoutsOnly_);
  log_.close();
  EXPECT_TRUE(file.isComplete());
  ASSERT_EQ(file.layout.outcome, Outcome::Imported);
  // Existing names stay: band 5 keeps "Lines" although ?Summary is written there, and the type
  // ends with six details.
  EXPECT_EQ(
      typeBands(),
      std::make_pair(
          std::vector<std::pair<int, std::string>>{
              {1, "Body"}, {2, "Other"}, {3, "Trailer"}, {4, "Detail 4"}, {5, "Lines"}, {6, "Lines (6)"}},
          6));
  const std::vector<Content> all = contents(file.layout.designNumber);
  // Band records follow position although the Trailer footer comes last in the file; its control,
  // written in file order, is last in the list below.
  EXPECT_EQ(bandRecords(all),
            (std::vector<std::pair<int, std::string>>{
                {4, "Body"}, {6, "Trailer"}, {7, "Detail 4"}, {8, "Summary"}, {9, "Lines (6)"}}));
  std::vector<std::pair<int, std::string>> controls;
  for (const LayoutControl& control : recordsOf<LayoutControl>(all))
    controls.emplace_back(control.bandPosition, control.PICTURE.str());
  EXPECT_EQ(controls, (std::vector<std::pair<int, std::string>>{
                          {4, "body"}, {7, "unlabelled"}, {8, "summary"}, {9, "lines"}, {6, "trailer"}}));
  EXPECT_EQ(testsupport::readFile(path("import.log")),
            "**ENDPAGE**\n\n"
            "Band not in the detail list imported as detail 3 (Trailer): FOOTER on line 15\n"
            "Band not in the detail list imported as detail 4 (Detail 4): DETAIL on line 5\n"
            "Band not in the detail list imported as detail 6 (Lines (6)): HEADER on line 12\n");
}

// The count of details never falls below the bands the type has, whatever the list holds.
TEST_F(ImportLayoutTest, TheNumberOfDetailsCoversEveryBandOfTheType) {
  // Three bands exist before an import whose list names only detail 1.
  addType({});
  for (int number : {1, 2, 3}) {
    R_BonTypes->clear();
    R_B->TYPENUMBER = 1;
    R_B->DETAILNUMBER = static_cast<std::uint8_t>(number);
    R_B->DETAILNAME = "Band " + std::to_string(number);
    ASSERT_TRUE(R_BonTypes->add());
  }
  ASSERT_EQ(importLayout(structure("A DETAIL,USE(?One)\n END\n", "  1 ?One\n")).outcome, Outcome::Imported);
  EXPECT_EQ(typeBands().second, 3);
}

// B DETAIL has a "?" USE that the list does not name, so it does not become a band of its own; its
// two controls are refused with one failure each, and only the control in A is written.
TEST_F(ImportLayoutTest, ControlsOfABandTheListDoesNotNameAreLoggedAndTheFileIsIncomplete) {
  addType({});
  ASSERT_TRUE(log_.open(path("import.log"), true));
  const ImportFileResult file =
      importText("orders.rdf",
                 structure("A DETAIL,USE(?One)\n  STRING('kept')\n END\nB DETAIL,USE(?Unlisted)\n"
                           "  STRING('lost'),USE(?Lost)\n  LINE\n END\n",
                           "  1 ?One\n"),
                 layoutsOnly_);
  log_.close();
  EXPECT_FALSE(file.isComplete());
  ASSERT_EQ(file.layout.outcome, Outcome::Imported);
  ASSERT_EQ(file.layout.failures.size(), 2u);
  EXPECT_EQ(file.layout.failures[0].what, "control on line 6");
  EXPECT_EQ(recordsOf<LayoutControl>(contents(file.layout.designNumber)).size(), 1u);
  EXPECT_EQ(testsupport::readFile(path("import.log")),
            "**ENDPAGE**\n\n"
            "***  ERROR ***  Control not imported, its band is not in the detail list: STRING on line 6, "
            "USE(?Lost)\n"
            "***  ERROR ***  Control not imported, its band is not in the detail list: LINE on line 7\n");
}

TEST_F(ImportLayoutTest, PositionsSizesAndBoundFields) {
  // AMOUNT is linked only to type 1 and SECRET only to type 2, as field numbers 1 and 2.
  addType({"AMOUNT"});
  addType({"SECRET"}, "Other", 2);  // a field of another type only
  // Of the six controls, USE(SECRET) names a field of another type and USE(UNKNOWN) names no
  // field, so both are skipped and four are written. USE(amount) binds to AMOUNT despite its case.
  // A string's zero width and height become -1, unlike the line's, and a control without AT gets
  // 0, 0, -1, -1.
  const LayoutImportResult result =
      importLayout(structure("A DETAIL,USE(?One)\n"
                             "  LINE,AT(10,20,500,0)\n"
                             "  STRING(@n9),AT(10,20,0,0),USE(amount)\n"
                             "  STRING(@s9),USE(SECRET)\n"
                             "  STRING(@s9),USE(UNKNOWN)\n"
                             "  STRING('Constant'),AT(1,2,3,4)\n"
                             "  STRING('Named'),USE(?Named)\n"
                             " END\n",
                             "  1 ?One\n"));
  ASSERT_EQ(result.outcome, Outcome::Imported);
  EXPECT_EQ(result.controlsSkipped, 2);
  const std::vector<Content> all = contents(result.designNumber);
  const LayoutBand band = recordsOf<LayoutBand>(all).at(0);
  EXPECT_EQ(std::make_tuple(band.XPOS, band.YPOS, band.WIDTH, band.HEIGHT),
            std::make_tuple(-1, -1, 6000, 9000));  // no AT: the detail area's size
  std::vector<ControlRow> rows;
  for (const LayoutControl& c : recordsOf<LayoutControl>(all))
    rows.push_back(rowOf(c));
  EXPECT_EQ(rows, (std::vector<ControlRow>{
                      {3, 4, 10, 20, 500, 0, "", "", 'D', ""},                     // a line keeps height 0
                      {6, 4, 10, 20, -1, -1, "The AMOUNT", "AMOUNT", 'D', "@n9"},  // bound in any case
                      {5, 4, 1, 2, 3, 4, "", "", 'D', "Constant"},
                      {5, 4, 0, 0, -1, -1, "?Named", "?Named", 'D', "Named"},
                  }));
}

// A report in points or in dialog units becomes a design in thousandths of an inch: the detail
// area, the paper given in the report's unit, bands, controls and the type's new bands, with a line
// in the log; a report in thousandths or millimetres keeps its numbers.
TEST_F(ImportLayoutTest, PointsAndDialogUnitsBecomeThousandths) {
  addType({});
  ASSERT_TRUE(log_.open(path("import.log"), true));
  // In points each value is scaled by 1000/72: the REPORT AT(36,72,540,720) gives 500, 1000, 7500
  // and 10000, PAPER's 612 and 792 give 8500 by 11000, the band's 540 by 36 gives 7500 by 500, and
  // the string's 72 and 144 give 1000 and 2000.
  const LayoutImportResult points =
      importLayout(structure("A DETAIL,AT(0,0,540,36),USE(?One)\n  STRING('x'),AT(72,7,144,14)\n END\n",
                             "  1 ?One\n", "R REPORT,AT(36,72,540,720),PAPER(256,792,612),POINTS"));
  log_.close();
  ASSERT_EQ(points.outcome, Outcome::Imported);
  const std::vector<Content> all = contents(points.designNumber);
  const LayoutHeader header = recordsOf<LayoutHeader>(all).at(0);
  EXPECT_EQ(header.PAPERSCALE, '1');
  EXPECT_EQ(header.paper, (designer::PaperSize{8500, 11000}));
  EXPECT_EQ(header.detailArea, (designer::DetailArea{500, 1000, 7500, 10000}));
  const LayoutBand band = recordsOf<LayoutBand>(all).at(0);
  EXPECT_EQ(std::make_tuple(band.WIDTH, band.HEIGHT), std::make_tuple(7500, 500));
  // 7 points are 97.2 and 14 are 194.4 thousandths.
  const LayoutControl control = recordsOf<LayoutControl>(all).at(0);
  EXPECT_EQ(std::make_tuple(control.XPOS, control.YPOS, control.WIDTH, control.HEIGHT),
            std::make_tuple(1000, 97, 2000, 194));  // 7 and 14 points, rounded
  // The type band takes the converted height of 500, not the file's 36.
  EXPECT_EQ(int{rowsOf(R_BonTypes, R_B_TYPENUMBERKEY).at(0).HEIGHT}, 500);
  EXPECT_EQ(testsupport::readFile(path("import.log")),
            "**ENDPAGE**\n\nPositions and sizes converted from points to thousandths of an inch\n");

  // No unit: dialog units of the report's font; "MS Sans Serif" 8 is 6 by 13 pixels of 96 to the
  // inch for 4 by 8 units, so 64 by 48 units are 1000 by 812.5 thousandths.
  std::string text =
      structure(" HEADER,AT(0,0,64,48)\n END\n", "", "R REPORT,AT(64,48,640,480),FONT('MS Sans Serif',8)");
  // A new layout name, so the second import is not refused as an existing layout.
  text.replace(text.find("Basic"), 5, "Dialog");
  const LayoutImportResult dialog = importLayout(text);
  ASSERT_EQ(dialog.outcome, Outcome::Imported);
  const std::vector<Content> inDialogUnits = contents(dialog.designNumber);
  // Values are scaled by 1000/64 across and 812.5/48 down: 640 gives 10000, 480 gives 8125 and 48
  // gives 812.5, written as 813.
  EXPECT_EQ(recordsOf<LayoutHeader>(inDialogUnits).at(0).detailArea,
            (designer::DetailArea{1000, 813, 10000, 8125}));
  // The HEADER's 48 units of height become 813 as well.
  EXPECT_EQ(recordsOf<LayoutBand>(inDialogUnits).at(0).HEIGHT, 813);
}

TEST_F(ImportLayoutTest, MissingTypeAndExistingLayoutWriteNothing) {
  // Supplies the answer to the message box that the refusal shows.
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(importLayout(structure("", "")).outcome, Outcome::TypeMissing);
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text,
            "The Orders report type does not exist.  It must exist before you can import report structures "
            "for it.");
  EXPECT_EQ(rt_.messages()[0].caption, "Report type does not exist");
  EXPECT_EQ(rt_.messages()[0].icon, ui::Icon::Stop);
  // No design is written when the type is missing.
  EXPECT_EQ(R_Design->records(), 0);

  addType({});
  const std::string text = structure("A DETAIL,USE(?One)\n END\n", "  1 ?One\n");
  // The first import writes the design and one type band for ?One; the counts below must not
  // change with the second import.
  ASSERT_EQ(importLayout(text).outcome, Outcome::Imported);
  const long contentRecords = R_Content->records();
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_EQ(importLayout(text).outcome, Outcome::LayoutExists);
  ASSERT_EQ(rt_.messages().size(), 2u);
  EXPECT_EQ(rt_.messages()[1].text,
            "The Basic layout already exists for the Orders report type.  It can not be overwritten.");
  EXPECT_EQ(rt_.messages()[1].caption, "Layout already exists");
  EXPECT_EQ(R_Design->records(), 1);
  EXPECT_EQ(R_Content->records(), contentRecords);
  // Still the single band from the first import; the refused import adds no type band.
  EXPECT_EQ(R_BonTypes->records(), 1);
}

TEST_F(ImportLayoutTest, TwoReportLinesWriteTwoHeaders) {
  addType({});
  // The body closes the first REPORT with " END" and opens a second, which structure's own " END"
  // closes. The first REPORT line has no unit, yet its width stays 6000: the unit is taken from
  // the last REPORT line, MM, and millimetres keep their numbers.
  const LayoutImportResult result =
      importLayout(structure(" END\nS REPORT,AT(0,0,4000,5000),MM\n", "", "R REPORT,AT(0,0,6000,9000)"));
  ASSERT_EQ(result.outcome, Outcome::Imported);
  const std::vector<LayoutHeader> headers = recordsOf<LayoutHeader>(contents(result.designNumber));
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0].detailArea.WIDTH, 6000);
  EXPECT_EQ(headers[1].detailArea.WIDTH, 4000);
  EXPECT_EQ(headers[1].PAPERSCALE, 'M');  // the unit is the file's last REPORT line's
}

TEST_F(ImportLayoutTest, BandsKeepTheirListedNumbersAndOwnAttributes) {
  // Detail 2 only; a listed band no line names; band words in small letters.
  addType({});
  // Lower-case words are read like upper-case ones. ?Two is listed as 2, so its band record sits
  // at 5, and ?Five, listed as 5, sits at 8. 7 ?Nowhere names no band in the body, yet it still
  // becomes a type band of height 0 with no band record in the design.
  const LayoutImportResult result = importLayout(
      structure("a detail,AT(,,6000,300),USE(?Two),ABSOLUTE,WITHNEXT(300)\n  line\n end\n break(x)\n"
                "  footer,USE(?Five),PAGEAFTER\n  end\n end\n",
                "  2 ?Two\n  5 ?Five\n  7 ?Nowhere\n"));
  ASSERT_EQ(result.outcome, Outcome::Imported);
  EXPECT_TRUE(result.failures.empty());
  std::vector<std::tuple<int, std::string, int, int, int, int>>
      bands;  // number, name, absolute, after, next, height
  for (const BonTypesRecord& b : rowsOf(R_BonTypes, R_B_TYPENUMBERKEY))
    bands.emplace_back(b.DETAILNUMBER, b.DETAILNAME.str(), b.ABSOLUTE, b.PAGEAFTER, b.WITHNEXT,
                       int{b.HEIGHT});
  // WITHNEXT(300) is stored as 255, and the footer without AT has height 0 in the type.
  EXPECT_EQ(bands, (std::vector<std::tuple<int, std::string, int, int, int, int>>{
                       {2, "Two", 1, 0, 255, 300},
                       {5, "Five", 0, 1, 0, 0},
                       {7, "Nowhere", 0, 0, 0, 0},
                   }));
  const std::vector<Content> all = contents(result.designNumber);
  std::vector<std::pair<int, std::string>> written;
  for (const LayoutBand& b : recordsOf<LayoutBand>(all))
    written.emplace_back(b.bandPosition, b.BANDNAME.str());
  EXPECT_EQ(written, (std::vector<std::pair<int, std::string>>{{5, "Two"}, {8, "Five"}}));
  EXPECT_EQ(recordsOf<LayoutControl>(all).at(0).bandPosition, 5);
}

// Band 1 exists before the import, so nothing is added, and neither its name nor its height is
// taken from the structure's band A.
TEST_F(ImportLayoutTest, ExistingBandsOfTheTypeAreKept) {
  addType({});
  R_BonTypes->clear();
  R_B->TYPENUMBER = 1;
  R_B->DETAILNUMBER = 1;
  R_B->DETAILNAME = "Kept";
  R_B->HEIGHT = 777;
  ASSERT_TRUE(R_BonTypes->add());
  const LayoutImportResult result =
      importLayout(structure("A DETAIL,AT(,,1,1),USE(?One)\n END\n", "  1 ?One\n"));
  EXPECT_EQ(result.bandsAdded, 0);
  const auto bands = rowsOf(R_BonTypes, R_B_TYPENUMBERKEY);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].DETAILNAME.str(), "Kept");
  EXPECT_EQ(int{bands[0].HEIGHT}, 777);
}

TEST_F(ImportLayoutTest, RecordsThatFailAreLoggedAndListedNeverImported) {
  addType({});
  // A content record left at (design 1, sequence 2): the page header's band record cannot be added.
  R_Content->clear();
  // 1 is the number the design gets in an empty design table, so this record sits in its sequence.
  R_C->DESIGNNUMBER = 1;
  R_C->SEQUENCENUMBER = 2;
  R_C->RECORDTYPE = "Z";
  ASSERT_TRUE(R_Content->add());
  // A band name the type already uses under another number.
  R_BonTypes->clear();
  R_B->TYPENUMBER = 1;
  R_B->DETAILNUMBER = 9;
  R_B->DETAILNAME = "One";
  ASSERT_TRUE(R_BonTypes->add());

  ASSERT_TRUE(log_.open(path("import.log"), true));
  const LayoutImportResult result = importLayout(structure(
      " HEADER,AT(0,0,6000,500)\n  STRING('Title')\n END\nA DETAIL,USE(?One)\n  LINE\n END\n", "  1 ?One\n"));
  log_.close();
  ASSERT_EQ(result.outcome, Outcome::Imported);
  // The type band's failure comes first, before any content is written, and the log shows it
  // before the page-break line.
  ASSERT_EQ(result.failures.size(), 2u);
  EXPECT_EQ(result.failures[0].what, "detail band ?One");
  EXPECT_EQ(result.failures[0].failure.code, store::DuplicateKey);
  EXPECT_EQ(result.failures[1].what, "band on line 2");
  EXPECT_EQ(result.failures[1].failure.code, store::DuplicateKey);
  EXPECT_EQ(result.recordsWritten, 4);  // header, detail band, two controls; sequence numbers go on
  // The pre-set record at 2 is among those read back: the failed band record takes no number, and
  // the three records after it take 3 to 5.
  const std::vector<Content> all = contents(1);
  std::vector<int> sequences;
  for (const Content& c : all)
    sequences.push_back(c.sequence);
  EXPECT_EQ(sequences, (std::vector<int>{1, 2, 3, 4, 5}));

  // Both failures are duplicate keys, so the log shows the same code and text for each.
  const std::string error = std::to_string(store::DuplicateKey) + ", " + result.failures[0].failure.text;
  EXPECT_EQ(testsupport::readFile(path("import.log")),
            "***  ERROR ***  Error adding the detail band ?One to the report type: " + error + "\n" +
                "**ENDPAGE**\n\n"
                "***  ERROR ***  Error adding the following band structure: " +
                error + "\n");
}

TEST_F(ImportLayoutTest, ADesignThatCannotBeAddedWritesNoContent) {
  addType({});
  LayoutImportResult result;
  ASSERT_TRUE(log_.open(path("import.log"), true));
  // Reopens the tables whose names start with the scratch path of "layout.db" for reading only
  // during the import, so adding the design is refused, then reopens them for writing.
  withWriteProtected("layout.db", [&] { result = importLayout(structure("", "")); });
  log_.close();
  EXPECT_EQ(result.outcome, Outcome::DesignNotAdded);
  ASSERT_EQ(result.failures.size(), 1u);
  // With no design, no content record is written.
  EXPECT_EQ(R_Content->records(), 0);
  const StoreFailure& failure = result.failures[0].failure;
  EXPECT_NE(failure.code, 0);
  // Here the page-break line is followed by the error with no empty line between them.
  EXPECT_EQ(testsupport::readFile(path("import.log")),
            "**ENDPAGE**\n***  ERROR ***  Error adding the design Basic: " + std::to_string(failure.code) +
                ", " + failure.text + "\n");
}

TEST_F(ImportLayoutTest, AStructureThatDoesNotReadOrNestsBadlyWritesNoLayout) {
  addType({});
  rt_.answerMessage(ui::Button::Ok);
  // A REPORT line with no END does not nest, so the structure is refused with one message and no
  // design.
  const ImportFileResult broken =
      importText("broken.rdf", "ReportType: Orders\nLayoutName: Basic\nR REPORT\n", layoutsOnly_);
  EXPECT_EQ(broken.layout.outcome, Outcome::StructureError);
  EXPECT_FALSE(broken.isComplete());
  EXPECT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(R_Design->records(), 0);

  // Built by hand because importFile would read the missing file to find its layout name.
  ImportFileEntry missing{path("missing.rdf"), "missing.rdf", "Basic"};
  const ImportFileResult notRead = ImportReportFile(missing, layoutsOnly_, papers_, parse_, log_);
  EXPECT_EQ(notRead.layout.outcome, Outcome::NotRead);
  ASSERT_EQ(notRead.layout.failures.size(), 1u);
  // The failure text is the store's text for a file that does not exist.
  EXPECT_EQ(notRead.layout.failures[0].failure.text, "File Not Found");
  EXPECT_EQ(R_Design->records(), 0);
}

}  // namespace
