// Accented text on a printed page: a stored string's Latin-1 text prints as the letters
// themselves, as the designer's canvas shows it.
#include <gtest/gtest.h>

#include "platform/report/report_job.h"
#include "tests/library/report_building_fixture.h"

namespace {

using namespace testsupport;
using report::BandKind;

TEST_F(ReportBuildingTest, StoredAccentedTextPrintsAsTheLetters) {
  const std::string stored =
      "Gr\xF6\xDF"
      "e \xE9t\xE9";  // "Größe été" as the records hold it
  start({header('1', 8500, 11000), band(7, 4, 0, 300), control(5, 4, {}, stored)});
  pageSetUp();
  buildBand(BandKind::Detail, library::DetailAction, 1);
  report::ReportJob job(report_);
  job.print(lastBand_);
  std::vector<report::Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].items.size(), 1u);
  EXPECT_EQ(pages[0].items[0].text.toStdString(), "Größe été");
}

}  // namespace
