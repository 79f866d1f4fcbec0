// The report properties dialog driven as a user would: a paper chosen from the list (by hand, in
// thousandths, in millimetres), the unit changed back and forth with the dialog's factor 40, the
// detail area's limits, the font dialog, Cancel, and a screenshot.
#include "designer/report_properties_dialog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <tuple>

#include "designer/property_exchange.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/window.h"
#include "tests/designer/dialog_input.h"
#include "tests/frame/design_fixture.h"

namespace designer {
namespace {

using ui::Event;
using ui::Prop;

class ReportPropertiesDialogTest : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    frame::DesignerTexts.load(path("no-translation-file.ini"));
    ASSERT_TRUE(R_Pformats->create());
    ASSERT_TRUE(R_Pformats->open());
    // Listed by name: A4 (row 2), Half (row 3), Letter (row 4); row 1 is the paper set by hand.
    // The landscape format holds the width and height of the sheet it prints on.
    addFormat("Letter", 8500, 11000, "1/1000 inch", "Portrait");
    addFormat("A4", 210, 297, "Millimeter", "Portrait");
    addFormat("Half", 148, 210, "Mm (metric)", "Landscape");
    R_Pformats->close();
    // A design on letter paper in thousandths of an inch.
    Glo_ReportProperties = ReportPropertiesGroup{};
    Glo_ReportProperties.unit = '1';
    Glo_ReportProperties.orientation = 'P';
    Glo_ReportProperties.paperWidth = 8500;
    Glo_ReportProperties.paperHeight = 11000;
    Glo_ReportProperties.fontName = "Arial";
    Glo_ReportProperties.fontSize = 10;
    Glo_ReportProperties.detailX = 800;
    Glo_ReportProperties.detailY = 1000;
    Glo_ReportProperties.detailWidth = 6900;
    Glo_ReportProperties.detailHeight = 9000;
  }

  static void addFormat(const char* name, std::int32_t width, std::int32_t height, const char* unit,
                        const char* orientation) {
    R_Pformats->clear();
    R_P->FORMATNAME = name;
    R_P->PAPERWIDTH = width;
    R_P->PAPERHEIGHT = height;
    R_P->PAPERSCALE = unit;
    R_P->PAPERORIENTATION = orientation;
    ASSERT_TRUE(R_Pformats->add()) << ERRORCODE();
  }

  void open() {
    Glo_PropRequest = PropChange;
    closed = false;
    thread = rt_.start([this] {
      EditReportProperties();
      response = *Glo_Response;
      closed = true;
    });
    ASSERT_NE(rt_.window(thread), nullptr);
  }

  ui::Window& window() { return *rt_.window(thread); }
  long number(const char* use) { return window().property(use, Prop::Text).number(); }
  void clickPaper(int row) { rt_.clickRow(thread, window().control("?LOC:PAPER"), row); }
  void choose(const char* use, int place) { test::chooseItem(rt_, thread, use, place); }
  void type(const char* use, const std::string& text) { test::typeInto(rt_, thread, use, text); }
  void post(int event, const char* use) { rt_.post(event, use, thread); }
  // Paper width and height, detail x, y, width and height as the dialog shows them.
  std::tuple<long, long, long, long, long, long> shown() {
    return {number("?LOC:PAPERWIDTH"), number("?LOC:PAPERHEIGHT"), number("?LOC:DETAILX"),
            number("?LOC:DETAILY"),    number("?LOC:DETAILWIDTH"), number("?LOC:DETAILHEIGHT")};
  }
  static std::tuple<char, char, long, long, long, long, long, long> given() {
    const ReportPropertiesGroup& r = Glo_ReportProperties;
    return {r.unit,    r.orientation, r.paperWidth,  r.paperHeight,
            r.detailX, r.detailY,     r.detailWidth, r.detailHeight};
  }

  int thread = 0;
  int response = 0;
  bool closed = false;
};

TEST_F(ReportPropertiesDialogTest, OpensOnTheDesignsValuesWithThePapersListed) {
  open();
  EXPECT_EQ(shown(), std::make_tuple(8500, 11000, 800, 1000, 6900, 9000));
  EXPECT_EQ(window().property("?LOC:SCALE", Prop::Selected), 1);
  EXPECT_EQ(window().property("?LOC:ORIENTATION", Prop::Selected), 1);
  EXPECT_EQ(rt_.shownRows(thread, window().control("?LOC:PAPER")),
            (std::vector<std::vector<std::string>>{{""}, {"A4"}, {"Half"}, {"Letter"}}));
  EXPECT_EQ(rt_.shownText(thread, 0), "Report properties");
  post(Event::Accepted, "?OK");
  EXPECT_TRUE(closed);
  EXPECT_EQ(response, frame::RequestCompleted);
  EXPECT_EQ(Glo_PropResponse, PropConfirmed);
  EXPECT_EQ(given(), std::make_tuple('1', 'P', 8500, 11000, 800, 1000, 6900, 9000));
}

// A paper's own size and unit, and the detail area at the default margins of that unit: 800
// thousandths or 20 mm all round, on the paper as the page prints (a landscape paper's long side
// across, as the designer turns it). A named paper's size cannot be typed over.
TEST_F(ReportPropertiesDialogTest, ChoosingAPaperSetsItsSizeUnitAndTheDefaultDetailArea) {
  const struct {
    int row;
    std::tuple<long, long, long, long, long, long> values;
    char unit, orientation;
    int sizeDisabled;
  } cases[] = {
      {1, {8500, 11700, 800, 800, 6900, 10100}, '1', 'P', 0},  // the paper set by hand
      {2, {210, 297, 20, 20, 170, 257}, 'M', 'P', 1},          // A4 in millimetres
      {3, {148, 210, 20, 20, 170, 108}, 'M', 'L', 1},          // "Mm (metric)": millimetres too
      {4, {8500, 11000, 800, 800, 6900, 9400}, '1', 'P', 1},
  };
  for (const auto& c : cases) {
    Glo_ReportProperties.unit = 'M';  // whatever the design had
    open();
    clickPaper(c.row);
    EXPECT_EQ(shown(), c.values) << "row " << c.row;
    EXPECT_EQ(window().property("?LOC:PAPERWIDTH", Prop::Disable), c.sizeDisabled) << "row " << c.row;
    EXPECT_EQ(window().property("?LOC:PAPERHEIGHT", Prop::Disable), c.sizeDisabled) << "row " << c.row;
    post(Event::Accepted, "?OK");
    ASSERT_TRUE(closed);
    const auto& [w, h, x, y, dw, dh] = c.values;
    EXPECT_EQ(given(), std::make_tuple(c.unit, c.orientation, w, h, x, y, dw, dh)) << "row " << c.row;
  }
}

// The dialog converts with 40 (not the designer's 25.4), rounding halves away from zero: 8500 becomes
// 213, which comes back as 8520.
TEST_F(ReportPropertiesDialogTest, ChangingTheUnitConvertsByForty) {
  Glo_ReportProperties.paperHeight = 11700;
  Glo_ReportProperties.detailY = 800;
  Glo_ReportProperties.detailHeight = 10100;
  open();
  choose("?LOC:SCALE", 2);
  EXPECT_EQ(shown(), std::make_tuple(213, 293, 20, 20, 173, 253));
  choose("?LOC:SCALE", 2);  // the same unit again converts nothing
  EXPECT_EQ(shown(), std::make_tuple(213, 293, 20, 20, 173, 253));
  choose("?LOC:SCALE", 1);
  EXPECT_EQ(shown(), std::make_tuple(8520, 11720, 800, 800, 6920, 10120));
  choose("?LOC:SCALE", 2);
  post(Event::Accepted, "?OK");
  EXPECT_EQ(given(), std::make_tuple('M', 'P', 213, 293, 20, 20, 173, 253));
}

// A paper format that spells millimetres its own way is in millimetres already: choosing
// "Millimeter" afterwards must not divide its values by 40 again.
TEST_F(ReportPropertiesDialogTest, AUnitSpelledOtherwiseIsNotConvertedAgain) {
  open();
  clickPaper(3);
  EXPECT_EQ(window().property("?LOC:SCALE", Prop::Selected), 2);
  choose("?LOC:SCALE", 2);
  EXPECT_EQ(shown(), std::make_tuple(148, 210, 20, 20, 170, 108));
}

// After a paper is chosen the detail area must lie on it; OK takes every control in turn and stops
// at one out of its limits.
TEST_F(ReportPropertiesDialogTest, TheDetailAreaIsHeldOnThePaper) {
  open();
  clickPaper(2);  // A4: x up to 210, width up to 210 - 20
  type("?LOC:DETAILX", "211");
  EXPECT_EQ(number("?LOC:DETAILX"), 211);
  post(Event::Accepted, "?OK");
  EXPECT_FALSE(closed) << "refused while detail x lies beyond the paper";
  type("?LOC:DETAILX", "30");
  type("?LOC:DETAILWIDTH", "190");  // 210 - 20 allowed: limits are set with the paper, not x
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(closed);
  EXPECT_EQ(given(), std::make_tuple('M', 'P', 210, 297, 30, 20, 190, 257));
}

// The limits follow the orientation as the paper does: on the landscape paper "Half" (stored 148
// wide, 210 high) the detail area may run 210 - 20 across, on the same paper turned to portrait
// only 148 - 20.
TEST_F(ReportPropertiesDialogTest, TheDetailAreasLimitsFollowTheOrientation) {
  open();
  clickPaper(3);
  type("?LOC:DETAILWIDTH", "190");
  choose("?LOC:ORIENTATION", 1);
  post(Event::Accepted, "?OK");
  EXPECT_FALSE(closed) << "refused: the area runs beyond the paper turned to portrait";
  choose("?LOC:ORIENTATION", 2);
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(closed);
  EXPECT_EQ(given(), std::make_tuple('M', 'L', 148, 210, 20, 20, 190, 108));
}

TEST_F(ReportPropertiesDialogTest, TheFontDialogSetsTheDefaultFont) {
  open();
  rt_.answerFont(ui::FontChoice{"Liberation Serif", 12, 0xFF0000, 700});
  post(Event::Accepted, "?BUTTON1");
  ASSERT_FALSE(rt_.dialogs().empty());
  EXPECT_EQ(rt_.dialogs().back().caption, "Default report font");
  post(Event::Accepted, "?OK");
  EXPECT_EQ(Glo_ReportProperties.fontName.str(), "Liberation Serif");
  EXPECT_EQ(std::make_tuple(Glo_ReportProperties.fontSize, Glo_ReportProperties.fontStyle,
                            Glo_ReportProperties.fontColor),
            std::make_tuple(12, 700, 0xFF0000));
}

TEST_F(ReportPropertiesDialogTest, CancelLeavesTheValuesAsTheCallerFilledThem) {
  const auto before = given();
  open();
  clickPaper(2);
  choose("?LOC:SCALE", 1);
  choose("?LOC:ORIENTATION", 2);
  post(Event::Accepted, "?CANCEL");
  ASSERT_TRUE(closed);
  EXPECT_EQ(response, frame::RequestCancelled);
  EXPECT_EQ(Glo_PropResponse, PropCancelled);
  EXPECT_EQ(given(), before);
  EXPECT_EQ(Glo_ReportProperties.fontName.str(), "Arial");
}

TEST_F(ReportPropertiesDialogTest, Screenshot) {
  open();
  clickPaper(2);
  ASSERT_TRUE(rt_.screenshot(thread, "report_properties.png"));
  const QImage shot("report_properties.png");
  ASSERT_FALSE(shot.isNull());
  const auto list = rt_.shownRect(thread, window().control("?LOC:PAPER"));
  const auto entry = rt_.shownRect(thread, window().control("?LOC:DETAILWIDTH"));
  ASSERT_GT(list.width, 0);
  ASSERT_GT(entry.width, 0);
  EXPECT_EQ(shot.pixelColor(entry.x + 3, entry.y + entry.height / 2), QColor(Qt::white))
      << "the entry's field";
  EXPECT_NE(shot.pixelColor(list.x + list.width / 2, list.y + list.height - 6), QColor(Qt::black));
  bool highlighted = false;  // the chosen paper's row stands out from the list's white
  for (int y = list.y; y < list.y + list.height && !highlighted; ++y)
    highlighted = shot.pixelColor(list.x + list.width / 2, y).lightness() < 200 &&
                  shot.pixelColor(list.x + list.width / 2, y).saturation() > 60;
  EXPECT_TRUE(highlighted);
  post(Event::Accepted, "?CANCEL");
}

}  // namespace
}  // namespace designer
