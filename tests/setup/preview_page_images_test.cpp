// The print preview's page images: painted at the size asked for, painted once while shown, let go
// once no longer shown, and a page that is not there named.
#include "setup/preview_page_images.h"

#include <gtest/gtest.h>

#include "platform/ui/test_runtime.h"
#include "tests/setup/preview_fixture.h"

namespace {

TEST(PreviewPageImages, KeepsOnlyThePagesShownAndPaintsEachOnceWhileShown) {
  ui::test::TestRuntime rt;  // fonts need the application
  report::PageSpool spool;
  previewtest::spoolPages(spool, 6);
  setup::PreviewPageImages images(spool);
  EXPECT_EQ(images.pageCount(), 6);

  const QImage first = images.imageOf(0, 96);
  EXPECT_EQ(first.width(), 8268 * 96 / 1000 + 1);  // A4 at 96 pixels per inch, rounded
  images.imageOf(1, 96);
  images.keepShown();
  EXPECT_EQ(images.keptCount(), 2u);

  // The next refresh shows page 1 again at the same size, and page 2 at half of it.
  EXPECT_EQ(images.imageOf(1, 96).cacheKey(), images.imageOf(1, 96).cacheKey());  // not painted again
  EXPECT_EQ(images.imageOf(2, 48).width(), 8268 * 48 / 1000 + 1);
  images.keepShown();
  EXPECT_EQ(images.keptCount(), 2u);  // page 0 went
  images.keepShown();
  EXPECT_EQ(images.keptCount(), 0u);  // nothing shown, nothing kept

  EXPECT_TRUE(images.imageOf(99, 96).isNull());
  EXPECT_EQ(images.error(), "The report has no page 100");
}

}  // namespace
