// Structures of a few lines imported and printed through the host library, each printing what the
// host's own report prints: its page numbers, its fonts, its lines drawn upward or leftward and the
// paper it names.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "library/report_building.h"
#include "platform/report/display_list.h"
#include "platform/report/report.h"
#include "platform/report/report_job.h"
#include "platform/text/windows1252.h"
#include "tests/setup/import_fixture.h"
#include "tests/support/scratch_files.h"

namespace {

using namespace setup;
using designer::LayoutHeader;

// What the host's report came to: its paper and its pages.
struct Printed {
  int paper = 0;
  std::vector<report::Page> pages;

  // Every item that shows text, its blanks run together as a reader sees them.
  std::vector<const report::DrawItem*> texts() const {
    std::vector<const report::DrawItem*> found;
    for (const report::Page& page : pages)
      for (const report::DrawItem& item : page.items)
        if (item.kind == report::ItemKind::Text) found.push_back(&item);
    return found;
  }
  const report::DrawItem* text(const QString& shown) const {
    for (const report::DrawItem* item : texts())
      if (item->text.simplified() == shown) return item;
    return nullptr;
  }
  // Each line as (x, y, width, height) on the page: drawn from (x, y) to (x + width, y + height).
  std::vector<std::array<double, 4>> lines() const {
    std::vector<std::array<double, 4>> found;
    for (const report::Page& page : pages)
      for (const report::DrawItem& item : page.items)
        if (item.kind == report::ItemKind::Line)
          found.push_back({item.rect.x(), item.rect.y(), item.rect.width(), item.rect.height()});
    return found;
  }
};

class ImportedStructurePrintTest : public ImportFixture {
 protected:
  // A structure file of the report type "Sheet" and the layout named: the REPORT line, its bands,
  // and a detail list naming the band "?Lines" detail 1.
  static std::string structure(const std::string& reportLine, const std::string& bands,
                               const std::string& layout = "Plain") {
    return "\"SHEETS\",\"PrintSheet\",\"Sheet\",\"Plain\",\"Amount\",\"SHT:Amount\",\"FIELD\",\"R\",\"@n9\"\n"
           "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n"
           "ReportType: Sheet\nLayoutName: " +
           layout + "\n" + reportLine + "\n" + bands +
           "       END\n"
           "DETAILS AND NUMBERS\n"
           "  1 ?Lines\n";
  }

  // Imports the structure with its log written, then has the host build the report from the
  // design and print detail 1 the given number of times. The import's tables are open again after.
  Printed importAndPrint(const std::string& text, int detailPrints = 1) {
    ImportOptions both;
    both.importLayouts = true;
    EXPECT_TRUE(log_.open(path("import.log"), true));
    const ImportFileResult imported = importText("sheet.rdf", text, both);
    log_.close();
    EXPECT_TRUE(imported.isComplete());
    design_ = imported.layout.designNumber;
    header_ = headerOf(design_);
    closeTables();

    setProgramKind(ProgramKind::Library);
    library::RDREPORTSTART("Sheet", parse_.LOC_REPORTNAME.clipped());
    report::Report r;
    std::int32_t counter = 0;
    std::array<char, 32> fieldName;
    fieldName.fill(' ');
    library::RDREADTOREPORT(r, library::PageSetUpAction, 0, 0, counter, fieldName);
    int detail = 0;
    int bandNumber = 1000;  // the host's own numbers, apart from those the library gives controls
    const std::array<std::pair<library::ReportAction, report::BandKind>, 4> bands{{
        {library::PageFormAction, report::BandKind::Form},
        {library::PageHeaderAction, report::BandKind::Header},
        {library::PageFooterAction, report::BandKind::Footer},
        {library::DetailAction, report::BandKind::Detail},
    }};
    for (const auto& [action, kind] : bands) {
      const int band = r.addBand(kind, ++bandNumber);
      if (kind == report::BandKind::Detail) detail = band;
      fieldName.fill(' ');
      while (library::RDREADTOREPORT(r, action, action == library::DetailAction ? 1 : 0, band, counter,
                                     fieldName) == 1) {
      }
    }
    library::RDREPORTEND();
    setProgramKind(ProgramKind::SetupProgram);
    openTables();

    report::ReportJob job(r);
    for (int i = 0; i < detailPrints; ++i)
      EXPECT_TRUE(job.print(detail));
    return {r.paper, job.finish()};
  }

  static LayoutHeader headerOf(std::int32_t design) {
    for (const Content& c : contents(design))
      if (const auto* header = std::get_if<LayoutHeader>(&c.record)) return *header;
    ADD_FAILURE() << "no header record";
    return {};
  }

  std::string logText() { return testsupport::readFile(path("import.log")); }

  std::int32_t design_ = 0;
  LayoutHeader header_;
};

TEST_F(ImportedStructurePrintTest, APageNumberPrintsTheNumberOfEachPage) {
  const Printed printed = importAndPrint(
      structure("Report REPORT,AT(1000,1000,6000,8000),THOUS,PAPER(1)",
                "Lines    DETAIL,AT(,,6000,1000),USE(?Lines)\n"
                "           STRING('Line'),AT(0,0,2000,200),USE(?Line)\n"
                "         END\n"
                "         FOOTER,AT(1000,9500,6000,500)\n"
                "           STRING(@pPage <<<#p),AT(4000,100,1500,200),PAGENO,USE(?PageCount),RIGHT\n"
                "         END\n"),
      12);  // eight lines a page: two pages
  ASSERT_EQ(printed.pages.size(), 2u);
  EXPECT_NE(printed.text("Page 1"), nullptr);
  EXPECT_NE(printed.text("Page 2"), nullptr);
  EXPECT_EQ(printed.text("@pPage <<<#p"), nullptr);
}

TEST_F(ImportedStructurePrintTest, FontsAreTheBandsAndTheReportsAsTheHostPrintsThem) {
  const Printed printed = importAndPrint(structure(
      "Report REPORT,AT(1000,1000,6000,8000),THOUS,FONT('Arial',10,,)",
      "         HEADER,AT(1000,500,6000,400),FONT('Times New Roman',12,COLOR:Navy,FONT:bold)\n"
      "           STRING('Title'),AT(0,0,2000,300),USE(?Title)\n"
      "           STRING('Own'),AT(2500,0,2000,300),USE(?Own),FONT('Courier New',,COLOR:Red,FONT:italic)\n"
      "         END\n"
      "Lines    DETAIL,AT(,,6000,300),USE(?Lines),FONT('Arial',8,,FONT:regular)\n"
      "           STRING('Line'),AT(0,0,2000,200),USE(?Line)\n"
      "           STRING('Big'),AT(2500,0,2000,200),USE(?Big),FONT(,14)\n"
      "         END\n"
      "         FOOTER,AT(1000,9500,6000,400)\n"
      "           STRING('Foot'),AT(0,0,2000,200),USE(?Foot)\n"
      "         END\n"));
  EXPECT_EQ(header_.FONTSTYLE, 400);  // a REPORT's style left out is the regular weight

  constexpr int kNavy = 0x800000, kRed = 0xFF, kBlack = 0;
  // (text, face, size, style, colour): a control's own parts win, the parts it leaves out are its
  // band's, and what the band leaves out too is the report's.
  using Font = std::tuple<std::string, std::string, int, int, int>;
  const std::vector<Font> expected = {
      {"Title", "Times New Roman", 12, 700, kNavy},
      {"Own", "Courier New", 12, 0x1000, kRed},
      {"Line", "Arial", 8, 400, kBlack},
      {"Big", "Arial", 14, 400, kBlack},
      {"Foot", "Arial", 10, 400, kBlack},
  };
  for (const Font& row : expected) {
    const report::DrawItem* item = printed.text(QString::fromStdString(std::get<0>(row)));
    ASSERT_NE(item, nullptr) << std::get<0>(row);
    EXPECT_EQ((Font{std::get<0>(row), item->font.name.toStdString(), item->font.size, item->font.style,
                    item->color}),
              row);
  }
}

TEST_F(ImportedStructurePrintTest, ReportsWithoutAStyleAreRegular) {
  int layout = 0;
  for (const std::string& reportLine :
       {std::string("Report REPORT,AT(1000,1000,6000,8000),THOUS"),
        std::string("Report REPORT,AT(1000,1000,6000,8000),THOUS,FONT('Arial',9)")}) {
    SCOPED_TRACE(reportLine);
    const Printed printed = importAndPrint(structure(reportLine,
                                                     "Lines    DETAIL,AT(,,6000,300),USE(?Lines)\n"
                                                     "           STRING('Line'),AT(0,0,2000,200),USE(?Line)\n"
                                                     "         END\n",
                                                     "Plain " + std::to_string(++layout)));
    EXPECT_EQ(header_.FONTSTYLE, 400);
    ASSERT_NE(printed.text("Line"), nullptr);
    EXPECT_EQ(printed.text("Line")->font.style, 400);
  }
}

TEST_F(ImportedStructurePrintTest, LinesDrawnUpwardOrLeftwardPrintWhereTheHostDrawsThem) {
  const Printed printed = importAndPrint(structure("Report REPORT,AT(1000,1000,6000,8000),THOUS",
                                                   "Lines    DETAIL,AT(,,6000,1000),USE(?Lines)\n"
                                                   "           LINE,AT(100,900,0,-800),USE(?Up)\n"
                                                   "           LINE,AT(5000,100,-1000,0),USE(?Leftward)\n"
                                                   "           LINE,AT(3000,900,-1000,-800),USE(?Back)\n"
                                                   "           LINE,AT(4000,900,1000,-800),USE(?Rising)\n"
                                                   "           LINE,AT(200,100,0,800),USE(?Down)\n"
                                                   "         END\n"));
  // The detail band prints at the detail area's top left corner (1000, 1000).
  const std::vector<std::array<double, 4>> expected = {
      {1100, 1100, 0, 800},     // a vertical rule drawn upward
      {5000, 1100, 1000, 0},    // a horizontal rule drawn leftward
      {3000, 1100, 1000, 800},  // a diagonal drawn back to its start: the same line
      {5000, 1100, 1000, 800},  // a rising diagonal, which a design cannot hold: turned
      {1200, 1100, 0, 800},     // drawn downward, as before
  };
  EXPECT_EQ(printed.lines(), expected);
  const std::string log = logText();
  EXPECT_NE(log.find("LINE on line"), std::string::npos) << log;
  EXPECT_EQ(log.find("USE(?Up)"), std::string::npos) << log;
  EXPECT_NE(log.find("USE(?Rising)"), std::string::npos) << log;
}

TEST_F(ImportedStructurePrintTest, NamedPapersAndUserSizesAreThePaperPrinted) {
  struct Case {
    std::string units;
    std::string paper;
    designer::PaperSize stored;  // the design's paper, width by height, in its unit
    int printed;                 // the paper number the host's report gets (9, A4, unless matched)
  };
  const std::vector<Case> cases = {
      {"THOUS", "PAPER(PAPER:LETTER)", {8500, 11000}, 1},
      {"THOUS", "PAPER(PAPER:LEGAL)", {8500, 14000}, 5},
      {"THOUS", "PAPER(Paper:Legal)", {8500, 14000}, 5},  // names are matched regardless of case
      {"MM", "PAPER(PAPER:A3)", {297, 420}, 8},
      {"MM", "PAPER(PAPER:A4)", {210, 297}, 9},
      {"MM", "PAPER(PAPER:A5)", {148, 210}, 11},
      {"MM", "PAPER(PAPER:ENV_DL)", {110, 220}, 27},
      {"THOUS", "PAPER(PAPER:USER,14000,8500)", {8500, 14000}, 5},  // height first; Legal's size
      {"THOUS", "PAPER(PAPER:USER,4000,3500)", {3500, 4000}, 9},    // no printer paper of that size
      {"THOUS", "PAPER(PAPER:NONE)", {8300, 11700}, 9},             // an unknown name: the default
  };
  int layout = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    const Printed printed =
        importAndPrint(structure("Report REPORT,AT(10,10,100,100)," + c.paper + "," + c.units,
                                 "Lines    DETAIL,AT(,,100,10),USE(?Lines)\n"
                                 "         END\n",
                                 "Paper " + std::to_string(++layout)));
    EXPECT_EQ(header_.paper, c.stored);
    EXPECT_EQ(printed.paper, c.printed);
  }
}

}  // namespace
