// Controls the runtime paints itself: strings, images, regions, lines, boxes and groups, drawn
// from their logical properties at paint time. Internal header of platform/ui.
#pragma once

#include <QWidget>

namespace ui {
class WindowHost;
}

namespace ui::widgets {

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(WindowHost* host, int number, QWidget* parent);
  int number() const { return number_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  WindowHost* host_;
  int number_;
};

}  // namespace ui::widgets
