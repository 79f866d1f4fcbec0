// Writes designer_sample_design.png (in the test's working folder, under build/): a sample
// invoice design with every control type, saved to a layout database and loaded back onto the
// designer's canvas, as a person would see it; checks colours where known controls must be.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "designer/designer_object.h"
#include "designer/runtime_canvas.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "tests/designer/sample_design.h"

namespace designer {
namespace {

TEST(DesignScreenshot, SampleInvoiceWithEveryControlType) {
  frame::DesignerTexts.load("no-translation-file.ini");
  ui::test::TestRuntime rt;  // first: the logo is painted with the application's fonts
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage logo(120, 32, QImage::Format_RGB32);
  logo.fill(QColor(30, 90, 160));
  QPainter painter(&logo);
  painter.setPen(Qt::white);
  painter.drawText(logo.rect(), Qt::AlignCenter, "ACME");
  painter.end();
  const std::string logoFile = folder.filePath("logo.png").toStdString();
  ASSERT_TRUE(logo.save(QString::fromStdString(logoFile)));

  const int thread = rt.start([&] {
    ui::WindowSpec spec;
    spec.caption = "Report designer";
    spec.unit = ui::Unit::Thous;
    spec.fontName = "Liberation Sans";
    spec.fontSize = 9;
    spec.statusZones = {4500, 4500};
    spec.itemView = true;  // as the designer's canvas
    ui::Window window(spec);
    window.open();
    RuntimeCanvas canvas(window);
    Glo_R_Content_Name.assign(folder.filePath("layout.db").toStdString() + "\\!Contents");
    ASSERT_TRUE(R_Content->create());
    ASSERT_TRUE(R_Content->open());
    const std::vector<DetailBandDefinition> details = test::linesAndTotalsBands();
    DesignerClass designer;
    designer.InitDesign(canvas, details);
    test::buildSampleInvoice(designer, logoFile);
    ASSERT_TRUE(designer.SaveLayout(1));
    designer.DisposeDesign();

    designer.InitDesign(canvas, details);
    ASSERT_TRUE(designer.LoadLayout(1));
    designer.SELECTEDCTRL = SelectedBand;
    designer.CURRENTBAND = 4;
    designer.RefreshDesignWindow();
    while (window.accept()) {
    }
    designer.DisposeDesign();
    R_Content->close();
  });
  ASSERT_TRUE(rt.screenshot(thread, "designer_sample_design.png"));
  const QImage shot("designer_sample_design.png");
  ASSERT_FALSE(shot.isNull());

  // Places in the design's thousandths of an inch, at 96 pixels per inch; the client area starts
  // at the picture's corner. The page header stands at (800, 800), the detail bands stack from
  // the detail area's top (800, 1500): "Lines" is 730 high (its lowest control ends at 530, plus
  // the 200 margin), so "Totals" starts at 2230.
  // Colours as "#rrggbb", so that a failure reads.
  auto at = [&](int x, int y) { return shot.pixelColor(x * 96 / 1000, y * 96 / 1000).name().toStdString(); };
  const std::string white = "#ffffff";
  EXPECT_EQ(at(400, 6000), white) << "the paper, left of the detail area";
  EXPECT_NE(at(8800, 6000), white) << "the canvas beyond the paper's right edge";
  EXPECT_EQ(at(900 + 100, 900 + 160), "#1e5aa0") << "the logo, left of its text";
  EXPECT_EQ(at(800 + 100 + 1650, 2230 + 20 + 250), "#f0f0f0") << "the shading box's fill";
  EXPECT_EQ(at(800 + 100 + 1650, 2230 + 20 + 250 + 400), white) << "below the shading box";

  // The title's text 800000h (dark blue) is drawn somewhere inside its control.
  bool titleFound = false;
  for (int y = 800 + 150; y <= 800 + 450 && !titleFound; y += 5)
    for (int x = 800 + 2000; x <= 800 + 4900 && !titleFound; x += 5)
      titleFound = at(x, y) == "#000080";
  EXPECT_TRUE(titleFound) << "the title INVOICE in dark blue";
  rt.post(ui::Event::CloseWindow, 0, thread);
}

}  // namespace
}  // namespace designer
