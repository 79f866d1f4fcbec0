// What a band's controls put on the page: fonts resolved to installed faces, images by file.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>

#include "platform/report/font_resolver.h"
#include "platform/report/report_job.h"
#include "report_test_support.h"

namespace {

using namespace report;

TEST(Fonts, WindowsFacesResolveToInstalledFacesOfTheSameMetrics) {
  report_test::ensureApplication();
  installFontSubstitutions();
  const struct {
    const char* face;
    const char* resolved;
  } cases[] = {{"Arial", "Liberation Sans"},
               {"MS Sans Serif", "Liberation Sans"},
               {"Courier New", "Liberation Mono"},
               {"Times New Roman", "Liberation Serif"}};
  for (const auto& c : cases) {
    const QFontInfo info(toQFont({QString::fromLatin1(c.face), 10, 400}));
    EXPECT_EQ(info.family().toStdString(), c.resolved) << c.face;
  }
}

// A style of flags without a weight (italic alone, as "FONT:italic" gives 1000h) is a normal weight.
TEST(Fonts, StyleWithoutAWeightIsNormal) {
  report_test::ensureApplication();
  const struct {
    int style;
    int weight;
    bool italic, underline;
  } cases[] = {{0x1000, QFont::Normal, true, false},
               {0x2000, QFont::Normal, false, true},
               {700 + 0x1000, QFont::Bold, true, false},
               {400, QFont::Normal, false, false}};
  for (const auto& c : cases) {
    const QFont font = toQFont({QStringLiteral("Arial"), 10, c.style});
    EXPECT_EQ(font.weight(), c.weight) << c.style;
    EXPECT_EQ(font.italic(), c.italic) << c.style;
    EXPECT_EQ(font.underline(), c.underline) << c.style;
  }
}

// Left, Center and Right place a text within its control; a text wider than its control starts at
// the left edge and is cut there.
TEST(Texts, JustificationPlacesTheTextWithinItsControl) {
  report_test::ensureApplication();
  Report r;
  const int detail = r.addBand(BandKind::Detail);
  const Property justifications[] = {Property::Left, Property::Center, Property::Right, Property::Right};
  const char* const texts[] = {"Total", "Total", "Total", "A text far wider than its control"};
  for (int i = 0; i < 4; ++i) {
    const int number = 101 + i;
    ASSERT_NE(r.createControl(number, static_cast<int>(ControlKind::String), detail), nullptr);
    r.setProperty(number, Property::Text, QString::fromLatin1(texts[i]));
    r.setProperty(number, justifications[i], 1);
    r.setProperty(number, Property::Xpos, 1000);
    r.setProperty(number, Property::Ypos, i * 300);
    r.setProperty(number, Property::Width, 1000);
    r.setProperty(number, Property::Height, 200);
    r.setProperty(number, Property::Hide, 0);
  }
  ReportJob job(r);
  job.print(detail);
  const Page page = job.finish().front();
  ASSERT_EQ(page.items.size(), 4u);
  TextMeasurer measurer(Unit::Thous);
  const double w = measurer.width(page.items[0].font, QStringLiteral("Total"));
  const double expected[] = {0, (1000 - w) / 2, 1000 - w, 0};  // from the control's left edge
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(page.items[i].origin.x() - page.items[i].rect.left(), expected[i], 1e-6) << texts[i];
    EXPECT_EQ(page.items[i].clip, i == 3) << texts[i];
  }
}

TEST(Images, ImageControlTakesItsFileAndNaturalSize) {
  report_test::ensureApplication();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("logo.png"));
  QImage logo(96, 48, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(file));
  Report r;
  const int detail = r.addBand(BandKind::Detail);
  Control* fixed = r.createControl(101, 3, detail);
  fixed->text = file;
  fixed->at = {0, 0, -1, -1};
  fixed->hidden = false;
  Control* bound = r.createControl(102, 3, detail);  // the host names the file through its variable
  bound->at = {2000, 0, 500, 500};
  bound->hidden = false;
  r.attach(102, [&] { return FieldValue::fromText(file); });
  ReportJob job(r);
  job.print(detail);
  const Page page = job.finish().front();
  ASSERT_EQ(page.items.size(), 2u);
  EXPECT_EQ(page.items[0].kind, ItemKind::Image);
  EXPECT_EQ(page.items[0].imageFile, file);
  EXPECT_NEAR(page.items[0].rect.width(), 1000, 1e-6);  // 96 pixels at 96 dpi: one inch
  EXPECT_NEAR(page.items[0].rect.height(), 500, 1e-6);
  EXPECT_EQ(page.items[1].imageFile, file);
  EXPECT_NEAR(page.items[1].rect.width(), 500, 1e-6);
}

}  // namespace
