// Band calls of a host's report: which band and control records a call takes, the band's
// attributes, the controls made for each stored type, and the calls' return sequence.
#include <gtest/gtest.h>

#include "tests/library/report_building_fixture.h"

namespace {

using namespace testsupport;
using report::BandKind;
using report::ControlKind;
using Handed = std::vector<std::pair<int, std::string>>;

// Action 7 with detail 1 fills the host's band with one bound control per call, hands back its
// field name in capitals and its number through the counter, which starts at 100. The call returns
// 1, and when no control is left it returns 0 with a blank name.
TEST_F(ReportBuildingTest, TwoBoundControlsAnswerOneOneThenZero) {
  start({header('1', 8500, 11000), band(7, 4), control(6, 4, "Customer", "@S20"),
         control(6, 4, "amount", "@N10.2")});
  pageSetUp();
  // The host adds the band itself; the call only fills band number band with the stored records.
  const int band = report_.addBand(BandKind::Detail);
  EXPECT_EQ(read(7, 1, band), 1);
  EXPECT_EQ(fieldName(), "CUSTOMER");
  EXPECT_EQ(counter_, 101);
  EXPECT_EQ(read(7, 1, band), 1);
  EXPECT_EQ(fieldName(), "AMOUNT");
  EXPECT_EQ(counter_, 102);
  EXPECT_EQ(read(7, 1, band), 0);
  EXPECT_EQ(fieldName(), "");
}

// Detail band n is stored at band position 3 + n: position 4 is detail 1 and position 5 is detail
// 2, so detail 2 takes the second band record and only the control stored on position 5.
TEST_F(ReportBuildingTest, DetailBandsAreFoundOnlyAtThreePlusTheirNumber) {
  designer::LayoutBand first = band(7, 4, 0, 300);
  designer::LayoutBand second = band(7, 5, 0, 450);
  second.PAGEBEFORE = 1;
  second.WITHNEXT = 2;
  start({header('1', 8500, 11000), first, second, control(6, 4, "FIRSTBAND"), control(6, 5, "SECONDBAND"),
         control(6, 2, "HEADERFIELD")});
  pageSetUp();
  // Controls of other bands are skipped without a number.
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 2), (Handed{{101, "SECONDBAND"}}));
  const report::Band* built = report_.band(lastBand_);
  // Height, PAGEBEFORE and WITHNEXT come from the position 5 record; ABSOLUTE was left unset
  // there.
  EXPECT_EQ(built->at.height, 450);
  EXPECT_TRUE(built->pageBefore);
  EXPECT_EQ(built->withNext, 2);
  EXPECT_FALSE(built->absolute);
  EXPECT_EQ(report_.band(lastBand_)->controls.size(), 1u);
}

TEST_F(ReportBuildingTest, ActionSevenBelowDetailOneAndUnknownActionsDoNothing) {
  start({header('1', 8500, 11000), band(6, 3), control(6, 1, "FORMFIELD"), control(6, 3, "FOOTERFIELD")});
  pageSetUp();
  const int band = report_.addBand(BandKind::Detail);
  // -2 and 254 would name the page form's position 1 (254 past the position byte's end). The
  // refused call answers as a complete band does: 0 with the name blank, whatever the host passed.
  for (std::int16_t detail : {0, -1, -2, 254}) {
    // Filling the name with X shows that a refused call still blanks the host's string.
    fieldName_.assign(fieldName_.size(), 'X');
    EXPECT_EQ(read(7, detail, band), 0);
    // No number is used up, because no control record is read.
    EXPECT_EQ(counter_, 100);
    EXPECT_EQ(fieldName(), "") << detail;
  }
  // None of these actions builds a band, so each returns 0 and leaves the counter and the band's
  // controls alone.
  for (std::int16_t action : {2, 3, 8, -4})
    EXPECT_EQ(read(action, 1, band), 0);
  EXPECT_EQ(counter_, 100);
  EXPECT_TRUE(report_.band(band)->controls.empty());
}

TEST_F(ReportBuildingTest, TwoPageHeaderRecordsAreBothAppliedTheLaterWinning) {
  start({header('1', 8500, 11000), band(5, 2, 100, 500), band(5, 7, 250, 800)});
  pageSetUp();
  buildBand(BandKind::Header, library::PageHeaderAction);
  // Both page header records are applied in key order, so position 7's y 250 and height 800
  // replace position 2's 100 and 500.
  EXPECT_EQ(report_.band(lastBand_)->at.y, 250);
  EXPECT_EQ(report_.band(lastBand_)->at.height, 800);
}

// PAGEAFTER, ABSOLUTE and WITHPRIOR reach only detail bands; the footer record sets the first two,
// yet its band gets neither.
TEST_F(ReportBuildingTest, DetailAttributesOnlyOnDetailBands) {
  designer::LayoutBand footer = band(6, 3);
  footer.PAGEAFTER = 1;
  footer.ABSOLUTE = 1;
  designer::LayoutBand detail = band(7, 4);
  detail.ABSOLUTE = 1;
  detail.PAGEAFTER = 1;
  detail.WITHPRIOR = 3;
  start({header('1', 8500, 11000), footer, detail});
  pageSetUp();
  buildBand(BandKind::Footer, library::PageFooterAction);
  EXPECT_FALSE(report_.band(lastBand_)->pageAfter);
  EXPECT_FALSE(report_.band(lastBand_)->absolute);
  buildBand(BandKind::Detail, library::DetailAction, 1);
  EXPECT_TRUE(report_.band(lastBand_)->pageAfter);
  EXPECT_TRUE(report_.band(lastBand_)->absolute);
  EXPECT_EQ(report_.band(lastBand_)->withPrior, 3);
}

TEST_F(ReportBuildingTest, NegativeSizesOfBandsAndControls) {
  designer::LayoutBand b = band(7, 4, 0, -1);
  b.WIDTH = -1;
  // A type 5 string whose negative width and height ask for its natural size.
  designer::LayoutControl c = control(5, 4, {}, "Natural");
  c.WIDTH = -1;
  c.HEIGHT = -5;
  start({header('1', 8500, 11000), b, c});
  pageSetUp();
  buildBand(BandKind::Detail, library::DetailAction, 1);
  EXPECT_EQ(report_.band(lastBand_)->at.width, 7000);  // the report's width
  EXPECT_EQ(report_.band(lastBand_)->at.height, -1);   // passed on unchanged
  EXPECT_LT(report_.control(101)->at.width, 0);        // natural size kept
  EXPECT_LT(report_.control(101)->at.height, 0);
}

TEST_F(ReportBuildingTest, PagenumberFieldBecomesAPageNumberAndTheCallGoesOn) {
  start(
      {header('1', 8500, 11000), band(6, 3), control(6, 3, "Pagenumber", "@N3"), control(6, 3, "PRINTDATE")});
  pageSetUp();
  // The Pagenumber control takes number 101 and becomes a page number without being handed back;
  // the same call goes on to PRINTDATE and returns it with 102.
  EXPECT_EQ(buildBand(BandKind::Footer, library::PageFooterAction), (Handed{{102, "PRINTDATE"}}));
  EXPECT_TRUE(report_.control(101)->pageNo);
  EXPECT_FALSE(report_.control(102)->pageNo);
}

TEST_F(ReportBuildingTest, ImagesAreHandedBackOnlyWithoutAFile) {
  start({header('1', 8500, 11000), band(4, 1), control(1, 1, "LOGO", ""), control(1, 1, "SEAL", "seal.png")});
  pageSetUp();
  // Only the image without a file is handed back for the host to fill; the one with a file keeps
  // the file name as its text.
  EXPECT_EQ(buildBand(BandKind::Form, library::PageFormAction), (Handed{{101, "LOGO"}}));
  EXPECT_EQ(report_.control(102)->text, "seal.png");
  EXPECT_EQ(report_.control(102)->kind, ControlKind::Image);
}

TEST_F(ReportBuildingTest, ControlsAreCreatedGroupedByTypeWhateverTheDrawingOrder) {
  start({header('1', 8500, 11000), band(7, 4), control(6, 4, "TOTAL"), control(5, 4, {}, "Total:"),
         control(1, 4, {}, "logo.png")});
  pageSetUp();
  // Controls are read in type order, image (1), string (5), bound string (6), so the field drawn
  // first still gets the last number.
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 1), (Handed{{103, "TOTAL"}}));
  EXPECT_EQ(report_.control(101)->kind, ControlKind::Image);
  EXPECT_EQ(report_.control(102)->kind, ControlKind::String);
  EXPECT_EQ(report_.control(103)->kind, ControlKind::BoundString);
}

// Each stored type's control: its kind and configuration, all made visible at the stored place.
TEST_F(ReportBuildingTest, EachStoredTypeMakesItsKindOfControl) {
  designer::LayoutControl box = control(2, 4);
  box.LINECOLOR = 0xFF;
  box.BOXCOLOR = 0xFF00;
  box.BOXROUND = 1;
  designer::LayoutControl line = control(3, 4);
  line.LINECOLOR = 0xFF0000;
  designer::LayoutControl group = control(4, 4, {}, "Totals");
  group.JUSTIFICATION = 'C';
  designer::LayoutControl field = control(6, 4, "amount", "@N12,2");
  field.JUSTIFICATION = 'R';
  field.TRANSPARENT = 1;
  designer::LayoutControl check = control(7, 4, "paid", "Paid");
  check.JUSTIFICATION = 'D';
  designer::LayoutControl text = control(8, 4, "notes");
  text.RESIZABLE = 1;
  text.JUSTIFICATION = 'L';
  text.XPOS = 120;
  text.YPOS = 30;
  // Types 2, 3, 4, 6, 7 and 8 get numbers 101 to 106 in that order; only the field, check and text
  // types are handed back.
  start({header('1', 8500, 11000), band(7, 4), box, line, group, field, check, text});
  pageSetUp();
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 1),
            (Handed{{104, "AMOUNT"}, {105, "PAID"}, {106, "NOTES"}}));

  const report::Control& b = *report_.control(101);
  EXPECT_EQ(b.kind, ControlKind::Box);
  // A box takes LINECOLOR as its colour and BOXCOLOR as its fill.
  EXPECT_EQ(b.color, 0xFF);
  EXPECT_EQ(b.fill, 0xFF00);
  EXPECT_TRUE(b.round);
  EXPECT_EQ(report_.control(102)->kind, ControlKind::Line);
  EXPECT_EQ(report_.control(102)->color, 0xFF0000);
  const report::Control& g = *report_.control(103);
  EXPECT_EQ(g.kind, ControlKind::Group);
  // A group is boxed although no record field asks for it.
  EXPECT_TRUE(g.boxed);
  EXPECT_EQ(g.text, "Totals");
  // Justification letters map as C centre, R right, D default and L left.
  EXPECT_EQ(g.justify, report::Justify::Center);
  EXPECT_FALSE(g.transparent);
  const report::Control& f = *report_.control(104);
  EXPECT_EQ(f.kind, ControlKind::BoundString);
  EXPECT_EQ(f.text, "@N12`2");  // the first comma as a grave accent
  EXPECT_EQ(f.justify, report::Justify::Right);
  EXPECT_TRUE(f.transparent);
  const report::Control& c = *report_.control(105);
  EXPECT_EQ(c.kind, ControlKind::Check);
  EXPECT_EQ(c.text, "Paid");
  EXPECT_EQ(c.justify, report::Justify::Default);
  const report::Control& t = *report_.control(106);
  EXPECT_EQ(t.kind, ControlKind::Text);
  EXPECT_TRUE(t.resize);
  EXPECT_EQ(t.justify, report::Justify::Left);
  EXPECT_EQ(t.at.x, 120);
  EXPECT_EQ(t.at.y, 30);
  for (int number = 101; number <= 106; ++number)
    EXPECT_FALSE(report_.control(number)->hidden) << number;
}

TEST_F(ReportBuildingTest, AnUnknownControlTypeUsesUpItsNumber) {
  start({header('1', 8500, 11000), band(7, 4), control(9, 4, "GHOST"), control(0, 4, "NONE"),
         control(6, 4, "REAL")});
  pageSetUp();
  // Key order puts type 0 before the field and type 9 after it: 101 is used up, 103 too.
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 1), (Handed{{102, "REAL"}}));
  // Type 9 comes after REAL in key order, so it uses up 103 after REAL took 102.
  EXPECT_EQ(counter_, 103);
  EXPECT_EQ(report_.control(101), nullptr);
}

// A control number the host's report already uses, or a band number that is no band: the record
// makes nothing, its number is used up, and nothing of the host's report is changed or handed back.
TEST_F(ReportBuildingTest, AControlThatCannotBeMadeLeavesTheHostsReportAlone) {
  start({header('1', 8500, 11000), band(7, 4, 0, 300), control(6, 4, "TAKEN", "@N9"), control(6, 4, "FREE")});
  pageSetUp();
  const int detail = report_.addBand(BandKind::Detail);
  // The host takes number 101 before the build, so the first record's control cannot be made.
  report::Control* own = report_.createControl(101, static_cast<int>(ControlKind::String), detail);
  ASSERT_NE(own, nullptr);
  own->text = QStringLiteral("Host's own");
  own->at = {10, 20, 30, 40};
  // TAKEN's record uses up 101 without touching the host's control, and FREE gets 102.
  EXPECT_EQ(read(7, 1, detail), 1);
  EXPECT_EQ(fieldName(), "FREE");
  EXPECT_EQ(counter_, 102);
  EXPECT_EQ(own->kind, ControlKind::String);
  EXPECT_EQ(own->text, "Host's own");
  EXPECT_EQ(own->at.x, 10);
  EXPECT_EQ(own->at.width, 30);
  // Unlike the controls the build makes, which are made visible, the host's control stays hidden.
  EXPECT_TRUE(own->hidden);
  EXPECT_EQ(read(7, 1, detail), 0);

  fieldName_.assign(fieldName_.size(), ' ');
  // With no band 999 both records make nothing, yet they use up 103 and 104.
  EXPECT_EQ(read(7, 1, 999), 0);  // no such band
  EXPECT_EQ(counter_, 104);
  EXPECT_EQ(report_.control(103), nullptr);
  EXPECT_EQ(report_.control(104), nullptr);
}

// A band number that names no band of the host's report (0 is the report itself, 101 a control the
// build made): the band records change nothing there.
TEST_F(ReportBuildingTest, BandRecordsReachOnlyABandOfTheHostsReport) {
  start({header('1', 8500, 11000), band(5, 2, 700, 900), band(7, 4, 0, 300), control(5, 4, {}, "Made")});
  pageSetUp();
  const report::Area area = report_.area;
  // The page header record, read into band number 0, leaves the report's own area as it was.
  EXPECT_EQ(read(5, 0, 0), 0);
  EXPECT_EQ(report_.area.y, area.y);
  EXPECT_EQ(report_.area.height, area.height);
  buildBand(BandKind::Detail, library::DetailAction, 1);
  const report::Area made = report_.control(101)->at;
  fieldName_.assign(fieldName_.size(), ' ');
  // Read into number 101, the same record leaves that control's place and height unchanged.
  EXPECT_EQ(read(5, 0, 101), 0);
  EXPECT_EQ(report_.control(101)->at.y, made.y);
  EXPECT_EQ(report_.control(101)->at.height, made.height);
}

TEST_F(ReportBuildingTest, FieldNameIsCutToTheHostStringAndABlankOneIsNotHandedBack) {
  start({header('1', 8500, 11000), band(7, 4), control(6, 4, ""), control(6, 4, "customername")});
  pageSetUp();
  // The host's string is 8 bytes long, so a longer name is cut to 8 letters.
  fieldName_.assign(8, ' ');
  const int band = report_.addBand(BandKind::Detail);
  // The blank-named control is made as 101 but not handed back; the same call goes on to the next
  // control and hands back CUSTOMERNAME cut to CUSTOMER with 102.
  EXPECT_EQ(read(7, 1, band), 1);
  EXPECT_EQ(fieldName(), "CUSTOMER");
  EXPECT_EQ(counter_, 102);
}

TEST_F(ReportBuildingTest, CallingABandAgainCreatesItsControlsAgainUnderNewNumbers) {
  start({header('1', 8500, 11000), band(7, 4), control(6, 4, "AMOUNT")});
  pageSetUp();
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 1), (Handed{{101, "AMOUNT"}}));
  // The second build reads the same record again and makes a new control under the next number.
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 1), (Handed{{102, "AMOUNT"}}));
}

TEST_F(ReportBuildingTest, OtherDesignsRecordsAreNotRead) {
  start({{"INVOICE", "A", {header('1', 8500, 11000), band(7, 4), control(6, 4, "FIRST")}},
         {"INVOICE", "B", {header('M', 210, 297), band(7, 4), control(6, 4, "SECOND")}},
         {"INVOICE", "C", {header('1', 8500, 11000), band(7, 4), control(6, 4, "THIRD")}}},
        "INVOICE", "B");
  pageSetUp();
  // Only design B of the three INVOICE designs is read: its M header sets millimetres, and its
  // control alone is handed back.
  EXPECT_EQ(report_.unit, report::Unit::MM);
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 1), (Handed{{101, "SECOND"}}));
}

}  // namespace
