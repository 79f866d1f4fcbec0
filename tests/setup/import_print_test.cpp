// The whole road of the project's own structure files: imported, opened by the designer and saved
// from it, then built and printed by the host library; every constant text of the structure prints
// as the host's compiler gives it, every data field the host attaches prints its value, and every
// control prints once with its band, none over another's text.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "designer/designer_object.h"
#include "frame/designer_texts.h"
#include "library/report_building.h"
#include "platform/report/render_outputs.h"
#include "platform/report/report.h"
#include "platform/report/report_job.h"
#include "platform/text/windows1252.h"
#include "tests/designer/fake_canvas.h"
#include "tests/setup/import_fixture.h"
#include "tests/setup/structure_files.h"

namespace {

using namespace setup;

// A structure file of tests/data/setup and what its road must give.
struct Road {
  const char* file;
  const char* type;
  const char* design;
  std::vector<std::pair<std::string, std::size_t>> bands;  // the designer's bands: name, controls
  designer::PaperSize paper;                               // as the designer shows it
  bool landscape;
  std::vector<std::string> constants;   // every constant text, as Windows-1252 bytes
  std::vector<std::string> textFields;  // the fields of text pictures, which print the text attached
};

const std::vector<Road>& roads() {
  static const std::vector<Road> all = {
      {"invoice.rdf",
       "Invoice",
       "Standard",
       {{"FORM", 2},
        {"HEADER", 5},
        {"FOOTER", 3},
        {"DetailLines", 3},
        {"CustomerHeader", 2},
        {"TotalsFooter", 3},
        {"DetailNotes", 2}},
       {8500, 11000},
       false,
       {"Invoice", "Date:", "Totals", "Total (incl. VAT):", "Don't forget to pay", "Paid"},
       {"ITM:DESCRIPTION", "CUS:NAME", "INV:NOTES"}},
      // Points, landscape, texts continued over lines, with repeat counts, codes and the code
      // page's signs, and detail bands without USE and without a detail list.
      {"statement.rdf",
       "Statement",
       "Landscape",
       {{"HEADER", 3}, {"FOOTER", 1}, {"Detail 1", 2}, {"Detail 2", 2}},
       {11000, 8500},
       true,
       {"Statement of account (amounts in \x80)", "=" + std::string(30, '-'), "(Page)", "Balance \x97 due",
        "Caf\xE9 'Au Lait'", "Thank you \x97 \x93see you\x94"},
       {"CUS:NAME", "STM:REMINDER"}},
      // A detail band without a label and a break's footer without USE, each a band of its own
      // beside the listed detail.
      {"ledger.rdf",
       "Ledger",
       "Standard",
       {{"HEADER", 1}, {"FOOTER", 1}, {"Body", 2}, {"Detail 2", 2}, {"Trailer", 2}},
       {8500, 11000},
       false,
       {"Ledger", "Posted", "Unlabelled line", "Break total", "End of ledger"},
       {"ACC:NAME"}},
  };
  return all;
}

void PrintTo(const Road& road, std::ostream* out) {
  *out << road.file;
}

class ImportPrintTest : public ImportFixture, public ::testing::WithParamInterface<Road> {
 protected:
  // Opens the design in a fresh designer of its type; false when it does not open whole.
  void openInDesigner(designer::DesignerClass& designer, designer::test::FakeCanvas& canvas,
                      std::int32_t type, std::int32_t design) {
    designer.InitDesign(canvas, type);
    EXPECT_TRUE(designer.LoadLayout(design));
    EXPECT_EQ(canvas.messages, std::vector<std::string>{});
  }

  std::vector<std::pair<std::string, std::size_t>> presentBands(const designer::DesignerClass& designer) {
    std::vector<std::pair<std::string, std::size_t>> bands;
    for (std::size_t place = 1; designer.band(place); ++place) {
      const designer::BandClass& band = *designer.band(place);
      if (band.PRESENT || !band.BANDCONTROLS->isEmpty())
        bands.emplace_back(band.BANDNAME.str(), band.BANDCONTROLS->records());
    }
    return bands;
  }
};

TEST_P(ImportPrintTest, ImportedOpenedSavedAndPrintedWhole) {
  const Road& road = GetParam();
  ImportOptions both;
  both.importLayouts = true;
  const ImportFileResult imported = importFile(structureTestFile(road.file), both);
  ASSERT_TRUE(imported.isComplete());
  const std::int32_t design = imported.layout.designNumber;
  const std::int32_t type = imported.variables.typeNumber;
  std::vector<int> details;  // the type's detail numbers
  for (const BonTypesRecord& b : rowsOf(R_BonTypes, R_B_TYPENUMBERKEY))
    if (b.TYPENUMBER == type) details.push_back(b.DETAILNUMBER);
  closeTables();

  // The designer opens it whole, on the paper the page prints on, and saves it; opened again it
  // is the same design.
  {
    frame::DesignerTexts.load(path("no-translation.ini"));
    ASSERT_TRUE(R_BonTypes->open());
    ASSERT_TRUE(R_Content->open());
    designer::test::FakeCanvas canvas;
    designer::DesignerClass opened;
    openInDesigner(opened, canvas, type, design);
    EXPECT_EQ(presentBands(opened), road.bands);
    EXPECT_EQ((designer::PaperSize{opened.PAPERCTRL->WIDTH, opened.PAPERCTRL->HEIGHT}), road.paper);
    opened.DESIGNCHANGED = 1;
    ASSERT_TRUE(opened.SaveLayout(design));
    opened.DisposeDesign();
    designer::test::FakeCanvas again;
    openInDesigner(opened, again, type, design);
    EXPECT_EQ(presentBands(opened), road.bands);
    opened.DisposeDesign();
    R_BonTypes->close();
    R_Content->close();
  }

  // The host builds its report from the saved design, band by band, attaching a text to every
  // field handed back.
  setProgramKind(ProgramKind::Library);
  library::RDREPORTSTART(road.type, road.design);
  report::Report r;
  std::int32_t counter = 0;
  std::array<char, 32> fieldName;
  fieldName.fill(' ');
  ASSERT_EQ(library::RDREADTOREPORT(r, library::PageSetUpAction, 0, 0, counter, fieldName), 0);
  EXPECT_EQ(r.landscape, road.landscape);
  EXPECT_EQ(r.paper, 1);  // letter, as the structure's PAPER(1)

  std::vector<std::string> attached;  // the fields handed back, each given its name as its text
  std::vector<std::unique_ptr<std::array<char, 40>>> buffers;
  std::vector<std::pair<int, int>> calls = {
      {library::PageFormAction, 0}, {library::PageHeaderAction, 0}, {library::PageFooterAction, 0}};
  for (int detail : details)
    calls.emplace_back(library::DetailAction, detail);
  std::vector<int> detailBands;
  int bandNumber = 1000;
  for (const auto& [action, detail] : calls) {
    const report::BandKind kind = action == library::PageFormAction     ? report::BandKind::Form
                                  : action == library::PageHeaderAction ? report::BandKind::Header
                                  : action == library::PageFooterAction ? report::BandKind::Footer
                                                                        : report::BandKind::Detail;
    const int band = r.addBand(kind, ++bandNumber);
    if (kind == report::BandKind::Detail) detailBands.push_back(band);
    fieldName.fill(' ');
    while (library::RDREADTOREPORT(r, static_cast<std::int16_t>(action), static_cast<std::int16_t>(detail),
                                   band, counter, fieldName) == 1) {
      const std::string name(store::clip({fieldName.data(), fieldName.size()}));
      auto& buffer = *buffers.emplace_back(std::make_unique<std::array<char, 40>>());
      buffer.fill(' ');
      std::copy(name.begin(), name.end(), buffer.begin());
      attached.push_back(name);
      r.attachText(counter, buffer.data(), buffer.size());
    }
  }
  library::RDREPORTEND();

  report::ReportJob job(r);
  for (int band : detailBands)
    ASSERT_TRUE(job.print(band));
  const std::vector<report::Page> pages = job.finish();
  ASSERT_FALSE(pages.empty());
  std::vector<std::string> printed;
  for (const report::Page& page : pages)
    for (const report::DrawItem& item : page.items)
      printed.push_back(text::toWindows1252(item.text.trimmed()));
  for (const std::string& constant : road.constants)
    EXPECT_NE(std::find(printed.begin(), printed.end(), constant), printed.end()) << constant;
  for (const std::string& field : road.textFields) {
    EXPECT_NE(std::find(attached.begin(), attached.end(), field), attached.end()) << field;
    EXPECT_NE(std::find(printed.begin(), printed.end(), field), printed.end()) << field;
  }

  // Every control prints with its band, once: the page form, header and footer on every page, a
  // detail band on the one page it printed on; and no text lands on another's.
  std::map<int, std::set<int>> pagesOf;  // control: the pages it printed on
  for (const report::Page& page : pages) {
    std::vector<const report::DrawItem*> texts;
    for (const report::DrawItem& item : page.items) {
      pagesOf[item.control].insert(page.number);
      if (item.kind != report::ItemKind::Text) continue;
      for (const report::DrawItem* other : texts)
        EXPECT_FALSE(other->rect.intersects(item.rect))
            << "page " << page.number << ": " << item.text.toStdString() << " over "
            << other->text.toStdString();
      texts.push_back(&item);
    }
  }
  for (const report::Band& band : r.bands()) {
    for (int control : band.controls)
      EXPECT_EQ(pagesOf[control].size(), band.kind == report::BandKind::Detail ? 1u : pages.size())
          << "control " << control << " of band " << band.number;
  }

  QString error;
  EXPECT_TRUE(report::writePdf(pages, QString::fromStdString(path("road.pdf")), &error))
      << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ProjectFixtures, ImportPrintTest, ::testing::ValuesIn(roads()),
                         [](const ::testing::TestParamInfo<Road>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
