// Stored records the designer does not show survive it: a plain open and save gives the records
// back as the readers see them (several band records at one place, bands the report type lacks,
// bands without a band record, the page form, a landscape paper stored as its portrait sheet, a
// second header, records of an unknown type), a change of unit converts them with the rest of the
// design, and removing a band removes every record of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "designer/designer_globals.h"
#include "designer/layout_record.h"
#include "designer/property_exchange.h"
#include "tests/designer/layout_storage_fixture.h"

namespace designer {
namespace {

using test::StoredRecord;

EncodedLayoutRecord header(char unit = '1', char orientation = 'P', std::int32_t width = 8500,
                           std::int32_t height = 11000) {
  LayoutHeader h;
  h.BCTYPE = kDetailNumberedHeader;
  h.PAPERSCALE = unit;
  h.ORIENTATION = orientation;
  h.paper = {width, height};
  h.detailArea = {800, 1000, 6900, 9000};
  return encodeLayoutHeader(h);
}

// A band record; a position of 1 to 3 makes a page band, any other a detail band. Page bands are
// at (800, 1000) unless given another place, detail bands at -1, -1 as the import stores them.
EncodedLayoutRecord band(std::uint8_t position, const char* name, std::int32_t width, std::int32_t height,
                         std::int32_t x = 800, std::int32_t y = 1000) {
  LayoutBand b;
  b.BANDTYPE = position <= kPageFooterPosition ? position + 3 : DetailBand;
  b.bandPosition = position;
  b.ABSOLUTE = position <= kPageFooterPosition;
  b.XPOS = b.ABSOLUTE ? x : -1;
  b.YPOS = b.ABSOLUTE ? y : -1;
  b.WIDTH = width;
  b.HEIGHT = height;
  b.BANDNAME.assign(name);
  return encodeLayoutBand(b);
}

EncodedLayoutRecord control(std::uint8_t position, const char* text, std::int32_t x, std::int32_t y,
                            std::int32_t width, std::int32_t height, std::uint8_t type = StringControl,
                            char justification = 'L') {
  LayoutControl c;
  c.CONTROLTYPE = type;
  c.bandPosition = position;
  c.XPOS = x;
  c.YPOS = y;
  c.WIDTH = width;
  c.HEIGHT = height;
  c.JUSTIFICATION = justification;
  c.PICTURE.assign(text);
  return encodeLayoutControl(c);
}

class KeptRecords : public test::LayoutStorageFixture {
 protected:
  void store(std::int32_t design, const std::vector<EncodedLayoutRecord>& records) {
    std::int32_t sequence = 0;
    for (const EncodedLayoutRecord& record : records)
      storeRecord(design, ++sequence, record);
  }

  // The design's records as its readers (the designer and the library) take them: in key order
  // (record type, band or control type, then the order written), each band's records apart, so
  // that only the order within one band counts. Sequence numbers are left out: a save renumbers.
  std::vector<std::tuple<char, int, std::string>> asReadersSeeThem(std::int32_t design) {
    std::vector<StoredRecord> records = storedRecords(design, R_C_DESIGNNUMBERKEY);
    auto group = [](const StoredRecord& r) {
      const bool positioned = r.type == kBandRecord || r.type == kControlRecord;
      return std::make_tuple(r.type, r.bctype, positioned ? static_cast<std::uint8_t>(r.data[0]) : 0);
    };
    std::stable_sort(records.begin(), records.end(),
                     [&](const StoredRecord& a, const StoredRecord& b) { return group(a) < group(b); });
    std::vector<std::tuple<char, int, std::string>> seen;
    for (const StoredRecord& r : records)
      seen.emplace_back(r.type, r.bctype, r.data);
    return seen;
  }

  // Opens the design in a designer fresh for report type 1.
  void open(std::int32_t design) {
    if (loaded.BANDS) loaded.DisposeDesign();
    loaded.InitDesign(loadedCanvas, 1);
    ASSERT_TRUE(loaded.LoadLayout(design));
  }
};

// Designs of report type 1 (detail bands 1 "Lines" at position 4 and 2 "Totals" at 5) as imports
// and earlier versions stored them: opened and saved without a change, each reads back the same.
TEST_F(KeptRecords, APlainOpenAndSaveGivesBackEveryRecord) {
  const struct {
    const char* what;
    std::vector<EncodedLayoutRecord> records;
  } cases[] = {
      {"a detail and a break footer that an earlier import stored at one place",
       {header(), band(4, "Body", -1, 300), band(4, "Trailer", 7000, 250),
        control(4, "Line", 100, 50, 1500, 200), control(4, "Break total", 100, 50, 1500, 200)}},
      {"three band records at one place beside a single one",
       {header(), band(2, "HEADER", 6900, 200), band(5, "Totals", -1, 100), band(5, "Totals", -1, 200),
        band(5, "Totals", -1, 300), control(5, "Sum", 0, 0, -1, -1)}},
      {"a band the report type lacks, with its controls",
       {header(), band(4, "Lines", -1, 300), band(9, "Elsewhere", -1, 400), control(9, "One", 10, 20, 30, 40),
        control(9, "Two", 50, 60, -1, -1)}},
      {"a control of a band that has no band record",
       {header(), band(4, "Lines", -1, 300), control(5, "Grand total", 2540, 0, 1000, 200)}},
      {"the page form, which the band view does not show",
       {header(), band(1, "FORM", 6900, 10100), control(1, "", 0, 0, 6900, 10100, BoxControl)}},
      {"a landscape paper stored as the portrait sheet it prints on", {header('1', 'L', 8300, 11700)}},
      // The import stores -1 for a place the structure leaves to the report (the library puts such
      // a page header at the detail area, one at 0 on the page's corner); the designer shows it at 0.
      {"bands and a control at places left to the report",
       {header(), band(2, "HEADER", 6900, 200, -1, -1), band(3, "FOOTER", 6900, 200, 800, -1),
        band(4, "Lines", -1, 300), control(4, "Left of the band", -1, 0, 500, 200)}},
      // The designer shows a check box without a justification of its own with its caption on the
      // right.
      {"a check box with the default justification",
       {header(), band(4, "Lines", -1, 300), control(4, "Paid", 0, 0, 1000, 200, CheckBoxControl, 'D')}},
      {"a header for each REPORT line of a structure", {header('1', 'P'), header('M', 'L', 297, 210)}},
      {"a record of a type no reader knows",
       {header(), EncodedLayoutRecord{'X', 3, LayoutData("kept as it was")}}},
  };
  std::int32_t design = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store(++design, c.records);
    const auto before = asReadersSeeThem(design);
    open(design);
    ASSERT_TRUE(loaded.SaveLayout(design));
    EXPECT_EQ(asReadersSeeThem(design), before);
    // Saved again from a fresh open, still the same: what the designer shows stays what it showed.
    open(design);
    ASSERT_TRUE(loaded.SaveLayout(design));
    EXPECT_EQ(asReadersSeeThem(design), before);
  }
}

// Of several band records at one place the designer shows the last, as the library builds the band
// from the last; of several headers the first, as the library sets the page up from the first.
TEST_F(KeptRecords, OfSeveralRecordsTheDesignerShowsTheOneThatPrints) {
  store(1, {header('M', 'P', 210, 297), header('1', 'L', 8300, 11700), band(4, "Body", -1, 300),
            band(4, "Trailer", 7000, 250)});
  open(1);
  EXPECT_EQ(loaded.PAPERSCALE, 'M');
  EXPECT_EQ(std::make_tuple(loaded.PAPERCTRL->WIDTH, loaded.PAPERCTRL->HEIGHT), std::make_tuple(210, 297));
  EXPECT_EQ(loaded.band(4)->BANDNAME, "Trailer");
  EXPECT_EQ(std::make_tuple(loaded.band(4)->CTRL->WIDTH, loaded.band(4)->CTRL->HEIGHT),
            std::make_tuple(7000, 250));
}

// The records the designer does not show are in the design's unit like the others: a change of
// unit, by the unit command or in the report settings, converts them too (2540 thousandths are 65
// mm, 1270 are 32), so that they are right once their band can be shown again.
TEST_F(KeptRecords, AChangeOfUnitConvertsTheRecordsNotShown) {
  const std::vector<EncodedLayoutRecord> stored = {
      header(),
      band(4, "Body", 2540, 1270),  // shown under the record after it
      band(4, "Trailer", -1, 2540),
      control(4, "Line", 2540, 1270, 2540, -1),
      control(5, "Grand total", 1270, 0, 2540, 1270),  // "Totals" has no band record
      band(9, "Elsewhere", 2540, 1270),                // detail 6, which the type lacks
      control(9, "Kept", 2540, 1270, -1, 2540),
  };
  const std::vector<EncodedLayoutRecord> inMillimetres = {
      band(4, "Body", 65, 32),
      band(4, "Trailer", -1, 65),
      control(4, "Line", 65, 32, 65, -1),
      control(5, "Grand total", 32, 0, 65, 32),
      band(9, "Elsewhere", 65, 32),
      control(9, "Kept", 65, 32, -1, 65),
  };
  const struct {
    const char* how;
    void (*change)(DesignerClass&);
  } ways[] = {
      {"the unit command", [](DesignerClass& d) { d.SetMeasureUnit('M'); }},
      {"the report settings",
       [](DesignerClass& d) {
         d.dialogs.reportProperties = [] {
           Glo_ReportProperties.unit = 'M';
           Glo_PropResponse = PropConfirmed;
         };
         d.EditReportSettings();
       }},
  };
  store(1, inMillimetres);  // the expected records, seen as the readers see them
  std::vector<std::tuple<char, int, std::string>> expected = asReadersSeeThem(1);

  std::int32_t design = 10;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    store(++design, stored);
    open(design);
    way.change(loaded);
    ASSERT_EQ(loaded.PAPERSCALE, 'M');
    ASSERT_TRUE(loaded.SaveLayout(design));
    auto saved = asReadersSeeThem(design);
    std::erase_if(saved, [](const auto& r) { return std::get<0>(r) == kHeaderRecord; });
    EXPECT_EQ(saved, expected);
  }

  // The report type gets detail 6 again: its band shows where it was put, in millimetres.
  addDetailBand(1, 6, "Elsewhere", 0);
  open(design);
  const BandClass& elsewhere = *loaded.band(6);
  EXPECT_EQ(elsewhere.PRESENT, 1);
  EXPECT_EQ(std::make_tuple(elsewhere.CTRL->WIDTH, elsewhere.CTRL->HEIGHT), std::make_tuple(65, 32));
  ASSERT_EQ(elsewhere.BANDCONTROLS->records(), 1u);
  const ScreenControlClass& kept = *elsewhere.BANDCONTROLS->at(1)->CTRL;
  EXPECT_EQ(std::make_tuple(kept.XPOS, kept.YPOS, kept.WIDTH, kept.HEIGHT), std::make_tuple(65, 32, -1, 65));
}

// The user removes a band that several records stored: none of them is left to print.
TEST_F(KeptRecords, RemovingABandRemovesEveryRecordOfIt) {
  store(1, {header(), band(4, "Body", -1, 300), band(4, "Trailer", -1, 250), band(5, "Totals", -1, 200),
            control(4, "Line", 0, 0, -1, -1)});
  open(1);
  loaded.SELECTEDCTRL = SelectedBand;
  loaded.CURRENTBAND = 4;
  loaded.RemoveSelectedBand();
  ASSERT_TRUE(loaded.SaveLayout(1));
  std::vector<int> positions;
  for (const StoredRecord& r : storedRecords(1)) {
    if (r.type != kHeaderRecord) positions.push_back(static_cast<std::uint8_t>(r.data[0]));
  }
  EXPECT_EQ(positions, std::vector<int>{5});
}

}  // namespace
}  // namespace designer
