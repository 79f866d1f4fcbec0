// The REPORT structure: bands and controls by number and kind, properties, paper and page sizes.
#include "platform/report/report.h"

#include <gtest/gtest.h>

#include "platform/report/paper_sizes.h"

namespace {

using namespace report;

TEST(ReportStructure, ControlsAreCreatedHiddenInAnExistingBandOfAReportKind) {
  Report r;
  const int detail = r.addBand(BandKind::Detail, 10);
  ASSERT_EQ(detail, 10);
  for (int kind : {1, 2, 3, 5, 6, 12, 13, 17}) {
    Control* c = r.createControl(100 + kind, kind, detail);
    ASSERT_NE(c, nullptr) << kind;
    EXPECT_TRUE(c->hidden);
    EXPECT_EQ(static_cast<int>(c->kind), kind);
  }
  EXPECT_EQ(r.band(detail)->controls.size(), 8u);
}

TEST(ReportStructure, CreationFailsWithoutChangingAnything) {
  Report r;
  const int detail = r.addBand(BandKind::Detail);
  ASSERT_NE(r.createControl(101, 2, detail), nullptr);
  EXPECT_EQ(r.createControl(101, 2, detail), nullptr);     // number taken
  EXPECT_EQ(r.createControl(102, 4, detail), nullptr);     // a region is not a report control
  EXPECT_EQ(r.createControl(103, 2, 999), nullptr);        // no such band
  EXPECT_EQ(r.createControl(detail, 2, detail), nullptr);  // bands and controls share numbers
  EXPECT_EQ(r.band(detail)->controls.size(), 1u);
  EXPECT_NE(r.addBand(BandKind::Header), 0);
  EXPECT_EQ(r.addBand(BandKind::Header), 0);  // one page header per report
}

TEST(ReportStructure, PropertiesReachTheReportBandsAndControls) {
  Report r;
  const int detail = r.addBand(BandKind::Detail);
  r.createControl(101, 1, detail);
  EXPECT_TRUE(r.setProperty(0, Property::MM, 1));
  EXPECT_TRUE(r.setProperty(0, Property::Paper, 8));
  EXPECT_TRUE(r.setProperty(detail, Property::WithNext, 2));
  EXPECT_TRUE(r.setProperty(101, Property::Text, QStringLiteral("@N9.2")));
  EXPECT_TRUE(r.setProperty(101, Property::FontStyle, 700 + 0x1000));
  EXPECT_TRUE(r.setProperty(101, Property::Right, 1));
  EXPECT_TRUE(r.setProperty(101, Property::Hide, 0));
  EXPECT_FALSE(r.setProperty(detail, Property::Fill, 0));  // bands have no fill
  EXPECT_FALSE(r.setProperty(555, Property::Hide, 0));
  EXPECT_EQ(r.unit, Unit::MM);
  EXPECT_EQ(r.paper, 8);
  EXPECT_EQ(r.band(detail)->withNext, 2);
  const Control* c = r.control(101);
  EXPECT_EQ(c->text, "@N9.2");
  EXPECT_EQ(c->font.style, 0x1000 + 700);
  EXPECT_EQ(c->justify, Justify::Right);
  EXPECT_FALSE(c->hidden);
}

TEST(ReportStructure, AttachedVariablesAreReadWhenAsked) {
  Report r;
  const int detail = r.addBand(BandKind::Detail);
  for (int n = 101; n <= 104; ++n)
    r.createControl(n, 1, detail);
  char name[8] = {'A', 'c', 'm', 'e', ' ', ' ', ' ', ' '};
  std::int32_t count = 7;
  double price = 2.5;
  ASSERT_TRUE(r.attachText(101, name, sizeof name));
  ASSERT_TRUE(r.attachLong(102, &count));
  ASSERT_TRUE(r.attachReal(103, &price));
  ASSERT_TRUE(r.attachCallback(
      104,
      [](void* context, int control, char* buffer, std::size_t capacity) -> std::size_t {
        const int n = std::snprintf(buffer, capacity, "%d:%d", *static_cast<int*>(context), control);
        return static_cast<std::size_t>(n);
      },
      &count));
  EXPECT_FALSE(r.attachLong(999, &count));
  count = 9;  // read at the time of the read, not of the attach
  EXPECT_EQ(r.control(101)->binding.read(101).toText(), "Acme");
  EXPECT_EQ(r.control(102)->binding.read(102).number, 9);
  EXPECT_EQ(r.control(103)->binding.read(103).number, 2.5);
  EXPECT_EQ(r.control(104)->binding.read(104).text, "9:104");
}

TEST(PaperSizes, StandardTableHasThe38NumbersInOrder) {
  const auto table = standardPaperSizes();
  ASSERT_EQ(table.size(), 38u);
  EXPECT_EQ(table.front().number, 1);
  EXPECT_EQ(table[22].number, 23);
  EXPECT_EQ(table[23].number, 27);  // 24 to 26 are not in it
  EXPECT_EQ(table.back().number, 41);
  EXPECT_EQ(table[8].width, 210);
  EXPECT_EQ(table[8].unit, Unit::MM);
  EXPECT_EQ(table[0].height, 11000);
  EXPECT_EQ(table[0].unit, Unit::Thous);
  EXPECT_EQ(paperSize(26)->width, 34000);  // a further common paper
  EXPECT_FALSE(paperSize(9999).has_value());
}

// Page sizes are kept in thousandths of an inch, whatever the unit properties are read in.
TEST(PaperSizes, PageSizeFollowsPaperAndOrientation) {
  Report r;
  r.unit = Unit::MM;
  r.paper = 9;
  EXPECT_NEAR(r.pageWidth(), 210 / 25.4 * 1000, 1e-9);
  EXPECT_NEAR(r.pageHeight(), 297 / 25.4 * 1000, 1e-9);
  r.landscape = true;
  EXPECT_NEAR(r.pageWidth(), 297 / 25.4 * 1000, 1e-9);
  r.unit = Unit::Thous;
  r.landscape = false;
  r.paper = 1;
  EXPECT_NEAR(r.pageWidth(), 8500, 1e-9);
  r.paperWidth = 4000;
  r.paperHeight = 6000;  // a custom paper wins over the number
  EXPECT_NEAR(r.pageHeight(), 6000, 1e-9);
  const Area a = r.detailArea();  // half-inch margins by default
  EXPECT_NEAR(a.x, 500, 1e-9);
  EXPECT_NEAR(a.width, 3000, 1e-9);
}

// A position or size is written in the unit of the moment and keeps its physical size when the
// unit changes later; reads convert to the unit of the moment.
TEST(ReportStructure, ChangingTheUnitKeepsSizesAlreadySet) {
  struct Case {
    const char* why;
    Unit writtenIn;
    double written;
    Unit readIn;
    double read;
    double kept;  // thousandths of an inch
  };
  const Case cases[] = {
      {"thousandths read in millimetres", Unit::Thous, 250, Unit::MM, 6.35, 250},
      {"millimetres read in thousandths", Unit::MM, 254, Unit::Thous, 10000, 10000},
      {"a whole millimetre value reads back whole", Unit::MM, 37, Unit::MM, 37, 37 / 25.4 * 1000},
      {"a default stays a default", Unit::MM, -1, Unit::Thous, -1000 / 25.4, -1000 / 25.4},
  };
  for (const Case& c : cases) {
    Report r;
    const int band = r.addBand(BandKind::Footer);
    r.createControl(101, 2, band);
    for (int target : {0, band, 101}) {
      r.unit = c.writtenIn;
      for (Property p : {Property::Xpos, Property::Ypos, Property::Width, Property::Height})
        ASSERT_TRUE(r.setProperty(target, p, c.written)) << c.why;
      r.setProperty(0, c.readIn == Unit::MM ? Property::MM : Property::Thous, 1);
      for (Property p : {Property::Xpos, Property::Ypos, Property::Width, Property::Height}) {
        ASSERT_TRUE(r.property(target, p).has_value()) << c.why;
        EXPECT_NEAR(*r.property(target, p), c.read, 1e-6) << c.why << ", target " << target;
      }
    }
    for (const Area& kept : {r.area, r.band(band)->at, r.control(101)->at})
      EXPECT_NEAR(kept.height, c.kept, 1e-9) << c.why;
  }
}

TEST(ReportStructure, PropertiesReadBackAsWritten) {
  Report r;
  const int detail = r.addBand(BandKind::Detail);
  r.createControl(101, 6, detail);
  r.setProperty(0, Property::MM, 1);
  r.setProperty(0, Property::FontStyle, 700);
  r.setProperty(detail, Property::WithPrior, 3);
  r.setProperty(101, Property::Fill, 0xFF00);
  r.setProperty(101, Property::Round, 1);
  EXPECT_EQ(r.property(0, Property::MM), 1);
  EXPECT_EQ(r.property(0, Property::Thous), 0);
  EXPECT_EQ(r.property(0, Property::FontStyle), 700);
  EXPECT_EQ(r.property(detail, Property::WithPrior), 3);
  EXPECT_EQ(r.property(101, Property::Fill), 0xFF00);
  EXPECT_EQ(r.property(101, Property::Round), 1);
  EXPECT_EQ(r.property(101, Property::Hide), 1);                 // created hidden
  EXPECT_FALSE(r.property(detail, Property::Fill).has_value());  // bands have no fill
  EXPECT_FALSE(r.property(555, Property::Xpos).has_value());
  EXPECT_FALSE(r.property(101, Property::Text).has_value());  // a text, not a number
}

}  // namespace
