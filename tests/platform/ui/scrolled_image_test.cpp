// Images with scroll bars (a page shown at its natural size, scrolled where it does not fit), a
// window's least size, and the print dialog answered by a script and shown for real; images given
// their picture in memory rather than as a file (the natural size it gives, what is painted and
// scrolled, and what replaces or ends it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>

#include "internal/window_host.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Prop;
using ui::test::TestRuntime;

// A window in thousandths of an inch, so that 1000 units are 96 pixels.
ui::WindowSpec thousWindow() {
  ui::WindowSpec spec;
  spec.caption = "Scrolled";
  spec.unit = ui::Unit::Thous;
  spec.x = 0;
  spec.y = 0;
  spec.width = 4000;
  spec.height = 3000;
  spec.resizable = true;
  return spec;
}

// 400 by 300 pixels: the top-left 100 by 100 red, the bottom-right 100 by 100 blue, the rest green.
QString writeQuarters(const QTemporaryDir& dir) {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::green);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      image.setPixel(x, y, qRgb(255, 0, 0));
      image.setPixel(300 + x, 200 + y, qRgb(0, 0, 255));
    }
  QString file = dir.filePath("quarters.png");
  image.save(file);
  return file;
}

// Makes image control 100 of the open window, width by height units, with the bars asked for, and
// shows the file in it; answers its widget.
QWidget* makeScrolledImage(ui::Window& window, const QString& file, int width, int height, bool horizontal,
                           bool vertical) {
  window.create(100, ControlKind::Image);
  window.setProperty(100, Prop::Width, width);
  window.setProperty(100, Prop::Height, height);
  window.setProperty(100, Prop::Color, 0xFFFFFF);
  window.setProperty(100, Prop::HScroll, horizontal ? 1 : 0);
  window.setProperty(100, Prop::VScroll, vertical ? 1 : 0);
  window.setProperty(100, Prop::Text, file.toStdString());
  return window.host()->controlWidget(100);
}

QScrollBar* barOf(QWidget* widget, Qt::Orientation orientation) {
  for (auto* bar : widget->findChildren<QScrollBar*>())
    if (bar->orientation() == orientation && bar->isVisibleTo(widget)) return bar;
  return nullptr;
}

TEST(ScrolledImage, ShowsAtNaturalSizeAndScrollsWhereItDoesNotFit) {
  TestRuntime rt;
  QTemporaryDir dir;
  const QString file = writeQuarters(dir);
  ui::Window window(thousWindow());
  window.open();
  // 240 by 192 pixels: smaller than the image.
  QWidget* widget = makeScrolledImage(window, file, 2500, 2000, true, true);
  QImage shown = widget->grab().toImage();
  EXPECT_EQ(shown.pixelColor(50, 50), QColor(255, 0, 0));  // natural size: not scaled down
  EXPECT_EQ(shown.pixelColor(150, 150), QColor(0, 255, 0));
  QScrollBar* across = barOf(widget, Qt::Horizontal);
  QScrollBar* down = barOf(widget, Qt::Vertical);
  ASSERT_NE(across, nullptr);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(across->maximum(), 400 - (240 - down->width()));
  EXPECT_EQ(down->maximum(), 300 - (192 - across->height()));

  // Scrolled to the far corner, the blue quarter shows at the view's bottom right.
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  shown = widget->grab().toImage();
  EXPECT_EQ(shown.pixelColor(240 - down->width() - 10, 192 - across->height() - 10), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(0, 255, 0));
}

TEST(ScrolledImage, WithoutAHorizontalBarAWideImageIsNarrowedToTheWidth) {
  TestRuntime rt;
  QTemporaryDir dir;
  const QString file = writeQuarters(dir);
  ui::Window window(thousWindow());
  window.open();
  QWidget* widget = makeScrolledImage(window, file, 2500, 3000, false, true);  // 240 by 288 pixels
  const QImage shown = widget->grab().toImage();
  // 400 by 300 narrowed to 240 by 180: it fits the height, so no bar at all; the blue corner
  // reaches the right edge.
  EXPECT_EQ(barOf(widget, Qt::Horizontal), nullptr);
  EXPECT_EQ(barOf(widget, Qt::Vertical), nullptr);
  EXPECT_EQ(shown.pixelColor(235, 175), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(30, 30), QColor(255, 0, 0));

  // A smaller control needs the vertical bar, which narrows the image further.
  window.setProperty(100, Prop::Height, 1000);  // 96 pixels
  QImage scrolled = widget->grab().toImage();
  QScrollBar* down = barOf(widget, Qt::Vertical);
  ASSERT_NE(down, nullptr);
  const int viewWidth = 240 - down->width();
  EXPECT_EQ(down->maximum(), 300 * viewWidth / 400 - 96);
  EXPECT_EQ(scrolled.pixelColor(viewWidth - 3, 5), QColor(0, 255, 0));
}

TEST(Windows, LeastSizeKeepsTheClientAreaFromShrinkingBelowIt) {
  TestRuntime rt;
  ui::Window window(thousWindow());
  window.open();
  window.setProperty(0, Prop::MinWidth, 3000);
  window.setProperty(0, Prop::MinHeight, 2000);
  EXPECT_EQ(window.host()->client()->minimumSize(), QSize(288, 192));
}

TEST(PrintDialog, AnsweredFromTheScriptWithThePageCountRecorded) {
  TestRuntime rt;
  rt.answerPrint(ui::PrintChoice{"", "/tmp/out.pdf", 1, 2, 3});
  rt.answerPrint(std::nullopt);
  ui::PrintChoice choice;
  EXPECT_TRUE(ui::printDialog("Print", choice, 7));
  EXPECT_EQ(choice, (ui::PrintChoice{"", "/tmp/out.pdf", 1, 2, 3}));
  EXPECT_FALSE(ui::printDialog("Print", choice, 7));
  EXPECT_EQ(choice.pdfFile, "/tmp/out.pdf");  // a cancel keeps the choice
  ASSERT_EQ(rt.dialogs().size(), 2u);
  EXPECT_EQ(rt.dialogs()[0].kind, "print");
  EXPECT_EQ(rt.dialogs()[0].detail, "7");
}

TEST(PrintDialog, RealDialogOffersAPdfFileAndAnswersIt) {
  TestRuntime rt;
  rt.showRealDialogs();
  ui::PrintChoice choice;
  choice.pdfFile = "/tmp/report.pdf";
  bool confirmed = false;
  rt.start([&] { confirmed = ui::printDialog("Print the report", choice, 3); });
  QPrintDialog* dialog = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<QPrintDialog*>(widget); found && found->isVisible()) dialog = found;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Print the report");
  EXPECT_EQ(dialog->printer()->outputFileName(), "/tmp/report.pdf");
  dialog->accept();
  rt.runUntilIdle();
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(choice.pdfFile, "/tmp/report.pdf");
  EXPECT_EQ(choice.printer, "");
  EXPECT_EQ(choice.fromPage, 0);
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
  ui::Window window_{thousWindow()};  // 4000 by 3000 units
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
