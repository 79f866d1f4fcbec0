// The setup program's frame offers the field catalogue's windows: their menu items are enabled
// once the databases are known, and each starts its window on a thread of its own.
#include <gtest/gtest.h>

#include "setup/frame_windows.h"
#include "tests/frame/setup_frame_fixture.h"

namespace {

using FieldMenuTest = SetupFrameFixture;

TEST_F(FieldMenuTest, TheFieldMenuItemsStartTheirWindows) {
  createTables(R_Types, R_Fields, R_FonT, R_BonTypes, R_Pformats, R_Design, R_Content, R_StdDes);
  setup::OfferFrameWindows();
  startFrame({"1=main.db", "2=layout.db"});
  const struct {
    const char* item;
    const char* caption;
  } cases[] = {
      {"?REPORTDESIGNERALLFIELDS", "Fields"},
      {"?REPORTDESIGNERFIELDSONAREPORTTYPE", "Fields on one report type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_FALSE(isDisabled(c.item));
    choose(c.item);
    // The window is the top window of a logical thread other than the frame's.
    bool found = false;
    for (int thread = frameThread_ + 1; thread < frameThread_ + 16 && !found; ++thread)
      found = ui::isThreadRunning(thread) && rt_.window(thread) &&
              rt_.window(thread)->property(0, ui::Prop::Text).text() == c.caption;
    EXPECT_TRUE(found);
  }
  choose("?EXIT");
  EXPECT_TRUE(frameEnded_);
}

}  // namespace
