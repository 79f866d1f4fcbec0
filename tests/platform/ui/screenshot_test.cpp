// Writes canvas_sample.png (in the test's working folder, under build/) showing one control of
// each kind the canvas draws, so that anyone can look at the runtime's painting.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "internal/window_host.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "resources/canvas_sample_window.h"

namespace {

TEST(Screenshot, CanvasSampleWindowWithEachCanvasKind) {
  ui::test::TestRuntime rt;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A small picture for the image control: a blue-to-yellow gradient with a diagonal.
  QImage picture(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      picture.setPixel(x, y, qRgb(x * 4, y * 4, 255 - x * 4));
  QString picturePath = folder.filePath("picture.png");
  ASSERT_TRUE(picture.save(picturePath));

  int thread = rt.start([&] {
    ui::Window window(resources::canvasSampleWindow());
    window.open();
    window.setProperty("?Image", ui::Prop::Text, picturePath.toStdString());
    while (window.accept()) {
    }
  });
  ASSERT_TRUE(rt.screenshot(thread, "canvas_sample.png"));
  EXPECT_FALSE(QImage("canvas_sample.png").isNull());

  // Spot checks on the client area, at 96 pixels per inch (thousandths / 1000 * 96).
  QImage client = rt.window(thread)->host()->client()->grab().toImage();
  auto at = [&](int x, int y) { return client.pixelColor(x * 96 / 1000, y * 96 / 1000); };
  EXPECT_EQ(at(1350, 850), QColor(255, 0, 0));         // the region's fill 0FFh is red
  EXPECT_EQ(at(3300, 850), QColor(0xC0, 0xFF, 0xC0));  // the box's fill 0C0FFC0h
  // The line 0FF0000h is blue, corner to corner, through the box's middle row; smoothed, as on the
  // printed page, so a slanted line's pixels are mostly blue rather than pure blue.
  bool lineFound = false;
  for (int x = 2100; x <= 2400 && !lineFound; x += 5) {
    const QColor c = at(x, 850);
    lineFound = c.blue() >= 200 && c.red() <= 140 && c.green() <= 140;
  }
  EXPECT_TRUE(lineFound);
  EXPECT_NE(at(450, 850), client.pixelColor(0, 0));  // the picture is drawn
}

}  // namespace
