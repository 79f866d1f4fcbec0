// Image controls given their picture in memory rather than as a file: the natural size it gives,
// what is painted, scrolling, and what replaces or ends it (a file name, the control's end, the
// window's close).
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>

#include "internal/window_host.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Prop;
using ui::test::TestRuntime;

// A window in thousandths of an inch, so that 1000 units are 96 pixels.
ui::WindowSpec thousWindow() {
  ui::WindowSpec spec;
  spec.caption = "Pictures";
  spec.unit = ui::Unit::Thous;
  spec.width = 6000;
  spec.height = 4000;
  return spec;
}

// 192 by 96 pixels (2000 by 1000 units): red, with its right half blue.
QImage halves() {
  QImage image(192, 96, QImage::Format_RGB32);
  image.fill(Qt::red);
  for (int y = 0; y < 96; ++y)
    for (int x = 96; x < 192; ++x)
      image.setPixel(x, y, qRgb(0, 0, 255));
  return image;
}

class ImageInMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.open();
    window_.create(100, ControlKind::Image);
  }
  QImage shown() { return window_.host()->controlWidget(100)->grab().toImage(); }

  TestRuntime rt_;
  ui::Window window_{thousWindow()};
};

TEST_F(ImageInMemoryTest, ShowsAtTheImagesOwnSizeWithNoFileName) {
  window_.setProperty(100, Prop::Text, "old.png");
  window_.setImage(100, halves());
  EXPECT_EQ(window_.property(100, Prop::Text).text(), "");
  EXPECT_EQ(window_.property(100, Prop::Width).number(), 2000);
  EXPECT_EQ(window_.property(100, Prop::Height).number(), 1000);
  const QImage picture = shown();
  EXPECT_EQ(picture.size(), QSize(192, 96));
  EXPECT_EQ(picture.pixelColor(20, 50), QColor(255, 0, 0));
  EXPECT_EQ(picture.pixelColor(170, 50), QColor(0, 0, 255));
  EXPECT_EQ(window_.image(100).size(), QSize(192, 96));

  // A given size scales it, as a file's picture.
  window_.setProperty(100, Prop::Width, 1000);
  window_.setProperty(100, Prop::Height, 500);
  EXPECT_EQ(shown().pixelColor(85, 20), QColor(0, 0, 255));
}

TEST_F(ImageInMemoryTest, ScrollsLikeAFilesPicture) {
  window_.setProperty(100, Prop::Width, 1000);  // 96 pixels: half the picture
  window_.setProperty(100, Prop::Height, 1500);
  window_.setProperty(100, Prop::HScroll, 1);
  window_.setImage(100, halves());
  QWidget* widget = window_.host()->controlWidget(100);
  EXPECT_EQ(shown().pixelColor(50, 20), QColor(255, 0, 0));  // painting places the bars
  QScrollBar* across = nullptr;
  for (auto* bar : widget->findChildren<QScrollBar*>())
    if (bar->orientation() == Qt::Horizontal && bar->isVisibleTo(widget)) across = bar;
  ASSERT_NE(across, nullptr);
  across->setValue(across->maximum());
  EXPECT_EQ(shown().pixelColor(50, 20), QColor(0, 0, 255));
}

TEST_F(ImageInMemoryTest, AFileNameTheControlsEndOrTheWindowsCloseLetsGoOfIt) {
  QTemporaryDir dir;
  QImage green(48, 48, QImage::Format_RGB32);
  green.fill(Qt::green);
  const QString file = dir.filePath("green.png");
  ASSERT_TRUE(green.save(file));

  window_.setImage(100, halves());
  window_.setProperty(100, Prop::Text, file.toStdString());
  EXPECT_TRUE(window_.image(100).isNull());
  EXPECT_EQ(window_.property(100, Prop::Width).number(), 500);  // the file's 48 pixels
  EXPECT_EQ(shown().pixelColor(10, 10), QColor(0, 255, 0));

  window_.setImage(100, halves());  // and back again
  EXPECT_EQ(window_.property(100, Prop::Width).number(), 2000);
  window_.setImage(100, QImage());
  EXPECT_TRUE(window_.image(100).isNull());
  EXPECT_EQ(window_.property(100, Prop::Width).number(), 0);

  window_.setImage(100, halves());
  window_.destroy(100);
  window_.create(100, ControlKind::Image);
  EXPECT_TRUE(window_.image(100).isNull());

  window_.setImage(100, halves());
  window_.close();
  EXPECT_TRUE(window_.image(100).isNull());
}

TEST_F(ImageInMemoryTest, OnlyImageControlsTakeOne) {
  window_.create(101, ControlKind::Box);
  window_.setImage(101, halves());
  EXPECT_TRUE(window_.image(101).isNull());
}

}  // namespace
