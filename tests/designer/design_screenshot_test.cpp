// Writes designer_sample_design.png (in the test's working folder, under build/): a sample
// invoice design with every control type, saved to a layout database and loaded back onto the
// designer's canvas, as a person would see it.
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
    ui::Window window(spec);
    window.open();
    RuntimeCanvas canvas(window);
    Glo_R_Content_Name.assign(folder.filePath("layout.db").toStdString() + "\\!Contents");
    ASSERT_TRUE(R_Content->create());
    ASSERT_TRUE(R_Content->open());
    std::vector<DetailBandDefinition> details(2);
    details[0].DETAILNUMBER = 1;
    details[0].DETAILNAME.assign("Lines");
    details[1].DETAILNUMBER = 2;
    details[1].DETAILNAME.assign("Totals");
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
  EXPECT_GT(shot.width(), 600);
  rt.post(ui::Event::CloseWindow, 0, thread);
}

}  // namespace
}  // namespace designer
