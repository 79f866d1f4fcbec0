// Pagination read from the display lists: page breaks, header and footer, kept-together bands,
// growing texts, page numbers.
#include "platform/report/report_job.h"

#include <gtest/gtest.h>

#include "report_test_support.h"

namespace {

using namespace report;

using Pagination = report_test::PagedReport;

TEST_F(Pagination, BandThatDoesNotFitStartsANewPageWithHeaderAndFooter) {
  ReportJob job(r);
  printRows(job, 10);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 2u);
  const auto first = textsOf(pages[0], firstControl(detail));
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first.front(), std::make_pair(QStringLiteral("1"), 1500.0));  // below the header
  EXPECT_EQ(first.back(), std::make_pair(QStringLiteral("8"), 8500.0));   // ends at the footer's top
  const auto second = textsOf(pages[1], firstControl(detail));
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second.front(), std::make_pair(QStringLiteral("9"), 1500.0));
  for (const Page& page : pages) {
    EXPECT_EQ(textsOf(page, firstControl(header)),
              (std::vector<std::pair<QString, double>>{{"Header", 1000}}));
    EXPECT_EQ(textsOf(page, firstControl(footer)),
              (std::vector<std::pair<QString, double>>{{QString::number(page.number), 9500}}));
  }
  EXPECT_EQ(pages[1].number, 2);
  EXPECT_NEAR(pages[0].width, 8500, 1e-9);
}

TEST_F(Pagination, FormIsDrawnFirstOnEveryPage) {
  const int form = r.addBand(BandKind::Form);
  Control* frame = r.createControl(0, 6, form);
  frame->at = {250, 250, 8000, 10500};
  frame->color = 0;
  frame->hidden = false;
  ReportJob job(r);
  printRows(job, 9);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 2u);
  for (const Page& page : pages) {
    ASSERT_FALSE(page.items.empty());
    EXPECT_EQ(page.items.front().control, frame->number);  // under everything else
    EXPECT_EQ(page.items.front().rect, QRectF(250, 250, 8000, 10500));
  }
}

TEST_F(Pagination, PageBeforeAndPageAfterBreakAroundTheirBand) {
  const int before = addDetail(500);
  addString(before, 0, QStringLiteral("Before"));
  r.band(before)->pageBefore = true;
  const int after = addDetail(500);
  addString(after, 0, QStringLiteral("After"));
  r.band(after)->pageAfter = true;
  ReportJob job(r);
  job.print(before);  // first on the report: no empty page before it
  printRows(job, 2);
  job.print(before);
  printRows(job, 1);
  job.print(after);
  printRows(job, 1);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(textsOf(pages[0], firstControl(detail)).size(), 2u);
  EXPECT_EQ(textsOf(pages[1], firstControl(before)),
            (std::vector<std::pair<QString, double>>{{"Before", 1500}}));
  EXPECT_EQ(textsOf(pages[1], firstControl(after)),
            (std::vector<std::pair<QString, double>>{{"After", 3000}}));
  EXPECT_EQ(textsOf(pages[2], firstControl(detail)), (std::vector<std::pair<QString, double>>{{"4", 1500}}));
}

TEST_F(Pagination, WithNextKeepsTwoBandsTogether) {
  const int group = addDetail(600);
  addString(group, 0, QStringLiteral("Group"));
  r.band(group)->withNext = 1;
  ReportJob job(r);
  printRows(job, 7);  // 1000 left: the group header alone would fit, with its first row it does not
  job.print(group);
  printRows(job, 1);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(textsOf(pages[0], firstControl(detail)).size(), 7u);
  EXPECT_TRUE(textsOf(pages[0], firstControl(group)).empty());
  EXPECT_EQ(textsOf(pages[1], firstControl(group)),
            (std::vector<std::pair<QString, double>>{{"Group", 1500}}));
  EXPECT_EQ(textsOf(pages[1], firstControl(detail)), (std::vector<std::pair<QString, double>>{{"8", 2100}}));
}

TEST_F(Pagination, WithPriorTakesThePriorBandAlongToTheNewPage) {
  const int total = addDetail(1500);
  addString(total, 0, QStringLiteral("Total"));
  r.band(total)->withPrior = 1;
  ReportJob job(r);
  printRows(job, 7);
  job.print(total);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(textsOf(pages[0], firstControl(detail)).size(), 6u);
  EXPECT_EQ(textsOf(pages[1], firstControl(detail)), (std::vector<std::pair<QString, double>>{{"7", 1500}}));
  EXPECT_EQ(textsOf(pages[1], firstControl(total)),
            (std::vector<std::pair<QString, double>>{{"Total", 2500}}));
}

TEST_F(Pagination, ResizableTextGrowsItsBandAndMovesWhatLiesBelow) {
  const int notes = addDetail(-1);
  Control* text = r.createControl(0, 17, notes);
  text->at = {0, 0, 1500, 200};
  text->resize = true;
  text->hidden = false;
  QString words;
  for (int i = 0; i < 40; ++i)
    words += QStringLiteral("word ");
  r.attach(text->number, [&] { return FieldValue::fromText(words); });
  Control* below = addString(notes, 200, QStringLiteral("Below"));
  ReportJob job(r);
  job.print(notes);
  printRows(job, 1);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 1u);
  double textBottom = 0, belowTop = 0, rowTop = 0;
  for (const DrawItem& item : pages[0].items) {
    if (item.control == text->number) {
      EXPECT_TRUE(item.wrap);
      textBottom = item.rect.bottom();
    }
    if (item.control == below->number) belowTop = item.rect.top();
    if (item.control == firstControl(detail)) rowTop = item.rect.top();
  }
  EXPECT_GT(textBottom, 1500 + 600);  // forty words need several lines at 1.5 inches
  EXPECT_NEAR(belowTop, textBottom, 1e-6);
  EXPECT_NEAR(rowTop, belowTop + 200, 1e-6);  // the next band starts below the grown one
}

// Two resizable texts side by side (a description and a note column): what lies below moves down by
// the taller one's growth, and so does the band's height, not by the two growths added up.
TEST_F(Pagination, SideBySideResizableTextsGrowTheBandByTheTallerOne) {
  const int notes = addDetail(400);
  QString shortText, longText;
  for (int i = 0; i < 20; ++i)
    shortText += QStringLiteral("word ");
  longText = shortText + shortText;
  Control* left = r.createControl(0, 17, notes);
  left->at = {0, 0, 1500, 200};
  Control* right = r.createControl(0, 17, notes);
  right->at = {2000, 0, 1500, 200};
  for (Control* text : {left, right}) {
    text->resize = true;
    text->hidden = false;
  }
  r.attach(left->number, [&] { return FieldValue::fromText(shortText); });
  r.attach(right->number, [&] { return FieldValue::fromText(longText); });
  Control* below = addString(notes, 200, QStringLiteral("Below"));
  ReportJob job(r);
  job.print(notes);
  printRows(job, 1);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 1u);
  double leftBottom = 0, rightBottom = 0, belowTop = 0, rowTop = 0;
  for (const DrawItem& item : pages[0].items) {
    if (item.control == left->number) leftBottom = item.rect.bottom();
    if (item.control == right->number) rightBottom = item.rect.bottom();
    if (item.control == below->number) belowTop = item.rect.top();
    if (item.control == firstControl(detail)) rowTop = item.rect.top();
  }
  ASSERT_GT(rightBottom, leftBottom);
  EXPECT_NEAR(belowTop, rightBottom, 1e-6);
  EXPECT_NEAR(rowTop, rightBottom + 200, 1e-6);  // the band: 400 grown by the right text's growth
}

TEST_F(Pagination, EndPageEndsThePageButNeverMakesAnEmptyOne) {
  ReportJob job(r);
  printRows(job, 2);
  job.endPage();
  job.endPage();
  printRows(job, 1);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(textsOf(pages[1], firstControl(detail)), (std::vector<std::pair<QString, double>>{{"3", 1500}}));
}

TEST_F(Pagination, BandTallerThanAPageIsPrintedOnItsOwnPage) {
  const int tall = addDetail(20000);
  addString(tall, 0, QStringLiteral("Tall"));
  ReportJob job(r);
  printRows(job, 1);
  job.print(tall);
  printRows(job, 1);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(textsOf(pages[1], firstControl(tall)).size(), 1u);
}

TEST_F(Pagination, AbsoluteBandPrintsAtItsPlaceOutsideTheFlow) {
  const int stamp = addDetail(300);
  addString(stamp, 0, QStringLiteral("Stamp"));
  r.band(stamp)->absolute = true;
  r.band(stamp)->at.x = 5000;
  r.band(stamp)->at.y = 200;
  ReportJob job(r);
  printRows(job, 1);
  job.print(stamp);
  printRows(job, 1);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(textsOf(pages[0], firstControl(stamp)),
            (std::vector<std::pair<QString, double>>{{"Stamp", 200}}));
  EXPECT_EQ(textsOf(pages[0], firstControl(detail)).back(), std::make_pair(QStringLiteral("2"), 2500.0));
}

// A flow band's Ypos is room above it: the band starts that far below the band before it and the
// next band follows its bottom. A negative Ypos leaves no room.
TEST_F(Pagination, FlowBandStartsItsYposBelowThePriorBand) {
  struct Case {
    double ypos;
    double top;
  };
  const Case cases[] = {{-1, 2500}, {0, 2500}, {100, 2600}, {1000, 3500}};
  for (const Case& c : cases) {  // a band of its own for each case; the others are not printed
    const int spaced = addDetail(500);
    addString(spaced, 0, QStringLiteral("Spaced"));
    r.band(spaced)->at.y = c.ypos;
    ReportJob job(r);
    printRows(job, 1);
    job.print(spaced);
    printRows(job, 1);
    const std::vector<Page> pages = job.finish();
    ASSERT_EQ(pages.size(), 1u) << c.ypos;
    EXPECT_EQ(textsOf(pages[0], firstControl(spaced)),
              (std::vector<std::pair<QString, double>>{{"Spaced", c.top}}))
        << c.ypos;
    EXPECT_EQ(textsOf(pages[0], firstControl(detail)).back().second, c.top + 500) << c.ypos;
    rowNumber = 0;
  }
}

// Whether a band fits counts its gap; a band moved to a new page keeps its gap below the header.
TEST_F(Pagination, GapCountsWhenDecidingWhetherABandFits) {
  struct Case {
    double ypos;
    std::size_t pages;
    double top;  // on the last page
  };
  // Seven rows leave 1000 above the footer; the band is 900 high.
  const Case cases[] = {{100, 1, 8600}, {101, 2, 1601}, {200, 2, 1700}};
  for (const Case& c : cases) {  // a band of its own for each case; the others are not printed
    const int spaced = addDetail(900);
    addString(spaced, 0, QStringLiteral("Spaced"));
    r.band(spaced)->at.y = c.ypos;
    ReportJob job(r);
    printRows(job, 7);
    job.print(spaced);
    const std::vector<Page> pages = job.finish();
    ASSERT_EQ(pages.size(), c.pages) << c.ypos;
    EXPECT_EQ(textsOf(pages.back(), firstControl(spaced)),
              (std::vector<std::pair<QString, double>>{{"Spaced", c.top}}))
        << c.ypos;
    rowNumber = 0;
  }
}

// Bands kept together move to a new page when their heights fit but their gaps do not.
TEST_F(Pagination, GapsCountForBandsKeptTogether) {
  const int group = addDetail(800);
  addString(group, 0, QStringLiteral("Group"));
  r.band(group)->withNext = 1;
  r.band(group)->at.y = 300;
  ReportJob job(r);
  printRows(job, 6);  // 2000 left: 800 and 1000 fit, with the 300 above the group they do not
  job.print(group);
  printRows(job, 1);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(textsOf(pages[0], firstControl(group)).empty());
  EXPECT_EQ(textsOf(pages[1], firstControl(group)),
            (std::vector<std::pair<QString, double>>{{"Group", 1800}}));
  EXPECT_EQ(textsOf(pages[1], firstControl(detail)), (std::vector<std::pair<QString, double>>{{"7", 2600}}));
}

TEST_F(Pagination, HiddenControlsAndOtherBandsAreNotPrinted) {
  Control* hidden = addString(detail, 500, QStringLiteral("Hidden"));
  hidden->hidden = true;
  ReportJob job(r);
  EXPECT_FALSE(job.print(header));  // only detail bands are printed by PRINT
  EXPECT_FALSE(job.print(12345));
  printRows(job, 1);
  const std::vector<Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(textsOf(pages[0], hidden->number).empty());
}

TEST_F(Pagination, NaturalSizesAndFontsComeFromTheTextAndTheReport) {
  r.font = {QStringLiteral("Arial"), 0, 700, 0xFF0000};
  Control* c = addString(detail, 300, QStringLiteral("Natural"));
  c->at.width = -1;
  c->at.height = -1;
  c->font.size = 12;
  ReportJob job(r);
  printRows(job, 1);
  const Page page = job.finish().front();
  const auto it = std::find_if(page.items.begin(), page.items.end(),
                               [&](const DrawItem& i) { return i.control == c->number; });
  ASSERT_NE(it, page.items.end());
  EXPECT_EQ(it->font.size, 12);
  EXPECT_EQ(it->font.style, 700);  // inherited from the report
  EXPECT_EQ(it->color, 0xFF0000);  // blue, inherited
  EXPECT_GT(it->rect.width(), 500);
  EXPECT_LT(it->rect.width(), 1500);
  EXPECT_GT(it->rect.height(), 12 * 1000 / 72.0);  // at least the point size
  EXPECT_FALSE(it->clip);
}

}  // namespace
