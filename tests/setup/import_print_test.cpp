// A host application's report structure imported, opened by the designer and built and printed by
// the host library: what was imported prints.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "designer/designer_object.h"
#include "frame/designer_texts.h"
#include "library/report_building.h"
#include "platform/report/render_outputs.h"
#include "platform/report/report.h"
#include "platform/report/report_job.h"
#include "tests/designer/fake_canvas.h"
#include "tests/setup/import_fixture.h"
#include "tests/setup/structure_files.h"

namespace {

using namespace setup;

class ImportPrintTest : public ImportFixture {};

TEST_F(ImportPrintTest, AnImportedStructureOpensInTheDesignerAndPrintsThroughTheLibrary) {
  ImportOptions both;
  both.importLayouts = true;
  const ImportFileResult imported = importFile(structureTestFile("invoice.rdf"), both);
  ASSERT_TRUE(imported.isComplete());
  const std::int32_t design = imported.layout.designNumber;
  const std::int32_t type = imported.variables.typeNumber;
  closeTables();

  // The designer opens it: every band present, every control in its band.
  {
    frame::DesignerTexts.load(path("no-translation.ini"));
    ASSERT_TRUE(R_BonTypes->open());
    ASSERT_TRUE(R_Content->open());
    designer::test::FakeCanvas canvas;
    designer::DesignerClass designer;
    designer.InitDesign(canvas, type);
    EXPECT_TRUE(designer.LoadLayout(design));
    EXPECT_EQ(canvas.messages, std::vector<std::string>{});
    std::vector<std::pair<std::string, std::size_t>> bands;  // name, controls
    for (std::size_t place = 1; designer.band(place); ++place) {
      const designer::BandClass& band = *designer.band(place);
      EXPECT_TRUE(band.PRESENT) << place;
      bands.emplace_back(band.BANDNAME.str(), band.BANDCONTROLS->records());
    }
    EXPECT_EQ(bands, (std::vector<std::pair<std::string, std::size_t>>{{"FORM", 2},
                                                                       {"HEADER", 5},
                                                                       {"FOOTER", 3},
                                                                       {"DetailLines", 3},
                                                                       {"CustomerHeader", 2},
                                                                       {"TotalsFooter", 3},
                                                                       {"DetailNotes", 2}}));
    EXPECT_EQ(designer.PAPERCTRL->WIDTH, 8500);
    EXPECT_EQ(designer.DETAILAREA->HEIGHT, 8000);
    designer.DisposeDesign();
    R_BonTypes->close();
    R_Content->close();
  }

  // The host builds its report from it, band by band, attaching its variables by name.
  setProgramKind(ProgramKind::Library);
  library::RDREPORTSTART("Invoice", "Standard");
  report::Report r;
  std::int32_t counter = 0;
  std::array<char, 32> fieldName;
  fieldName.fill(' ');
  ASSERT_EQ(library::RDREADTOREPORT(r, library::PageSetUpAction, 0, 0, counter, fieldName), 0);

  std::array<char, 40> description{};
  double amount = 0;
  std::int32_t invoiceNumber = 4711;
  std::vector<std::string> attached;
  const int form = r.addBand(report::BandKind::Form, 1001);
  const int header = r.addBand(report::BandKind::Header, 1002);
  const int footer = r.addBand(report::BandKind::Footer, 1003);
  const int lines = r.addBand(report::BandKind::Detail, 1004);
  for (const auto& [action, detail, band] : {std::array<int, 3>{library::PageFormAction, 0, form},
                                             std::array<int, 3>{library::PageHeaderAction, 0, header},
                                             std::array<int, 3>{library::PageFooterAction, 0, footer},
                                             std::array<int, 3>{library::DetailAction, 1, lines}}) {
    fieldName.fill(' ');
    while (library::RDREADTOREPORT(r, static_cast<std::int16_t>(action), static_cast<std::int16_t>(detail),
                                   band, counter, fieldName) == 1) {
      const std::string name(store::clip({fieldName.data(), fieldName.size()}));
      attached.push_back(name);
      if (name == "ITM:DESCRIPTION") r.attachText(counter, description.data(), description.size());
      if (name == "ITM:AMOUNT") r.attachReal(counter, &amount);
      if (name == "INV:NUMBER") r.attachLong(counter, &invoiceNumber);
    }
  }
  library::RDREPORTEND();
  EXPECT_EQ(attached, (std::vector<std::string>{"INV:DATE", "INV:NUMBER", "LOC:LOGO", "ITM:DESCRIPTION",
                                                "ITM:AMOUNT"}));
  EXPECT_EQ(r.paper, 1);  // letter, as the structure's PAPER(1)

  report::ReportJob job(r);
  for (int row = 1; row <= 3; ++row) {
    const std::string text = "Item " + std::to_string(row);
    std::fill(description.begin(), description.end(), ' ');
    std::copy(text.begin(), text.end(), description.begin());
    amount = row * 10.5;
    ASSERT_TRUE(job.print(lines));
  }
  const std::vector<report::Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 1u);
  std::vector<QString> texts;
  for (const report::DrawItem& item : pages[0].items)
    texts.push_back(item.text.trimmed());
  for (const QString& expected :
       {"Invoice", "Date:", "4711", "Item 1", "Item 3", "31.50", "Don't forget to pay"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected.toStdString();

  QString error;
  EXPECT_TRUE(report::writePdf(pages, QString::fromStdString(path("invoice.pdf")), &error))
      << error.toStdString();
}

}  // namespace
