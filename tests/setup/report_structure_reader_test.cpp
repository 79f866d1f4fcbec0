// The report-structure reader on small structures: report values, detail list, nesting, kind codes,
// band numbers and attributes per line, with the cases where the reader keeps what an exporter
// meant (continued lines, texts with brackets and quotes, page breaks, bands the list does not name).
#include "setup/report_structure_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "setup/font_color_equates.h"
#include "setup/import_paper_sizes.h"

namespace {

using namespace setup;

// Builds a fresh paper table and result for every call, so cases never share parser state. The
// font and colour equates are bound before parsing, which the colour and style cases rely on.
ParsedReportStructure parse(const std::string& text) {
  BindFontAndColorEquates();
  ImportPaperQueue papers;
  FillPaperSizes(papers);
  ParsedReportStructure parsed;
  ParseReportStructureText(text, papers, parsed);
  return parsed;
}

// Entry n (from 1) in file order.
const ReportStructureEntry& line(const ParsedReportStructure& p, std::size_t n) {
  // A static default entry is returned for n = 0 or past the end. A miscounted entry then fails on
  // its field values instead of reading outside the queue, and the reference stays valid after the
  // call.
  static const ReportStructureEntry none;
  return n >= 1 && n <= p.ReportStructureQueue.size() ? p.ReportStructureQueue[n - 1] : none;
}

// (word, kind, band, nesting level) of every entry.
struct Shape {
  std::string word;
  std::int32_t kind;
  int band;
  int level;
  // The defaulted equality compares the four members in declaration order. The stream operator
  // below lets gtest print both sides of a failed comparison.
  friend bool operator==(const Shape&, const Shape&) = default;
};
std::ostream& operator<<(std::ostream& out, const Shape& s) {
  return out << "{" << s.word << ", " << s.kind << ", " << s.band << ", " << s.level << "}";
}
// Entries are taken in queue order, so the expected vectors below list every entry, END lines
// included.
std::vector<Shape> shapes(const ParsedReportStructure& p) {
  std::vector<Shape> all;
  for (const ReportStructureEntry& e : p.ReportStructureQueue)
    all.push_back({e.LOC_RQCONTROLTYPE.str(), e.LOC_RQRPTDESCONTROLTYPE, e.LOC_RQBANDNR, e.LOC_RQNESTLEVEL});
  return all;
}

// Names ?D1 to ?D3 with numbers 1 to 3. The tests show a DETAIL band as 3 plus its listed number,
// so USE(?D3) gives band 6.
const std::string kDetailList = "DETAILS AND NUMBERS\n  1 ?D1\n  2 ?D2\n  3 ?D3\n";

// `why` becomes the SCOPED_TRACE label, and `check` receives the parse of `text`.
struct Case {
  const char* why;
  std::string text;
  std::function<void(const ParsedReportStructure&)> check;
};

// Table-driven: each case is parsed on its own by the loop at the end.
TEST(ReportStructureReader, SmallStructures) {
  const std::vector<Case> cases = {
      {"report line with a label, user paper and THOUS as its last attribute",
       "Report REPORT,AT(0,0,8000,10000),PAPER(256,11000,8500),THOUS\n END\n",
       [](const ParsedReportStructure& p) {
         // PAPER(256,h,w) is a user paper: its height and width are taken from the second and
         // third arguments as written.
         EXPECT_EQ(p.LOC_MEASUREUNIT.str(), "THOUS");
         EXPECT_EQ(p.LOC_PAPERNUMBER, 256);
         EXPECT_EQ(p.LOC_PAPERH, 11000);
         EXPECT_EQ(p.LOC_PAPERW, 8500);
         // Without LANDSCAPE the orientation is "P".
         EXPECT_EQ(p.LOC_ORIENTATION.str(), "P");
         EXPECT_EQ(line(p, 1).LOC_RQLABEL.str(), "Report");
         EXPECT_EQ(line(p, 1).LOC_RQWIDTH, 8000);
         EXPECT_EQ(line(p, 1).LOC_RQHEIGHT, 10000);
         EXPECT_EQ(p.structureError, 0);
       }},
      {"units and orientation: MM wins, no unit is DLU",
       "R REPORT,AT(1,1,1,1),POINTS,LANDSCAPE\n END\nR2 REPORT,MM,THOUS\n END\n",
       [](const ParsedReportStructure& p) {
         // Both REPORT lines are read and the later one's values stand. R2 carries both MM and
         // THOUS, and MM is kept; the first line's LANDSCAPE is replaced, so orientation is "P".
         EXPECT_EQ(p.LOC_MEASUREUNIT.str(), "MM");  // the last REPORT line's
         EXPECT_EQ(p.LOC_ORIENTATION.str(), "P");
         EXPECT_EQ(parse("R REPORT,POINTS,LANDSCAPE\n END\n").LOC_ORIENTATION.str(), "L");
         EXPECT_EQ(parse("R REPORT,POINTS\n END\n").LOC_MEASUREUNIT.str(), "POINTS");
         EXPECT_EQ(parse("R REPORT,AT(1,2,3,4)\n END\n").LOC_MEASUREUNIT.str(), "DLU");
       }},
      {"table papers come in the report's unit: millimetres as they are, thousandths converted",
       "R REPORT,PAPER(9),MM\n END\n",
       [](const ParsedReportStructure& p) {
         // A table paper in MM is stored as the table's millimetres, so number 9 gives 297 by 210.
         EXPECT_EQ(p.LOC_PAPERNUMBER, 9);
         EXPECT_EQ(p.LOC_PAPERH, 297);
         EXPECT_EQ(p.LOC_PAPERW, 210);
         const ParsedReportStructure a4 = parse("R REPORT,PAPER(9),THOUS\n END\n");
         // 297 mm / 25.4 × 1000 = 11692.9, rounded to 11693; 210 mm gives 8267.7, rounded to 8268.
         EXPECT_EQ(a4.LOC_PAPERH, 11693);  // 297 mm
         EXPECT_EQ(a4.LOC_PAPERW, 8268);   // 210 mm
         const ParsedReportStructure letter = parse("R REPORT,PAPER(1),THOUS\n END\n");
         // Paper 1 comes out as exactly 11000 by 8500 thousandths. Converting 279 mm would give
         // 10984.
         EXPECT_EQ(letter.LOC_PAPERH, 11000);  // exact, not 279 mm converted back
         EXPECT_EQ(letter.LOC_PAPERW, 8500);
       }},
      {"paper not in the table, absent, or given as 0: the unit's default size",
       "R REPORT,PAPER(22),THOUS\n END\n",
       [](const ParsedReportStructure& p) {
         // Number 22 is not in the table, so the paper becomes user paper 256 with the THOUS
         // default of 11700 by 8300.
         EXPECT_EQ(p.LOC_PAPERNUMBER, 256);
         EXPECT_EQ(p.LOC_PAPERH, 11700);
         EXPECT_EQ(p.LOC_PAPERW, 8300);
         // With no PAPER attribute the MM default is used: 297 by 210.
         const ParsedReportStructure none = parse("R REPORT,MM\n END\n");
         EXPECT_EQ(none.LOC_PAPERNUMBER, 256);
         EXPECT_EQ(none.LOC_PAPERH, 297);
         // Zero sizes fall back to the default of the report's own unit, not to the thousandths
         // figures.
         const ParsedReportStructure zero = parse("R REPORT,PAPER(256,0,0),MM\n END\n");
         EXPECT_EQ(zero.LOC_PAPERH, 297);  // not 11700 millimetres
         EXPECT_EQ(zero.LOC_PAPERW, 210);
         // A non-numeric paper number also falls back to the default.
         EXPECT_EQ(parse("R REPORT,PAPER(x),THOUS\n END\n").LOC_PAPERH, 11700);
       }},
      {"header lines: exact prefixes, values trimmed, no entries",
       "ReportType:   Invoice  \nLayoutName: Standard\nreporttype: other\n",
       [](const ParsedReportStructure& p) {
         // Values after the prefixes are trimmed of surrounding spaces.
         EXPECT_EQ(p.LOC_REPORTTYPE.str(), "Invoice");
         EXPECT_EQ(p.LOC_REPORTNAME.str(), "Standard");
         // LOC_RQLINENR counts entries, not text lines: the lower-case line is the third line of
         // text but entry 1.
         ASSERT_EQ(p.ReportStructureQueue.size(), 1u);  // the lower-case line is a statement
         EXPECT_EQ(line(p, 1).LOC_RQLINENR, 1);
       }},
      {"variable records, blank lines and the detail list are not statements",
       "\"APP\",\"Proc\"\n\"\",\"\"\n\nR REPORT\n\n END\n" + kDetailList,
       [](const ParsedReportStructure& p) {
         // The quoted variable records and blank lines yield no entries. An opening entry stores
         // the level after it opens (REPORT 1), and an END stores the level after it closes (0).
         EXPECT_EQ(shapes(p), (std::vector<Shape>{{"REPORT", 2, 0, 1}, {"END", 0, 0, 0}}));
         // The detail list lines are held in DetailNumberQueue in file order, so index 1 is the
         // second listed line.
         ASSERT_EQ(p.DetailNumberQueue.size(), 3u);
         EXPECT_EQ(p.DetailNumberQueue[1].LOC_DQDETAILNR, 2);
         EXPECT_EQ(p.DetailNumberQueue[1].LOC_DQUSEVAR.str(), "?D2");
       }},
      {"bands and their numbers: form 1, header 2, footer 3, details 3 + their listed number",
       "R REPORT\n FORM\n  BOX\n END\n HEADER\n  LINE\n END\nA DETAIL,USE(?D3)\n  STRING('x')\n END\n"
       "B DETAIL,USE(?D1)\n  TEXT,USE(T)\n END\n FOOTER\n  IMAGE\n END\n END\n" +
           kDetailList,
       [](const ParsedReportStructure& p) {
         // FORM, HEADER and FOOTER take bands 1, 2 and 3. DETAIL ?D3 is 3 + 3 = 6 and ?D1 is 3 + 1
         // = 4. Controls inside a band carry its number, and END entries carry band 0.
         EXPECT_EQ(shapes(p), (std::vector<Shape>{{"REPORT", 2, 0, 1},
                                                  {"FORM", 4, 1, 2},
                                                  {"BOX", 2, 1, 2},
                                                  {"END", 0, 0, 1},
                                                  {"HEADER", 5, 2, 2},
                                                  {"LINE", 3, 2, 2},
                                                  {"END", 0, 0, 1},
                                                  {"DETAIL", 7, 6, 2},
                                                  {"STRING", 5, 6, 2},
                                                  {"END", 0, 0, 1},
                                                  {"DETAIL", 7, 4, 2},
                                                  {"TEXT", 8, 4, 2},
                                                  {"END", 0, 0, 1},
                                                  {"FOOTER", 6, 3, 2},
                                                  {"IMAGE", 1, 3, 2},
                                                  {"END", 0, 0, 1},
                                                  {"END", 0, 0, 0}}));
         // LOC_RQSTRUCTURE is set on the FORM line, which opens a level, and clear on BOX, which
         // does not.
         EXPECT_EQ(line(p, 2).LOC_RQSTRUCTURE, 1);
         EXPECT_EQ(line(p, 3).LOC_RQSTRUCTURE, 0);
       }},
      {"a listed DETAIL takes its number; a band without a \"?\" USE is a band of its own under the next "
       "number the list leaves free; a later \"?\" USE the list does not name has no band",
       "R REPORT\nA DETAIL,USE(?D2)\n  LINE\n END\nB DETAIL,USE(NOTEQUATE)\n  BOX\n END\n"
       "C DETAIL,USE(?Unlisted)\n  STRING(@s5),USE(X)\n END\n END\n" +
           kDetailList,
       [](const ParsedReportStructure& p) {
         // ?D2 gives 3 + 2 = 5, and the LINE inside inherits it.
         EXPECT_EQ(line(p, 2).LOC_RQBANDNR, 5);
         EXPECT_EQ(line(p, 3).LOC_RQBANDNR, 5);
         // NOTEQUATE has no "?", so the band takes the first number the list leaves free. The list
         // uses 1 to 3, so that is 4, and the band is 3 + 4 = 7.
         EXPECT_EQ(line(p, 5).LOC_RQBANDNR, 7);  // 1 to 3 are listed: detail 4
         EXPECT_EQ(line(p, 6).LOC_RQBANDNR, 7);
         // ?Unlisted comes after other detail bands and is not listed, so its band and the STRING
         // inside get 0. The STRING's kind is still 6.
         EXPECT_EQ(line(p, 8).LOC_RQBANDNR, 0);
         EXPECT_EQ(line(p, 9).LOC_RQBANDNR, 0);
         EXPECT_EQ(line(p, 9).LOC_RQRPTDESCONTROLTYPE, 6);
         // An unlisted "?" USE on the report's first detail band: a band of its own as well.
         const ParsedReportStructure first = parse(
             "R REPORT\nA DETAIL,USE(?Unlisted)\n  LINE\n END\nB DETAIL\n  BOX\n END\n END\n" + kDetailList);
         // On the first detail, an unlisted "?" USE takes free number 4, giving band 7. The
         // following DETAIL without USE takes the next free number, 5, giving band 8.
         EXPECT_EQ(shapes(first)[1], (Shape{"DETAIL", 7, 7, 2}));
         EXPECT_EQ(shapes(first)[4], (Shape{"DETAIL", 7, 8, 2}));
         EXPECT_EQ(shapes(first)[5], (Shape{"BOX", 2, 8, 2}));
       }},
      {"a file without a detail list: the first DETAIL is band 4, each later one without USE the next",
       "R REPORT\nA DETAIL,USE(?D1)\n  LINE\n END\nB DETAIL\n  BOX\n END\n DETAIL\n  IMAGE\n END\n END\n",
       [](const ParsedReportStructure& p) {
         // Without a list, the first DETAIL is numbered 1 (band 4) whatever its USE. Each later
         // DETAIL without USE takes the next number, so the bands are 5 and then 6.
         EXPECT_TRUE(p.DetailNumberQueue.empty());
         EXPECT_EQ(line(p, 2).LOC_RQBANDNR, 4);
         EXPECT_EQ(line(p, 3).LOC_RQBANDNR, 4);
         EXPECT_EQ(line(p, 5).LOC_RQBANDNR, 5);
         EXPECT_EQ(line(p, 6).LOC_RQBANDNR, 5);
         EXPECT_EQ(line(p, 8).LOC_RQBANDNR, 6);
         EXPECT_EQ(line(p, 9).LOC_RQBANDNR, 6);
       }},
      {"a break's footer without USE after a listed DETAIL is a band of its own, never the detail's",
       "R REPORT\nBody DETAIL,AT(,,7000,300),USE(?Body)\n  STRING('Line'),AT(100,50,1500,200),USE(?S1)\n "
       "END\n"
       " BREAK(DUM:Value)\nTrailer FOOTER,AT(,,7000,300)\n  STRING('Break "
       "total'),AT(100,50,1500,200),USE(?S2)\n"
       " END\n END\n END\nDETAILS AND NUMBERS\n  1 ?Body\n",
       [](const ParsedReportStructure& p) {
         // The list names only ?Body = 1, giving band 4. The break's FOOTER at entry 6 takes free
         // number 2, giving band 5, and its STRING inherits that band.
         EXPECT_EQ(line(p, 2).LOC_RQBANDNR, 4);
         EXPECT_EQ(line(p, 3).LOC_RQBANDNR, 4);
         EXPECT_EQ(line(p, 6).LOC_RQBANDNR, 5);
         EXPECT_EQ(line(p, 7).LOC_RQBANDNR, 5);
       }},
      {"a break's header without USE before any DETAIL is band 4, never the page footer before it",
       "R REPORT\n FOOTER\n  LINE\n END\n BREAK(X)\n  HEADER\n   BOX\n  END\n END\n END\n",
       [](const ParsedReportStructure& p) {
         // The page FOOTER's LINE is in band 3. The HEADER inside BREAK (entry 6) gets 4, as do
         // its contents at entry 7.
         EXPECT_EQ(line(p, 3).LOC_RQBANDNR, 3);
         EXPECT_EQ(line(p, 6).LOC_RQBANDNR, 4);
         EXPECT_EQ(line(p, 7).LOC_RQBANDNR, 4);
       }},
      {"detail list: exact, case-sensitive names; a number whose band does not fit gives none",
       "R REPORT\nA DETAIL,USE(?d1)\n END\nB DETAIL,USE(?Big)\n END\nC DETAIL,USE(?Zero)\n END\n END\n"
       "details and numbers  \n  1 ?D1\n253 ?Big\n  0 ?Zero\n",
       [](const ParsedReportStructure& p) {
         // The lower-case heading with trailing spaces is still read as the list, and all three of
         // its lines are kept.
         EXPECT_EQ(p.DetailNumberQueue.size(), 3u);
         // The list holds 1, 253 and 0, so the first free number is 2, and 3 + 2 = 5.
         EXPECT_EQ(line(p, 2).LOC_RQBANDNR, 5);  // not listed as "?d1": the first free number, 2
         EXPECT_EQ(line(p, 4).LOC_RQBANDNR, 0);  // 3 + 253 does not fit in a band number
         EXPECT_EQ(line(p, 6).LOC_RQBANDNR, 0);  // 3 + 0 would be the page footer
       }},
      {"a break's header and footer: kinds 3 and 0, bands from the list",
       "R REPORT\n BREAK(X)\n  HEADER,USE(?D2)\n   STRING(@s1),USE(V)\n  END\n  FOOTER,USE(?D3)\n  END\n "
       "END\n END\n" +
           kDetailList,
       [](const ParsedReportStructure& p) {
         // A break's HEADER has kind 3 and its FOOTER kind 0, unlike the page bands' 5 and 6
         // above. BREAK itself has kind 0 but opens a level.
         EXPECT_EQ(shapes(p), (std::vector<Shape>{{"REPORT", 2, 0, 1},
                                                  {"BREAK", 0, 0, 2},
                                                  {"HEADER", 3, 5, 3},
                                                  {"STRING", 6, 5, 3},
                                                  {"END", 0, 0, 2},
                                                  {"FOOTER", 0, 6, 3},
                                                  {"END", 0, 0, 2},
                                                  {"END", 0, 0, 1},
                                                  {"END", 0, 0, 0}}));
         EXPECT_EQ(line(p, 3).LOC_RQUSEVAR.str(), "?D2");
       }},
      {"groups, options and radios nest; unknown words have kind 0",
       "R REPORT\n HEADER\n  GROUP('G'),BOXED\n   OPTION('O')\n    RADIO('r')\n   END\n  END\n  WIDGET\n "
       "END\n END\n",
       [](const ParsedReportStructure& p) {
         // GROUP raises the level to 3 and OPTION to 4, while RADIO stays at 4 and opens nothing.
         // OPTION, RADIO and WIDGET get band 0 even though they sit inside the HEADER. Balanced
         // ENDs leave structureError at 0.
         EXPECT_EQ(shapes(p), (std::vector<Shape>{{"REPORT", 2, 0, 1},
                                                  {"HEADER", 5, 2, 2},
                                                  {"GROUP", 4, 2, 3},
                                                  {"OPTION", 0, 0, 4},
                                                  {"RADIO", 0, 0, 4},
                                                  {"END", 0, 0, 3},
                                                  {"END", 0, 0, 2},
                                                  {"WIDGET", 0, 0, 2},
                                                  {"END", 0, 0, 1},
                                                  {"END", 0, 0, 0}}));
         // The quoted text of GROUP, OPTION and RADIO is stored without its quotes, and BOXED sets
         // LOC_RQBOXED.
         EXPECT_EQ(line(p, 3).LOC_RQTEXT.str(), "G");
         EXPECT_EQ(line(p, 3).LOC_RQBOXED, 1);
         EXPECT_EQ(line(p, 4).LOC_RQTEXT.str(), "O");
         EXPECT_EQ(line(p, 5).LOC_RQTEXT.str(), "r");
         EXPECT_EQ(p.structureError, 0);
       }},
      {"strings: constant (no USE, or an equate) kind 5, bound to a variable kind 6",
       "R REPORT\n HEADER\n  STRING('a')\n  STRING('b'),USE(?S)\n  STRING(@n5),USE(AMOUNT)\n  FIELD,USE(F)\n "
       "END\n END\n",
       [](const ParsedReportStructure& p) {
         // STRING('a') without USE and STRING('b') with the equate USE(?S) are both kind 5.
         EXPECT_EQ(line(p, 3).LOC_RQRPTDESCONTROLTYPE, 5);
         EXPECT_EQ(line(p, 4).LOC_RQRPTDESCONTROLTYPE, 5);
         // A USE naming a variable gives kind 6, and a picture text like @n5 is kept as written.
         // FIELD with a variable USE is also 6.
         EXPECT_EQ(line(p, 5).LOC_RQRPTDESCONTROLTYPE, 6);
         EXPECT_EQ(line(p, 5).LOC_RQTEXT.str(), "@n5");
         EXPECT_EQ(line(p, 6).LOC_RQRPTDESCONTROLTYPE, 6);
       }},
      {"statement words in any letter case, texts included",
       "R report\n header\n  string('Hello'),use(?s),trn\n  Check('Paid'),USE(P)\n end\n End\n",
       [](const ParsedReportStructure& p) {
         // Words keep the case they were written in, except END, which is stored upper-case.
         // Lower-case trn still sets transparency, and Check takes kind 7.
         EXPECT_EQ(shapes(p), (std::vector<Shape>{{"report", 2, 0, 1},
                                                  {"header", 5, 2, 2},
                                                  {"string", 5, 2, 2},
                                                  {"Check", 7, 2, 2},
                                                  {"END", 0, 0, 1},  // an END is stored as "END"
                                                  {"END", 0, 0, 0}}));
         EXPECT_EQ(line(p, 3).LOC_RQTEXT.str(), "Hello");
         EXPECT_EQ(line(p, 3).LOC_RQTRANSPARENT, 1);
         EXPECT_EQ(line(p, 4).LOC_RQTEXT.str(), "Paid");
       }},
      {"texts holding brackets, commas and doubled quotes are read whole",
       "R REPORT\n HEADER\n  STRING('Total (net), in ''EUR'''),AT(1,2,3,4),USE(?T)\n"
       "  IMAGE('C:\\img\\logo (2).bmp'),AT(5,6,7,8)\n END\n END\n",
       [](const ParsedReportStructure& p) {
         // Doubled quotes collapse to one quote. The bracket and comma inside the text end neither
         // the text nor the attribute list, so AT and USE after it are still read.
         EXPECT_EQ(line(p, 3).LOC_RQTEXT.str(), "Total (net), in 'EUR'");
         EXPECT_EQ(line(p, 3).LOC_RQXPOS, 1);
         EXPECT_EQ(line(p, 3).LOC_RQUSEVAR.str(), "?T");
         EXPECT_EQ(line(p, 4).LOC_RQTEXT.str(), "C:\\img\\logo (2).bmp");
         EXPECT_EQ(line(p, 4).LOC_RQHEIGHT, 8);
       }},
      {"continued lines are joined whole: attributes on both sides of the join are found",
       "R REPORT\n HEADER\n  STRING(@s20),AT(10,20,300,40), |\n     USE(NAME),RIGHT |\n"
       "     ,TRN,FONT('Arial',9)\n END\n END\n",
       [](const ParsedReportStructure& p) {
         // Three text lines ending in "|" are joined into a single STRING entry, so the structure
         // still has 5 entries. AT comes from the first line, USE and RIGHT from the second, and
         // TRN and FONT from the third.
         ASSERT_EQ(p.ReportStructureQueue.size(), 5u);
         const ReportStructureEntry& s = line(p, 3);
         EXPECT_EQ(s.LOC_RQHEIGHT, 40);
         EXPECT_EQ(s.LOC_RQUSEVAR.str(), "NAME");
         EXPECT_EQ(s.LOC_RQJUSTIFICATION.str(), "R");
         EXPECT_EQ(s.LOC_RQTRANSPARENT, 1);
         EXPECT_EQ(s.LOC_RQFONTSIZE, 9);
         EXPECT_EQ(s.LOC_RQLINENR, 3);
       }},
      {"a continued line longer than 255 characters keeps its tail",
       "R REPORT\n HEADER\n  STRING('" + std::string(300, 'x') +
           "'),AT(1,2,3,4), |\n  USE(?Long),CENTER\n END\n END\n",
       [](const ParsedReportStructure& p) {
         // The text is held to 255 characters. The attributes after the join are still found,
         // since the joined line is searched whole.
         EXPECT_EQ(line(p, 3).LOC_RQUSEVAR.str(), "?Long");
         EXPECT_EQ(line(p, 3).LOC_RQJUSTIFICATION.str(), "C");
         EXPECT_EQ(line(p, 3).LOC_RQTEXT.str(), std::string(255, 'x'));
       }},
      {"a last line still waiting for its continuation is read as it stands", "R REPORT\n END |\n",
       [](const ParsedReportStructure& p) {
         // The trailing "|" on the last line is dropped and END is stored as an ordinary entry.
         EXPECT_EQ(shapes(p), (std::vector<Shape>{{"REPORT", 2, 0, 1}, {"END", 0, 0, 0}}));
       }},
      {"detail attributes: bare page breaks mean 1, values held within 1 to 255, keep-with counts",
       "R REPORT\nA "
       "DETAIL,AT(,,7000,250),USE(?D1),PAGEBEFORE,PAGEAFTER(300),WITHPRIOR(2),WITHNEXT(3),ABSOLUTE,"
       "ALONE\n END\nB DETAIL,USE(?D2),PAGEBEFORE(-1),PAGEAFTER(0)\n END\nC DETAIL,USE(?D3)\n END\n END\n" +
           kDetailList,
       [](const ParsedReportStructure& p) {
         // Bare PAGEBEFORE reads as 1 and PAGEAFTER(300) is held to 255. The empty first AT
         // argument gives x = 0, while the third still gives the width of 7000.
         const ReportStructureEntry& a = line(p, 2);
         EXPECT_EQ(a.LOC_RQPAGEBEFORE, 1);
         EXPECT_EQ(a.LOC_RQPAGEAFTER, 255);
         EXPECT_EQ(a.LOC_RQWITHPRIOR, 2);
         EXPECT_EQ(a.LOC_RQWITHNEXT, 3);
         EXPECT_EQ(a.LOC_RQABSOLUTE, 1);
         EXPECT_EQ(a.LOC_RQALONE, 1);
         EXPECT_EQ(a.LOC_RQXPOS, 0);
         EXPECT_EQ(a.LOC_RQWIDTH, 7000);
         // PAGEBEFORE(-1) and PAGEAFTER(0) are both raised to 1. Entry 6, DETAIL C, has no paging
         // attributes, so it stays 0.
         EXPECT_EQ(line(p, 4).LOC_RQPAGEBEFORE, 1);
         EXPECT_EQ(line(p, 4).LOC_RQPAGEAFTER, 1);
         EXPECT_EQ(line(p, 6).LOC_RQPAGEBEFORE, 0);
         EXPECT_EQ(line(p, 6).LOC_RQABSOLUTE, 0);
       }},
      {"a DETAIL without a label keeps its attributes",
       "R REPORT\n  DETAIL,AT(,,5000,300),USE(?D1),ABSOLUTE,PAGEAFTER(1),WITHNEXT(4)\n  END\n END\n" +
           kDetailList,
       [](const ParsedReportStructure& p) {
         // The line starts with DETAIL, so the label is empty. The word is still recognised and
         // every attribute after it is read.
         const ReportStructureEntry& d = line(p, 2);
         EXPECT_EQ(d.LOC_RQLABEL.str(), "");
         EXPECT_EQ(d.LOC_RQRPTDESCONTROLTYPE, 7);
         EXPECT_EQ(d.LOC_RQBANDNR, 4);
         EXPECT_EQ(d.LOC_RQABSOLUTE, 1);
         EXPECT_EQ(d.LOC_RQPAGEAFTER, 1);
         EXPECT_EQ(d.LOC_RQWITHNEXT, 4);
         EXPECT_EQ(d.LOC_RQHEIGHT, 300);
       }},
      {"sums and page numbers: PAGE found even after PAGENO",
       "R REPORT\n FOOTER\n  STRING(@n5),USE(T),PAGENO,SUM,PAGE,RESET(BRK:x)\n  STRING(@n3),PAGENO\n END\n "
       "END\n",
       [](const ParsedReportStructure& p) {
         // PAGE is looked for on its own even though PAGENO, which begins with it, comes first.
         // RESET keeps its argument text.
         const ReportStructureEntry& s = line(p, 3);
         EXPECT_EQ(s.LOC_RQPAGENUMBER, 1);
         EXPECT_EQ(s.LOC_RQSUM, 1);
         EXPECT_EQ(s.LOC_RQPAGE, 1);
         EXPECT_EQ(s.LOC_RQRESET.str(), "BRK:x");
         // PAGENO alone sets only the page-number flag, not SUM.
         EXPECT_EQ(line(p, 4).LOC_RQPAGENUMBER, 1);
         EXPECT_EQ(line(p, 4).LOC_RQSUM, 0);
       }},
      {"colour and style names evaluated; the COLOR: inside FONT is not the COLOR attribute",
       "R REPORT\n HEADER\n  STRING('x'),FONT('Arial',8,COLOR:Black,FONT:bold+FONT:italic),COLOR(COLOR:Red)\n"
       "  BOX,COLOR(color:blue),FILL(COLOR:Nowhere)\n  STRING('y'),FONT(,,COLOR:White,700)\n END\n END\n",
       [](const ParsedReportStructure& p) {
         // The third FONT argument gives the font colour, and FONT:bold+FONT:italic is summed into
         // one style value. COLOR(...) is read separately, and without FILL the fill is empty.
         EXPECT_EQ(line(p, 3).LOC_RQFONTCOLOR.str(), "0");
         EXPECT_EQ(line(p, 3).LOC_RQFONTSTYLE.str(), "4796");
         EXPECT_EQ(line(p, 3).LOC_RQCOLOR.str(), "255");
         EXPECT_EQ(line(p, 3).LOC_RQFILL.str(), "");
         // Names are evaluated whatever their letter case, as color:blue shows.
         EXPECT_EQ(line(p, 4).LOC_RQCOLOR.str(), "16711680");
         EXPECT_EQ(line(p, 4).LOC_RQFILL.str(), "");  // an unknown name evaluates to nothing
         // FONT(,,...) with an empty first argument leaves the font name empty; the colour and
         // style are still read by position.
         EXPECT_EQ(line(p, 5).LOC_RQFONTCOLOR.str(), "16777215");
         EXPECT_EQ(line(p, 5).LOC_RQFONTSTYLE.str(), "700");  // a number is kept as written
         EXPECT_EQ(line(p, 5).LOC_RQFONTNAME.str(), "");
       }},
      {"box and line colours: a box without them has none, a line none given",
       "R REPORT\n HEADER\n  BOX,AT(1,1,1,1)\n  LINE,AT(1,1,1,0)\n  BOX,COLOR(0FFH),FILL(255)\n END\n END\n",
       [](const ParsedReportStructure& p) {
         // A BOX without COLOR or FILL stores "-1" for each, while a LINE without them stores
         // empty text.
         EXPECT_EQ(line(p, 3).LOC_RQCOLOR.str(), "-1");
         EXPECT_EQ(line(p, 3).LOC_RQFILL.str(), "-1");
         EXPECT_EQ(line(p, 4).LOC_RQCOLOR.str(), "");
         EXPECT_EQ(line(p, 4).LOC_RQFILL.str(), "");
         // A colour given as a value rather than a name is kept as written, hex suffix included.
         EXPECT_EQ(line(p, 5).LOC_RQCOLOR.str(), "0FFH");
         EXPECT_EQ(line(p, 5).LOC_RQFILL.str(), "255");
       }},
      {"USE of a variable is cut before its first comma, an equate's kept whole",
       "R REPORT\n HEADER\n  STRING(@s5),USE(NAME,,?Name)\n  STRING(@s5),USE(?A,1)\n END\n END\n",
       [](const ParsedReportStructure& p) {
         // USE(NAME,,?Name) keeps only "NAME", while USE(?A,1) keeps "?A,1" whole.
         EXPECT_EQ(line(p, 3).LOC_RQUSEVAR.str(), "NAME");
         EXPECT_EQ(line(p, 4).LOC_RQUSEVAR.str(), "?A,1");
       }},
      {"one END too many ends below 0 and is a structure error", "R REPORT\n END\n END\n",
       [](const ParsedReportStructure& p) {
         // The extra END takes the level to -1, which is stored on the struct and on entry 3, and
         // it sets structureError.
         EXPECT_EQ(p.nestingLevel, -1);
         EXPECT_EQ(line(p, 3).LOC_RQNESTLEVEL, -1);
         EXPECT_EQ(p.structureError, 1);
       }},
      {"256 structures left open is not mistaken for level 0",
       [] {
         // Each GROUP line opens a level, and none is closed. A level held in eight bits would
         // wrap 256 to 0 and look balanced.
         std::string text;
         for (int i = 0; i < 256; ++i)
           text += " GROUP\n";
         return text;
       }(),
       [](const ParsedReportStructure& p) {
         // The level reaches 256 and, being left open, still counts as a structure error.
         EXPECT_EQ(p.nestingLevel, 256);
         EXPECT_EQ(p.structureError, 1);
       }},
  };
  // Each case gets its own parse, and SCOPED_TRACE tags any failure with the case's `why`.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.check(parse(c.text));
  }
}

// The text of a STRING, CHECK, GROUP or IMAGE is the value the host's compiler gives its constant:
// quoted pieces joined by "&" (also over continued lines), doubled quotes, repeat counts and
// character codes; brackets inside the text are text. A text that is not quoted (a picture) is kept.
TEST(ReportStructureReader, TextsAreTheValuesOfTheirConstants) {
  // Pairs of a control line and the text expected on its entry.
  const struct {
    const char* control;
    std::string text;
  } cases[] = {
      {"  STRING('(net)')", "(net)"},
      {"  STRING('(Page) of')", "(Page) of"},
      {"  STRING('(a')", "(a"},
      {"  STRING('a)')", "a)"},
      {"  STRING('(')", "("},
      {"  STRING('Total ' & 'amount')", "Total amount"},
      {"  STRING('Total ' & |\n     'amount'),AT(1,2,3,4)", "Total amount"},
      {"  STRING('(' & 'x' & ')')", "(x)"},
      {"  STRING('-{21}')", std::string(21, '-')},
      {"  STRING('=={3}x')", "====x"},
      {"  STRING('''')", "'"},
      {"  STRING('''Quoted''' & ' ok')", "'Quoted' ok"},
      {"  STRING('<65,66>C<<D{{E}')", "ABC<D{E}"},
      {"  STRING('a < b {x}')", "a < b {x}"},  // no code, no count: as written
      {"  CHECK('(paid)'),USE(P)", "(paid)"},
      {"  GROUP('Sum ' & '(net)')", "Sum (net)"},
      {"  STRING(@P(###) ###-####P)", "@P(###) ###-####P"},
      {"  STRING(@pPage <<<#p)", "@pPage <<<#p"},
  };
  // Each control is wrapped in REPORT and HEADER, so it is always entry 3. The "=={3}x" case shows
  // a count repeating only the character before it: "=" plus three "=" gives "====x".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    // Each control is parsed alone, so the cases share no detail list or state.
    const ParsedReportStructure p = parse("R REPORT\n HEADER\n" + std::string(c.control) + "\n END\n END\n");
    EXPECT_EQ(line(p, 3).LOC_RQTEXT.str(), c.text);
  }
}

}  // namespace
