// Detail bands of designs that earlier designer versions stored by place (header type 0): each is
// read as the band the designer reads at that place, while designs stored by detail number, and
// types whose detail numbers run without gaps, give the bands they always gave.
#include <gtest/gtest.h>

#include "designer/designer_object.h"
#include "designer/place_numbering.h"
#include "frame/designer_texts.h"
#include "tests/designer/fake_canvas.h"
#include "tests/library/report_building_fixture.h"

namespace {

using namespace testsupport;

// One design per case, of a report type of its own: its detail band records and one data control
// for each at the stored positions (the control's field is named after the position, the band is
// 100 times the position high), and what each detail number the host asks for finds.
struct StoredByPlaceCase {
  const char* what;
  std::uint8_t headerType;                // R_C:BCTYPE of the header
  std::vector<std::uint8_t> typeDetails;  // the type's detail numbers (R_BonTypes)
  std::vector<std::uint8_t> stored;       // the band positions stored
  std::vector<std::pair<std::int16_t, std::uint8_t>>
      found;  // detail asked for, stored position found (0: none)
};

TEST_F(ReportBuildingTest, DetailBandsStoredByPlaceAreTheBandsTheDesignerShowsThere) {
  const std::uint8_t byPlace = designer::kPlaceNumberedHeader;
  const std::uint8_t byNumber = designer::kDetailNumberedHeader;
  const StoredByPlaceCase cases[] = {
      // Before, detail 2 took the band at 5 (detail 5's) and detail 5 found nothing.
      {"gaps, by place", byPlace, {2, 5}, {4, 5}, {{2, 4}, {5, 5}, {1, 0}, {3, 0}}},
      {"gaps, by detail number", byNumber, {2, 5}, {5, 8}, {{2, 5}, {5, 8}, {1, 0}, {3, 0}}},
      {"no gaps, by place", byPlace, {1, 2}, {4, 5}, {{1, 4}, {2, 5}, {3, 0}}},
      // The type lacks the bands (they were taken from it, or the design came from another
      // database): the designer shows none of them, and the library reads them as it always did.
      {"no detail bands, by place", byPlace, {}, {4, 5}, {{1, 4}, {2, 5}}},
      // Beyond the type's two bands: place 6 keeps its reading (detail 3), place 8 is where
      // detail 5 is now read and gives way to it.
      {"places beyond the type's bands", byPlace, {2, 5}, {4, 5, 6, 8}, {{2, 4}, {5, 5}, {3, 6}}},
  };
  std::vector<StoredDesign> designs;
  for (const StoredByPlaceCase& c : cases) {
    designer::LayoutHeader h = header('1', 8500, 11000);
    h.BCTYPE = c.headerType;
    StoredDesign design{c.what, "Standard", {h}, c.typeDetails};
    for (const std::uint8_t position : c.stored)
      design.records.push_back(band(designer::DetailBand, position, 0, 100 * position));
    for (const std::uint8_t position : c.stored)
      design.records.push_back(control(designer::FieldControl, position, "AT" + std::to_string(position)));
    designs.push_back(design);
  }
  ASSERT_TRUE(writeStoredDesigns(designs));
  setProgramKind(ProgramKind::Library);

  for (const StoredByPlaceCase& c : cases) {
    report_ = report::Report();
    library::RDREPORTSTART(c.what, "Standard");
    pageSetUp();
    for (const auto& [detail, position] : c.found) {
      const auto handed = buildBand(report::BandKind::Detail, library::DetailAction, detail);
      const report::Band& built = *report_.band(lastBand_);
      if (position == 0) {
        EXPECT_TRUE(handed.empty()) << c.what << ", detail " << detail;
        continue;
      }
      ASSERT_EQ(handed.size(), 1u) << c.what << ", detail " << detail;
      EXPECT_EQ(handed[0].second, "AT" + std::to_string(position)) << c.what << ", detail " << detail;
      EXPECT_EQ(built.at.height, 100 * position) << c.what << ", detail " << detail;
    }
    library::RDREPORTEND();
  }
}

// The designer reads the same design, and saves it by detail number: the host's report is the same
// before and after.
TEST_F(ReportBuildingTest, ADesignStoredByPlaceBuildsAlikeBeforeAndAfterTheDesignerSavesIt) {
  const designer::LayoutHeader h = header('1', 8500, 11000);  // header type 0: by place
  ASSERT_TRUE(writeStoredDesigns(
      {{"GAPS",
        "Standard",
        {h, band(designer::DetailBand, 4, 0, 400), band(designer::DetailBand, 5, 0, 500),
         control(designer::FieldControl, 4, "AT4"), control(designer::FieldControl, 5, "AT5")},
        {2, 5}}}));
  const auto build = [&] {
    setProgramKind(ProgramKind::Library);
    report_ = report::Report();
    library::RDREPORTSTART("GAPS", "Standard");
    pageSetUp();
    std::vector<std::string> names;
    for (const std::int16_t detail : {2, 5}) {
      for (const auto& [number, name] : buildBand(report::BandKind::Detail, library::DetailAction, detail))
        names.push_back(std::to_string(detail) + ": " + name);
    }
    library::RDREPORTEND();
    return names;
  };
  const std::vector<std::string> expected{"2: AT4", "5: AT5"};
  EXPECT_EQ(build(), expected);

  frame::DesignerTexts.load("no-translation-file.ini");
  ASSERT_TRUE(R_Content->open());
  ASSERT_TRUE(R_BonTypes->open());
  designer::test::FakeCanvas canvas;
  designer::DesignerClass design;
  design.InitDesign(canvas, 1);
  ASSERT_TRUE(design.LoadLayout(1));
  EXPECT_EQ(canvas.messages, std::vector<std::string>{});
  ASSERT_EQ(design.band(4)->DETAILNO, 2);
  ASSERT_EQ(design.band(4)->BANDCONTROLS->records(), 1u);
  EXPECT_EQ(design.band(4)->BANDCONTROLS->at(1)->FIELDNAME, "AT4");
  ASSERT_TRUE(design.SaveLayout(1));
  EXPECT_FALSE(
      designer::isPlaceNumbered(designer::ReadWholeDesign(*R_Content, R_C_DESIGNNUMBERKEY, 1).records));
  design.DisposeDesign();
  R_BonTypes->close();
  R_Content->close();

  EXPECT_EQ(build(), expected);
}

}  // namespace
