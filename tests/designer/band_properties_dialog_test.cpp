// The band properties dialog driven as a user would: each value opening on its default or fixed
// option, the entries following their options, the page bands held fixed on the page, Cancel, and
// a screenshot of a detail band's dialog.
#include "designer/band_properties_dialog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <tuple>

#include "designer/layout_record.h"
#include "designer/property_exchange.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "resources/band_properties_window.h"
#include "tests/designer/dialog_input.h"

namespace designer {
namespace {

using ui::Event;
using ui::Prop;

class BandPropertiesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::DesignerTexts.load("no-translation-file.ini");
    band(DetailBand, 0, 0, -1, -1);
  }

  // Glo_BandProperties for a band of that type named "Lines", with page options set.
  static void band(std::int16_t type, std::int32_t x, std::int32_t y, std::int32_t width,
                   std::int32_t height) {
    Glo_BandProperties = BandPropertiesGroup{x, y, width, height, type, "Lines", 0, 1, 0, 2, 3};
  }

  void open() {
    Glo_PropRequest = PropChange;
    closed = false;
    thread = rt_.start([this] {
      BandProperties();
      response = *Glo_Response;
      closed = true;
    });
    ASSERT_NE(rt_.window(thread), nullptr);
  }

  ui::Window& window() { return *rt_.window(thread); }
  long property(const char* use, Prop prop) { return window().property(use, prop).number(); }
  void choose(const char* use, int place) { test::chooseItem(rt_, thread, use, place); }
  void type(const char* use, const std::string& text) { test::typeInto(rt_, thread, use, text); }
  void post(int event, const char* use) { rt_.post(event, use, thread); }
  static std::tuple<long, long, long, long> position() {
    const BandPropertiesGroup& b = Glo_BandProperties;
    return {b.x, b.y, b.width, b.height};
  }
  static std::tuple<int, int, int, int, int> options() {
    const BandPropertiesGroup& b = Glo_BandProperties;
    return {b.absolute, b.pageBefore, b.pageAfter, b.withPrior, b.withNext};
  }

  ui::test::TestRuntime rt_;
  int thread = 0;
  int response = 0;
  bool closed = false;
};

// Positions above 0 and sizes of 0 or more are fixed; anything else opens on the default (or full
// width) with its entry disabled and 0. Saved unchanged, every value comes back as it was.
TEST_F(BandPropertiesDialogTest, EachValueOpensOnItsOptionAndComesBackUnchanged) {
  const char* const choices[] = {"?LOC:DEFAULTX", "?LOC:DEFAULTY", "?LOC:DEFAULTW", "?LOC:DEFAULTH"};
  const char* const entries[] = {"?LOC:X", "?LOC:Y", "?LOC:W", "?LOC:H"};
  const struct {
    std::int32_t x, y, width, height;
    int chosen[4];  // 1 default or full, 2 fixed
    long shown[4];
  } cases[] = {
      {0, 0, -1, -1, {1, 1, 1, 1}, {0, 0, 0, 0}},        // a detail band at its defaults
      {0, 250, 0, 400, {1, 2, 2, 2}, {0, 250, 0, 400}},  // x 0 is the default, width 0 is fixed
      {120, 300, 5000, -1, {2, 2, 2, 1}, {120, 300, 5000, 0}},
  };
  for (const auto& c : cases) {
    band(DetailBand, c.x, c.y, c.width, c.height);
    open();
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(property(choices[i], Prop::Selected), c.chosen[i]) << choices[i] << " of x " << c.x;
      EXPECT_EQ(property(entries[i], Prop::Disable), c.chosen[i] == 1 ? 1 : 0) << entries[i];
      EXPECT_EQ(property(entries[i], Prop::Text), c.shown[i]) << entries[i];
    }
    post(Event::Accepted, "?OK");
    ASSERT_TRUE(closed);
    EXPECT_EQ(Glo_PropResponse, PropConfirmed);
    EXPECT_EQ(position(), std::make_tuple(c.x, c.y, c.width, c.height));
    EXPECT_EQ(options(), std::make_tuple(0, 1, 0, 2, 3));
  }
}

TEST_F(BandPropertiesDialogTest, EntriesFollowTheirOptions) {
  band(DetailBand, 0, 0, -1, -1);
  open();
  choose("?LOC:DEFAULTH", 2);
  EXPECT_EQ(property("?LOC:H", Prop::Disable), 0);
  type("?LOC:H", "480");
  choose("?LOC:DEFAULTX", 2);
  type("?LOC:X", "150");
  choose("?LOC:DEFAULTX", 1);  // back to the default: the entry empties and closes
  EXPECT_EQ(property("?LOC:X", Prop::Disable), 1);
  EXPECT_EQ(property("?LOC:X", Prop::Text), 0);
  rt_.click(thread, window().control("?LOC:PAGEAFTER"));
  type("?LOC:WITHNEXT", "5");
  post(Event::Accepted, "?OK");
  EXPECT_EQ(position(), std::make_tuple(0, 0, -1, 480));
  EXPECT_EQ(options(), std::make_tuple(0, 1, 1, 2, 5));

  // A fixed height switched back to the default is the natural height again.
  band(DetailBand, 0, 0, -1, 480);
  open();
  choose("?LOC:DEFAULTH", 1);
  post(Event::Accepted, "?OK");
  EXPECT_EQ(position(), std::make_tuple(0, 0, -1, -1));
}

// The page form, header and footer lie on the page: their margins are fixed, and whatever the
// globals held they come back fixed on the page without breaks or keep-together counts.
TEST_F(BandPropertiesDialogTest, APageBandIsHeldFixedOnThePage) {
  // A detail band's dialog keeps its full height; a page band's shrinks to its short height.
  band(DetailBand, 0, 0, -1, -1);
  open();
  const int fullHeight = resources::bandPropertiesWindow().height;
  EXPECT_EQ(window().property(0, Prop::Height), fullHeight);
  const int fullShown = rt_.shownRect(thread, 0).height;
  post(Event::Accepted, "?CANCEL");
  for (const std::int16_t type : {PageFormBand, PageHeaderBand, PageFooterBand}) {
    band(type, 0, 800, 6900, -1);
    open();
    EXPECT_EQ(window().property(0, Prop::Height), resources::kBandPropertiesShortHeight)
        << "the dialog shrinks to the position group";
    EXPECT_NEAR(rt_.shownRect(thread, 0).height,
                fullShown * resources::kBandPropertiesShortHeight / fullHeight, 2)
        << "as the user sees it";
    EXPECT_EQ(property("?GROUP2", Prop::Hide), 1);
    EXPECT_EQ(property("?GROUP3", Prop::Hide), 1);
    EXPECT_EQ(property("?LOC:DEFAULTX", Prop::Selected), 2);
    EXPECT_EQ(property("?LOC:DEFAULTX", Prop::Disable), 1);
    EXPECT_EQ(property("?LOC:DEFAULTY", Prop::Disable), 1);
    EXPECT_EQ(rt_.shownRect(thread, window().control("?LOC:ABSOLUTE")).width, 0);
    post(Event::Accepted, "?OK");
    ASSERT_TRUE(closed);
    EXPECT_EQ(position(), std::make_tuple(0, 800, 6900, -1)) << type;
    EXPECT_EQ(options(), std::make_tuple(1, 0, 0, 0, 0)) << type;
  }
}

TEST_F(BandPropertiesDialogTest, CancelLeavesTheValuesAsTheCallerFilledThem) {
  band(DetailBand, 100, 0, -1, 300);
  open();
  EXPECT_EQ(rt_.shownText(thread, 0), "Band properties (Lines)");
  choose("?LOC:DEFAULTW", 2);
  type("?LOC:W", "4000");
  rt_.click(thread, window().control("?LOC:ABSOLUTE"));
  post(Event::Accepted, "?CANCEL");
  ASSERT_TRUE(closed);
  EXPECT_EQ(response, frame::RequestCancelled);
  EXPECT_EQ(Glo_PropResponse, PropCancelled);
  EXPECT_EQ(position(), std::make_tuple(100, 0, -1, 300));
  EXPECT_EQ(options(), std::make_tuple(0, 1, 0, 2, 3));
}

TEST_F(BandPropertiesDialogTest, Screenshot) {
  band(DetailBand, 0, 0, -1, 480);
  open();
  ASSERT_TRUE(rt_.screenshot(thread, "band_properties.png"));
  const QImage shot("band_properties.png");
  ASSERT_FALSE(shot.isNull());
  const auto height = rt_.shownRect(thread, window().control("?LOC:H"));
  const auto width = rt_.shownRect(thread, window().control("?LOC:W"));
  ASSERT_GT(height.width, 0);
  ASSERT_GT(width.width, 0);
  EXPECT_EQ(shot.pixelColor(height.x + 3, height.y + height.height / 2), QColor(Qt::white))
      << "the fixed height's open entry";
  EXPECT_NE(shot.pixelColor(width.x + 3, width.y + width.height / 2), QColor(Qt::white))
      << "the full width's closed entry";
  EXPECT_GT(rt_.shownRect(thread, window().control("?LOC:WITHPRIOR")).width, 0);
  post(Event::Accepted, "?CANCEL");
}

}  // namespace
}  // namespace designer
