// Pop-up menu texts: separators are not counted, markers combine.
#include "platform/ui/popup_items.h"

#include <gtest/gtest.h>

namespace {

// "~" marks an item disabled, a leading "-" marks it checkable, "+" marks it checked as well as
// checkable, and a lone "-" is a separator with empty text and number 0. Numbers count only the
// other entries, so "&Select", the sixth entry, is 5.
TEST(PopupItems, NumbersCountRealItemsOnly) {
  auto entries = ui::parsePopupItems("&New|~&Change|-|-&Grid|+~&Snap|&Select");
  ASSERT_EQ(entries.size(), 6u);
  struct Row {
    bool separator, disabled, checkable, checked;
    const char* text;
    int number;
  };
  const Row expected[] = {
      {false, false, false, false, "&New", 1}, {false, true, false, false, "&Change", 2},
      {true, false, false, false, "", 0},      {false, false, true, false, "&Grid", 3},
      {false, true, true, true, "&Snap", 4},   {false, false, false, false, "&Select", 5},
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].separator, expected[i].separator);
    EXPECT_EQ(entries[i].disabled, expected[i].disabled);
    EXPECT_EQ(entries[i].checkable, expected[i].checkable);
    EXPECT_EQ(entries[i].checked, expected[i].checked);
    EXPECT_EQ(entries[i].text, expected[i].text);
    EXPECT_EQ(entries[i].number, expected[i].number);
  }
  // Empty input yields no entries at all, not one empty item.
  EXPECT_TRUE(ui::parsePopupItems("").empty());
}

}  // namespace
