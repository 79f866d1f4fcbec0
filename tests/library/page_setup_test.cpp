// The report start and the page set-up of a host's report: finding the design, the paper look-up,
// the report's font, the tables' use counts and a missing table.
#include <gtest/gtest.h>

#include "frame/use_counts.h"
#include "platform/report/report_job.h"
#include "tests/library/report_building_fixture.h"

namespace {

using namespace testsupport;
using report::BandKind;
using report::Unit;

// Reading with all three arguments zero returns 0 and writes nothing into the field name, which
// stays all X; with no page set-up run the unit stays thousandths.
TEST_F(ReportBuildingTest, AllZeroCallChangesNothingNotEvenTheFieldName) {
  start({header('M', 210, 297)});
  fieldName_.assign(fieldName_.size(), 'X');
  counter_ = 0;
  EXPECT_EQ(read(0, 0, 0), 0);
  EXPECT_EQ(fieldName(), std::string(32, 'X'));
  EXPECT_EQ(report_.unit, Unit::Thous);
}

// The type and design are asked for in another case than they are stored in and still found; the
// page set-up then sets the counter to 100 and the unit from the design's 'M' scale.
TEST_F(ReportBuildingTest, TypeAndDesignAreFoundRegardlessOfCase) {
  start({{"INVOICE", "Monthly", {header('M', 210, 297)}}}, "invoice", "MONTHLY");
  pageSetUp();
  EXPECT_EQ(counter_, 100);
  EXPECT_EQ(report_.unit, Unit::MM);
}

// The design "Weekly" does not exist: the page set-up still sets the counter to 100, but the field
// name comes back empty, the unit and paper stay as they were, and building a detail band
// afterwards yields no fields and leaves the counter alone.
TEST_F(ReportBuildingTest, DesignNotFoundSetsOnlyTheCounterAndBuildsNothing) {
  start({{"INVOICE", "Monthly", {header('M', 210, 297), band(7, 4), control(6, 4, "AMOUNT")}}}, "INVOICE",
        "Weekly");
  report_.paper = 0;
  fieldName_.assign(fieldName_.size(), 'X');
  pageSetUp();
  EXPECT_EQ(counter_, 100);
  EXPECT_EQ(fieldName(), "");
  EXPECT_EQ(report_.unit, Unit::Thous);
  EXPECT_EQ(report_.paper, 0);
  EXPECT_TRUE(buildBand(report::BandKind::Detail, library::DetailAction, 1).empty());
  EXPECT_EQ(counter_, 100);
}

TEST_F(ReportBuildingTest, UnitOrientationAndDetailArea) {
  // Scale '1' keeps the unit in thousandths, orientation 'L' makes the report landscape, and the
  // detail area is copied as x, y, width and height in that order.
  designer::LayoutHeader h = header('1', 0, 0);
  h.ORIENTATION = 'L';
  h.detailArea = {250, 400, 7500, 10000};
  start({h});
  pageSetUp();
  EXPECT_EQ(report_.unit, Unit::Thous);
  EXPECT_TRUE(report_.landscape);
  EXPECT_EQ(report_.area.x, 250);
  EXPECT_EQ(report_.area.y, 400);
  EXPECT_EQ(report_.area.width, 7500);
  EXPECT_EQ(report_.area.height, 10000);
}

// A host's own footer, 250 thousandths high, under a design in millimetres that has no footer: the
// page set-up switches the report to millimetres, which is how later values are read and written;
// the footer keeps its 6.35 mm and the details fill the pages as before.
TEST_F(ReportBuildingTest, SizesTheHostSetKeepTheirSizeWhenTheDesignSwitchesToMillimetres) {
  designer::LayoutHeader h = header('M', 216, 279);
  h.detailArea = {13, 13, 190, 253};
  start({h, band(7, 4, 0, 10)});
  const int footer = report_.addBand(BandKind::Footer, 9000);
  // Set while the report is still in thousandths, before the page set-up switches it.
  ASSERT_TRUE(report_.setProperty(footer, report::Property::Height, 250));
  pageSetUp();
  ASSERT_EQ(report_.unit, Unit::MM);
  // Read back in millimetres: 250 thousandths of an inch times 25.4 divided by 1000 is 6.35 mm,
  // while the stored height stays 250 thousandths.
  EXPECT_DOUBLE_EQ(*report_.property(footer, report::Property::Height), 6.35);
  EXPECT_DOUBLE_EQ(report_.band(footer)->at.height, 250);
  EXPECT_DOUBLE_EQ(*report_.property(0, report::Property::Height), 253);  // the design's, read as stored

  buildBand(BandKind::Detail, library::DetailAction, 1);
  EXPECT_DOUBLE_EQ(*report_.property(lastBand_, report::Property::Height), 10);
  report::ReportJob job(report_);
  // 253 mm less the 6.35 mm footer leaves 246.65 mm, which takes 24 rows of 10 mm but not 25, so
  // 120 rows make exactly five pages.
  for (int row = 0; row < 120; ++row)
    job.print(lastBand_);
  // 24 details of 10 mm fit above the 6.35 mm footer in the 253 mm area.
  EXPECT_EQ(job.finish().size(), 5u);
}

// Either orientation matches, the first paper in number order wins, and sizes compare in the
// design's own unit.
struct PaperCase {
  // Shown with a failing case to tell which one it is.
  const char* why;
  // 'M' for millimetres, '1' for thousandths of an inch, as the other tests show.
  char scale;
  std::int32_t width, height;
  int paper;  // 0: none set
};

class PaperLookUp : public ReportBuildingTest, public ::testing::WithParamInterface<PaperCase> {};

// The paper is cleared first so a case expecting 0 proves the look-up set nothing rather than
// leaving an earlier value.
TEST_P(PaperLookUp, SetsTheFirstMatchingPaper) {
  const PaperCase& c = GetParam();
  start({header(c.scale, c.width, c.height)});
  report_.paper = 0;
  pageSetUp();
  EXPECT_EQ(report_.paper, c.paper) << c.why;
}

// A4 in thousandths of an inch has the size of A4 yet matches nothing, because sizes are compared
// in the design's own unit against inch papers only; a width or height of zero skips the look-up.
INSTANTIATE_TEST_SUITE_P(Papers, PaperLookUp,
                         ::testing::Values(PaperCase{"A4 portrait", 'M', 210, 297, 9},
                                           PaperCase{"A4 landscape, not A4 Small", 'M', 297, 210, 9},
                                           PaperCase{"A3 turned", 'M', 420, 297, 8},
                                           PaperCase{"Letter, not Letter Small or Note", '1', 8500, 11000, 1},
                                           PaperCase{"Tabloid, not 11x17", '1', 11000, 17000, 3},
                                           PaperCase{"Tabloid turned, not Ledger", '1', 17000, 11000, 3},
                                           PaperCase{"Folio, not German Legal Fanfold", '1', 8500, 13000, 14},
                                           PaperCase{"A4 in thousandths is no inch paper", '1', 8268, 11693,
                                                     0},
                                           PaperCase{"no paper size: no look-up", 'M', 0, 0, 0},
                                           PaperCase{"only a height", 'M', 0, 297, 0}));

// A header with style and size zero gives the report bold Arial at 10 with the header's colour;
// control 101, built from a control with no font, inherits all four, while 102 keeps its own name,
// style, size and colour unchanged.
TEST_F(ReportBuildingTest, HeaderStyleAndSizeZeroGiveBoldTenInheritedByControls) {
  designer::LayoutControl plain = control(5, 4, {}, "Total");
  designer::LayoutControl own = control(5, 4, {}, "Sum");
  own.FONTNAME = "Courier New";
  own.FONTSTYLE = 400 + 0x1000;
  own.FONTSIZE = 14;
  own.FONTCOLOR = 0xFF0000;
  designer::LayoutHeader h = header('1', 8500, 11000);
  h.FONTCOLOR = 0x0000FF;
  start({h, band(7, 4), plain, own});
  pageSetUp();
  EXPECT_EQ(report_.font.name, "Arial");
  EXPECT_EQ(report_.font.style, 700);
  EXPECT_EQ(report_.font.size, 10);
  EXPECT_EQ(report_.font.color, 0x0000FF);

  buildBand(report::BandKind::Detail, library::DetailAction, 1);
  const report::Control* inherited = report_.control(101);
  ASSERT_NE(inherited, nullptr);
  EXPECT_EQ(inherited->font.name, "Arial");
  EXPECT_EQ(inherited->font.style, 700);
  EXPECT_EQ(inherited->font.size, 10);
  EXPECT_EQ(inherited->font.color, 0x0000FF);
  const report::Control* kept = report_.control(102);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->font.name, "Courier New");
  EXPECT_EQ(kept->font.style, 400 + 0x1000);
  EXPECT_EQ(kept->font.size, 14);
  EXPECT_EQ(kept->font.color, 0xFF0000);
}

// Each start raises all three use counts by one and each end lowers them, closing a table when its
// count reaches zero; an unpaired end leaves the counts at zero rather than below.
TEST_F(ReportBuildingTest, StartAndEndCountTheTablesAndEndNeverGoesBelowZero) {
  start({header('M', 210, 297)});
  EXPECT_EQ(*Glo_R_Types_UseCount, 1);
  EXPECT_EQ(*Glo_R_Design_UseCount, 1);
  EXPECT_EQ(*Glo_R_Content_UseCount, 1);
  EXPECT_TRUE(R_Content->isOpen());
  library::RDREPORTEND();
  EXPECT_EQ(*Glo_R_Content_UseCount, 0);
  EXPECT_FALSE(R_Content->isOpen());
  library::RDREPORTEND();  // unpaired
  EXPECT_EQ(*Glo_R_Types_UseCount, 0);
  EXPECT_EQ(*Glo_R_Design_UseCount, 0);
  EXPECT_EQ(*Glo_R_Content_UseCount, 0);
}

// A nested start raises the count to 2, so the inner end leaves the table open and only the outer
// end closes it.
TEST_F(ReportBuildingTest, TablesHeldByAnOuterProcedureStayOpenAfterTheEnd) {
  start({header('M', 210, 297)});
  library::RDREPORTSTART("INVOICE", "Standard");
  EXPECT_EQ(*Glo_R_Design_UseCount, 2);
  library::RDREPORTEND();
  EXPECT_TRUE(R_Design->isOpen());
  library::RDREPORTEND();
  EXPECT_FALSE(R_Design->isOpen());
}

// The names point into an empty directory, so no design table exists and the library may not
// create one; the message is answered Ok in advance so it returns, and the start then halts the
// program with ui::Halted.
TEST_F(ReportBuildingTest, AMissingDesignTableEndsTheProgramWithWarningFour) {
  frame::InitGlobalData();
  setProgramKind(ProgramKind::Library);
  Glo_RptDes1_Name.assign(dir_.filePath("main.db").toStdString());
  Glo_Layoutfile_Name.assign(dir_.filePath("layout.db").toStdString());
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_THROW(library::RDREPORTSTART("INVOICE", "Standard"), ui::Halted);
  ASSERT_FALSE(rt_.messages().empty());
  EXPECT_EQ(rt_.messages().front().caption, "File Creation Error");
}

}  // namespace
