// Reading report-structure files: a realistic structure read whole, the variable records, every
// read starting afresh, files that do not open, the nesting message, and damaged files.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/files/text_line_file.h"
#include "platform/ui/test_runtime.h"
#include "setup/font_color_equates.h"
#include "setup/import_paper_sizes.h"
#include "setup/import_variable_records.h"
#include "setup/report_structure_reader.h"
#include "tests/setup/structure_files.h"
#include "tests/support/scratch_files.h"

namespace {

using namespace setup;
using testsupport::ScratchDir;

class ReportStructureFile : public ::testing::Test {
 protected:
  // Each test starts with the font and colour equates bound and the paper queue filled, so every
  // read in a test resolves its names and paper against the same tables; the realistic test below
  // expects style and colour names to come back evaluated as numbers.
  void SetUp() override {
    BindFontAndColorEquates();
    FillPaperSizes(papers_);
  }
  // Reads through the quiet entry point, which shows no message, into the one parse_ the fixture
  // keeps, so a second read in a test lands on whatever the first read left there.
  StructureReadResult read(const std::string& path) {
    return ReadReportStructureQuietly(path, papers_, parse_);
  }

  // Filled once per test in SetUp and only read by the reader afterwards.
  ImportPaperQueue papers_;
  // Shared by every read in a test; the fresh-start test relies on each read clearing it before
  // parsing.
  ParsedReportStructure parse_;
};

// One control of the realistic structure as the reader must give it.
struct ControlRow {
  // The 1-based line of the control in the file; the check below indexes the structure queue with
  // line - 1.
  int line;
  std::string word;
  // The reader's numeric control kind, checked beside the keyword in word: BOX gives 2, IMAGE 1,
  // STRING 5 or 6.
  std::int32_t kind;
  int band;
  std::string use;
  std::string text;
  // Position and size in the file's measure unit, which for invoice.rdf is THOUS.
  std::int32_t x, y, width, height;
  std::string justification;
};

TEST_F(ReportStructureFile, ARealisticStructureIsReadWhole) {
  const StructureReadResult result = read(structureTestFile("invoice.rdf"));
  ASSERT_TRUE(result.read) << result.errorText;
  EXPECT_FALSE(result.nestingError);
  EXPECT_EQ(parse_.LOC_REPORTTYPE.str(), "Invoice");
  EXPECT_EQ(parse_.LOC_REPORTNAME.str(), "Standard");
  EXPECT_EQ(parse_.LOC_MEASUREUNIT.str(), "THOUS");
  EXPECT_EQ(parse_.LOC_ORIENTATION.str(), "P");
  EXPECT_EQ(parse_.LOC_PAPERNUMBER, 1);
  EXPECT_EQ(parse_.LOC_PAPERH, 11000);
  EXPECT_EQ(parse_.LOC_PAPERW, 8500);
  ASSERT_EQ(parse_.DetailNumberQueue.size(), 4u);
  EXPECT_EQ(parse_.DetailNumberQueue[0].LOC_DQUSEVAR.str(), "?CustomerHeader");  // sorted by name
  EXPECT_EQ(parse_.DetailNumberQueue[0].LOC_DQDETAILNR, 2);
  ASSERT_EQ(parse_.ReportStructureQueue.size(), 39u);
  // Each entry's line number equals its 1-based position, so the queue holds one entry per file
  // line, in file order, which is what lets a row's line select its entry.
  for (std::size_t i = 0; i < parse_.ReportStructureQueue.size(); ++i)
    EXPECT_EQ(parse_.ReportStructureQueue[i].LOC_RQLINENR, static_cast<int>(i + 1));

  // Twenty control lines, one per entry that is not a structure line yet belongs to a band; bands
  // are numbered 1 to 7 as the reader assigns them.
  const std::vector<ControlRow> controls = {
      {3, "BOX", 2, 1, "", "", 0, 0, 7500, 10000, "D"},
      {4, "IMAGE", 1, 1, "?Image1", "logo.bmp", 100, 100, 1500, 700, "D"},
      {7, "STRING", 5, 2, "?String1", "Invoice", 100, 50, 2000, 250, "D"},
      {8, "STRING", 5, 2, "?String2", "Date:", 4400, 50, 550, 250, "D"},
      {9, "STRING", 6, 2, "INV:Date", "@d6", 5000, 50, 1200, 250, "R"},
      {10, "STRING", 6, 2, "INV:Number", "@n_7", 6300, 50, 1000, 250, "R"},
      {11, "LINE", 3, 2, "?Line1", "", 0, 450, 7500, 0, "D"},
      {14, "STRING", 6, 4, "ITM:Description", "@s40", 100, 20, 4000, 200, "L"},
      {15, "STRING", 6, 4, "ITM:Amount", "@n-12.2", 5500, 20, 1500, 200, "R"},
      {16, "LINE", 3, 4, "?Line2", "", 0, 240, 7500, 0, "D"},
      {20, "STRING", 6, 5, "CUS:Name", "@s30", 100, 50, 3000, 200, "D"},
      {21, "CHECK", 7, 5, "INV:Paid", "Paid", 4000, 50, 800, 200, "D"},
      {24, "GROUP", 4, 6, "", "Totals", 3500, 0, 4000, 550, "D"},
      {25, "STRING", 5, 6, "?String5", "Total (incl. VAT):", 3600, 150, 1800, 200, "D"},
      {26, "STRING", 6, 6, "INV:Total", "@n-12.2", 5500, 150, 1500, 200, "R"},
      {31, "TEXT", 8, 7, "INV:Notes", "", 100, 0, 7300, 750, "D"},
      {32, "BOX", 2, 7, "", "", 0, 0, 7500, 800, "D"},
      {35, "STRING", 5, 3, "?PageCount", "@pPage <<<#p", 6000, 100, 1000, 200, "C"},
      {36, "STRING", 5, 3, "?String7", "Don't forget to pay", 100, 100, 3000, 200, "D"},
      {37, "IMAGE", 1, 3, "LOC:Logo", "", 3500, 50, 500, 300, "D"},
  };
  // Counting the entries with structure 0 and a non-zero band and expecting 20 proves the table
  // leaves no control line of the file unchecked.
  int controlLines = 0;
  for (const ReportStructureEntry& e : parse_.ReportStructureQueue)
    controlLines += e.LOC_RQSTRUCTURE == 0 && e.LOC_RQBANDNR != 0;
  EXPECT_EQ(controlLines, 20);
  for (const ControlRow& row : controls) {
    SCOPED_TRACE(row.line);
    // at() throws instead of reading past the end if the queue came out shorter than the table
    // expects.
    const ReportStructureEntry& e = parse_.ReportStructureQueue.at(row.line - 1);
    EXPECT_EQ(e.LOC_RQCONTROLTYPE.str(), row.word);
    EXPECT_EQ(e.LOC_RQRPTDESCONTROLTYPE, row.kind);
    EXPECT_EQ(e.LOC_RQBANDNR, row.band);
    EXPECT_EQ(e.LOC_RQUSEVAR.str(), row.use);
    EXPECT_EQ(e.LOC_RQTEXT.str(), row.text);
    EXPECT_EQ(e.LOC_RQXPOS, row.x);
    EXPECT_EQ(e.LOC_RQYPOS, row.y);
    EXPECT_EQ(e.LOC_RQWIDTH, row.width);
    EXPECT_EQ(e.LOC_RQHEIGHT, row.height);
    EXPECT_EQ(e.LOC_RQJUSTIFICATION.str(), row.justification);
    EXPECT_EQ(e.LOC_RQSTRUCTURE, 0);
  }

  const auto& q = parse_.ReportStructureQueue;
  // The report's default font; the header's colour and style names evaluated.
  EXPECT_EQ(q[0].LOC_RQFONTNAME.str(), "Arial");
  EXPECT_EQ(q[0].LOC_RQFONTSTYLE.str(), "400");
  EXPECT_EQ(q[0].LOC_RQWIDTH, 7500);
  EXPECT_EQ(q[5].LOC_RQFONTCOLOR.str(), "8388608");
  EXPECT_EQ(q[5].LOC_RQFONTSTYLE.str(), "700");
  EXPECT_EQ(q[6].LOC_RQFONTSTYLE.str(), "8892");  // bold + underline
  EXPECT_EQ(q[6].LOC_RQTRANSPARENT, 1);
  EXPECT_EQ(q[2].LOC_RQCOLOR.str(), "0");
  EXPECT_EQ(q[2].LOC_RQFILL.str(), "-1");
  EXPECT_EQ(q[10].LOC_RQCOLOR.str(), "8421504");
  EXPECT_EQ(q[31].LOC_RQCOLOR.str(), "-1");
  EXPECT_EQ(q[31].LOC_RQFILL.str(), "12632256");
  // Bands: the detail's flags, the break footer's page break, the second detail's.
  EXPECT_EQ(q[12].LOC_RQABSOLUTE, 1);
  EXPECT_EQ(q[22].LOC_RQPAGEAFTER, 1);
  EXPECT_EQ(q[29].LOC_RQPAGEBEFORE, 1);
  EXPECT_EQ(q[29].LOC_RQWITHPRIOR, 2);
  EXPECT_EQ(q[29].LOC_RQHEIGHT, 800);
  // The group's frame and font, the sum, the page number, the resizable text.
  EXPECT_EQ(q[23].LOC_RQBOXED, 1);
  EXPECT_EQ(q[23].LOC_RQFONTNAME.str(), "Times New Roman");
  EXPECT_EQ(q[23].LOC_RQFONTSIZE, 9);
  EXPECT_EQ(q[25].LOC_RQSUM, 1);
  EXPECT_EQ(q[25].LOC_RQRESET.str(), "INV:Number");
  EXPECT_EQ(q[34].LOC_RQPAGENUMBER, 1);
  EXPECT_EQ(q[30].LOC_RQRESIZABLE, 1);
  // The continued string: font from the first line, angle from the continuation.
  EXPECT_EQ(q[35].LOC_RQFONTSIZE, 8);
  EXPECT_EQ(q[35].LOC_RQFONTCOLOR.str(), "255");
  EXPECT_EQ(q[35].LOC_RQFONTSTYLE.str(), "4096");
  EXPECT_EQ(q[35].LOC_RQANGLE, 900);
  // The last line closes the structure, so the nesting level is back to 0 there.
  EXPECT_EQ(q[38].LOC_RQNESTLEVEL, 0);
}

TEST_F(ReportStructureFile, VariableRecordsEndAtABlankRecordOrAtTheFirstLineWithoutAQuote) {
  ImportVariableReader reader;
  ASSERT_TRUE(reader.open(structureTestFile("invoice.rdf")));
  std::vector<ImportVariableRecord> records;
  ImportVariableRecord record;
  // next answers false at the end of the records, so the vector holds only records that were read
  // whole.
  while (reader.next(record))
    records.push_back(record);
  // Reaching the end of the records is not an error: the code stays 0.
  EXPECT_EQ(reader.errorCode(), 0);
  ASSERT_EQ(records.size(), 9u);
  EXPECT_EQ(records[0].APPNAME.str(), "INVOICE");
  EXPECT_EQ(records[0].PROCEDURENAME.str(), "PrintInvoice");
  EXPECT_EQ(records[0].REPORTNAME.str(), "Invoice");
  EXPECT_EQ(records[0].DESIGNNAME.str(), "Standard");
  EXPECT_EQ(records[0].USERFIELDNAME.str(), "Customer name");
  EXPECT_EQ(records[0].FIELDNAME.str(), "CUS:Name");
  EXPECT_EQ(records[0].FIELDTYPE.str(), "FIELD");
  EXPECT_EQ(records[0].FIELDJUST.str(), "L");
  EXPECT_EQ(records[0].FIELDPICTURE.str(), "@s30");
  // The literal is split after \xf8 so that the b is not read as a further hex digit of the
  // escape.
  EXPECT_EQ(records[7].USERFIELDNAME.str(),
            "Item amount (Bel\xf8"
            "b)");
  // A record whose justification field is an empty quoted string gives an empty value.
  EXPECT_EQ(records[2].FIELDJUST.str(), "");

  ScratchDir dir;
  // Two quoted records, then an unquoted line, then one more quoted record; reading must stop at
  // the unquoted line, so the Late record is never returned.
  const std::string noBlankRecord =
      "\"A\",\"P\",\"T\",\"D\",\"User\",\"F1\",\"FIELD\",\"L\",\"@s5\"\r\n"
      "\"A\",\"P\",\"T\",\"D\",\"User 2\",\"F2\",\"TEXT\",\"\",\"\"\r\n"
      "ReportType: T\r\n\"A\",\"P\",\"T\",\"D\",\"Late\",\"F3\",\"FIELD\",\"\",\"\"\r\n";
  testsupport::writeFile(dir.file("noblank.rdf"), noBlankRecord);
  ASSERT_TRUE(reader.open(dir.file("noblank.rdf")));
  int count = 0;
  while (reader.next(record))
    ++count;
  EXPECT_EQ(count, 2);
  // After next answers false, record still holds the last record read, F2, so a failed next leaves
  // its argument alone.
  EXPECT_EQ(record.FIELDNAME.str(), "F2");

  // The same reader is reopened; a missing file makes open fail and leaves the error code set.
  EXPECT_FALSE(reader.open(dir.file("missing.rdf")));
  EXPECT_EQ(reader.errorCode(), files::TextLineFile::FileNotFound);
}

TEST_F(ReportStructureFile, EveryReadStartsAfreshAndAFileThatDoesNotOpenIsAnError) {
  ASSERT_TRUE(read(structureTestFile("invoice.rdf")).read);
  ScratchDir dir;
  // A single control line with no header, no details and no structure lines.
  testsupport::writeFile(dir.file("bare.rdf"), "  STRING('x')\n");
  ASSERT_TRUE(read(dir.file("bare.rdf")).read);
  // The header values from the earlier invoice read are gone, which shows that each read clears
  // the parse before it starts.
  EXPECT_EQ(parse_.LOC_REPORTTYPE.str(), "");
  EXPECT_EQ(parse_.LOC_REPORTNAME.str(), "");
  EXPECT_EQ(parse_.LOC_MEASUREUNIT.str(), "");
  EXPECT_EQ(parse_.LOC_PAPERH, 0);
  EXPECT_TRUE(parse_.DetailNumberQueue.empty());
  EXPECT_EQ(parse_.ReportStructureQueue.size(), 1u);

  // The invoice is read again so that the failed read that follows has something to clear.
  ASSERT_TRUE(read(structureTestFile("invoice.rdf")).read);
  const StructureReadResult missing = read(dir.file("missing.rdf"));
  EXPECT_FALSE(missing.read);
  EXPECT_EQ(missing.errorCode, files::TextLineFile::FileNotFound);
  EXPECT_EQ(missing.errorText, "File Not Found");
  // A read that cannot open its file still empties the parse.
  EXPECT_TRUE(parse_.ReportStructureQueue.empty());
  EXPECT_EQ(parse_.LOC_REPORTTYPE.str(), "");

  // A folder opens as no text file, so the read fails.
  EXPECT_FALSE(read(dir.path().string()).read);  // a folder
}

TEST_F(ReportStructureFile, AFileTheProcessMayNotWriteIsRead) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("locked.rdf"), "ReportType: Locked\nR REPORT\n END\n");
  testsupport::makeReadOnly(dir.file("locked.rdf"));
  // The reader opens the file for reading only, so a file it may not write is still read.
  ASSERT_TRUE(read(dir.file("locked.rdf")).read);
  EXPECT_EQ(parse_.LOC_REPORTTYPE.str(), "Locked");
}

TEST_F(ReportStructureFile, ANestingErrorIsShownWithTheListedNameAndTheParseKept) {
  ui::test::TestRuntime rt;
  ScratchDir dir;
  // REPORT opens level 1, HEADER level 2, and the single END brings it back to 1, not to 0, which
  // is the nesting error.
  testsupport::writeFile(dir.file("broken.rdf"), "R REPORT\n HEADER\n  STRING('x')\n END\n");
  // Queued before the call: the reader shows a message and waits for its answer.
  rt.answerMessage(ui::Button::Ok);
  const StructureReadResult result =
      ReadReportStructure(dir.file("broken.rdf"), "BROKEN.RDF", papers_, parse_);
  EXPECT_TRUE(result.read);
  EXPECT_TRUE(result.nestingError);
  EXPECT_EQ(parse_.structureError, 1);
  // The four lines read are kept in spite of the error.
  EXPECT_EQ(parse_.ReportStructureQueue.size(), 4u);
  ASSERT_EQ(rt.messages().size(), 1u);
  EXPECT_EQ(
      rt.messages()[0].text,
      "Error in report structure.  Structure nesting level ends with 1 in the BROKEN.RDF file.  The nesting "
      "level must end with 0 (zero).  This error should never occur in exported report structures.");
  EXPECT_EQ(rt.messages()[0].caption, "Error in Report Structure - can not process!");
  EXPECT_EQ(rt.messages()[0].icon, ui::Icon::Stop);
  EXPECT_EQ(rt.messages()[0].buttons, ui::Button::Ok);

  // A sound file shows nothing.
  ASSERT_TRUE(ReadReportStructure(structureTestFile("invoice.rdf"), "INVOICE.RDF", papers_, parse_).read);
  // Still one message: the sound file adds none.
  EXPECT_EQ(rt.messages().size(), 1u);
}

// Damaged files give a result, never a crash or a hang (the fuzz target goes much further).
TEST_F(ReportStructureFile, DamagedFilesGiveAResult) {
  const std::string sound = testsupport::readFile(structureTestFile("invoice.rdf"));
  std::vector<std::string> damaged = {
      sound.substr(0, sound.size() / 2),                         // truncated
      "R REPORT,AT(((((1,2\n  STRING('unclosed,USE(?x\n END\n",  // unbalanced
      "R REPORT\n  STRING(" + std::string(100000, '(') + ")\n  LINE,AT(" + std::string(100000, '9') + ")\n",
      std::string(100000, '|') + "\n" + std::string(100000, ' ') + "|\n",  // long joins
      "DETAILS AND NUMBERS\n" + std::string(100000, 'x') + "\n\xff\xfe\n",
  };
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(28);
  std::string binary(4096, '\0');
  // Each 32-bit draw is narrowed to a char, keeping its low byte, so the file holds any byte
  // value, zero included.
  for (char& c : binary)
    c = static_cast<char>(random());
  damaged.push_back(binary);

  ScratchDir dir;
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    testsupport::writeFile(dir.file("damaged.rdf"), damaged[i]);
    // read reports that the file was opened and parsed to its end, not that its content made
    // sense, so every damaged file gives true.
    EXPECT_TRUE(read(dir.file("damaged.rdf")).read);
  }
  // The last file read, the random bytes, still leaves entries in the queue.
  EXPECT_EQ(parse_.ReportStructureQueue.empty(), false);
}

}  // namespace
