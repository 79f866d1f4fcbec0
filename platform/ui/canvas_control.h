// Controls the runtime paints itself: strings, images, regions, lines, boxes and groups, drawn
// from their logical properties at paint time. Internal header of platform/ui.
#pragma once

#include <QWidget>

#include "platform/draw/image_cache.h"

namespace ui {
class WindowHost;
}

namespace ui::widgets {

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(WindowHost* host, int number, QWidget* parent);
  int number() const { return number_; }
  // The text it paints (a string's, a group's caption; an image's file name).
  QString text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  WindowHost* host_;
  int number_;
  draw::ImageCache images_;  // the image file decoded once, not on every repaint
};

}  // namespace ui::widgets
