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
