// The tag queues: toggling, lookups on all key fields, counts, and one set of tags per logical thread.
#include "frame/tag_queues.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/design_database.h"
#include "tests/frame/design_fixture.h"

namespace {

// Each test starts and ends with all three tag queues emptied, so no test sees tags another left.
class TagQueuesTest : public ::testing::Test {
 protected:
  void SetUp() override { clearAll(); }
  void TearDown() override { clearAll(); }
  static void clearAll() {
    FreeDesignTags();
    FreeFieldOnTypeTags();
    FreeFieldTags();
  }
  // Copies each entry's DESIGNNUMBER in stored order, so comparing with a sorted vector checks the
  // order too.
  static std::vector<std::int32_t> designTags() {
    std::vector<std::int32_t> out;
    for (const TAG::R_D_Entry& entry : *TAG::R_D)
      out.push_back(entry.DESIGNNUMBER);
    return out;
  }
  static void tagDesign(std::int32_t number) {
    // ToggleDesignTag takes the number from the R_D record, so it is set first.
    R_D->DESIGNNUMBER = number;
    ToggleDesignTag();
  }
};

TEST_F(TagQueuesTest, DesignTagsStaySortedAndTogglingTwiceRestoresTheQueue) {
  for (std::int32_t number : {30, 10, 20})
    tagDesign(number);
  // Tagged as 30, 10, 20, stored as 10, 20, 30.
  EXPECT_EQ(designTags(), (std::vector<std::int32_t>{10, 20, 30}));

  // Toggling a tagged number removes it.
  tagDesign(20);
  EXPECT_EQ(designTags(), (std::vector<std::int32_t>{10, 30}));
  R_D->DESIGNNUMBER = 20;
  EXPECT_FALSE(IsDesignTagged());
  tagDesign(20);
  EXPECT_EQ(designTags(), (std::vector<std::int32_t>{10, 20, 30}));
  EXPECT_TRUE(IsDesignTagged());
}

TEST_F(TagQueuesTest, FieldOnTypeTagsMatchOnBothNumbers) {
  R_O->TYPENUMBER = 5;
  R_O->FIELDNUMBER = 7;
  ToggleFieldOnTypeTag();
  R_O->TYPENUMBER = 7;
  R_O->FIELDNUMBER = 5;  // the same numbers the other way round are another pair
  EXPECT_FALSE(IsFieldOnTypeTagged());
  // The reversed pair is a new tag, so two are counted.
  ToggleFieldOnTypeTag();
  EXPECT_EQ(CountFieldOnTypeTags(), 2);
  EXPECT_EQ((*TAG::R_O)[0].TYPENUMBER, 5);  // ascending by type number, then field number
  R_O->TYPENUMBER = 5;
  R_O->FIELDNUMBER = 7;
  EXPECT_TRUE(IsFieldOnTypeTagged());
  FreeFieldOnTypeTags();
  EXPECT_EQ(CountFieldOnTypeTags(), 0);
}

TEST_F(TagQueuesTest, FieldTagsCount) {
  // 3 is toggled twice, so 1 and 2 stay tagged.
  for (std::int32_t number : {3, 1, 3, 2}) {
    R_F->FIELDNUMBER = number;
    ToggleFieldTag();
  }
  EXPECT_EQ(CountFieldTags(), 2);  // 3 was tagged and untagged again
  R_F->FIELDNUMBER = 1;
  EXPECT_TRUE(IsFieldTagged());
  FreeFieldTags();
  EXPECT_FALSE(IsFieldTagged());
}

TEST_F(TagQueuesTest, EachLogicalThreadSeesOnlyItsOwnTags) {
  tagDesign(1);
  R_F->FIELDNUMBER = 4;
  ToggleFieldTag();

  // Logical thread 2 has its own queues: empty at first, and its tag 9 does not show on this
  // thread afterwards.
  ui::ThreadContext exportThread(2);
  onThread(exportThread, [&] {
    EXPECT_TRUE(TAG::R_D->isEmpty());
    EXPECT_EQ(CountFieldTags(), 0);
    R_D->DESIGNNUMBER = 1;
    EXPECT_FALSE(IsDesignTagged());
    tagDesign(9);
  });

  EXPECT_EQ(designTags(), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(CountFieldTags(), 1);
}

}  // namespace
