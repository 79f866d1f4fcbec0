// Controls the runtime paints itself: strings, images, regions, lines, boxes and groups, drawn
// from their logical properties at paint time; an image with scroll bars shows at its natural
// size and scrolls. Internal header of platform/ui.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "platform/draw/image_cache.h"

class QScrollBar;

namespace ui {
class WindowHost;
struct ControlModel;
}  // namespace ui

namespace ui::widgets {

// Paints a control the runtime draws itself (a string, an image without scroll bars, a region, a
// box, a line or a group) into area (pixels), from its logical properties, with painter as a widget
// begins it: clipped to area. on: the widget it lies on, for its palette and whether its window
// takes input now; picture: what an image shows.
void paintControl(QPainter& painter, const WindowHost& host, const ControlModel& state, const QRectF& area,
                  const QWidget& on, const QImage& picture);

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(WindowHost* host, int number, QWidget* parent);
  int number() const { return number_; }
  // The text it paints (a string's, a group's caption; an image's file name).
  QString text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The picture given in memory, else the decoded image of file; only the file shown now is kept,
  // so a control that shows one page after another holds one image.
  const QImage& imageOf(const QString& file);
  // An image with scroll bars: at its natural size (without a horizontal bar, narrowed to the
  // width when wider), on the control's colour, the bars shown where it does not fit.
  void paintScrolledImage(QPainter& painter, const QImage& image, bool horizontal, bool vertical,
                          long background);

  WindowHost* host_;
  int number_;
  draw::ImageCache images_;           // the image file decoded once, not on every repaint
  QString imageFile_;                 // the file images_ holds
  QScrollBar* horizontal_ = nullptr;  // made when an image first needs it
  QScrollBar* vertical_ = nullptr;
};

}  // namespace ui::widgets
