// Counts the paint events the application delivers, to show what a step of the designer repaints
// and to wait until a shown window has painted.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace designer {

class PaintCounter : public QObject {
 public:
  PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  long paints = 0;
};

}  // namespace designer
