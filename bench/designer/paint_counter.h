// Counts the paint events the application delivers, to show what a step of the designer repaints
// and to wait until a shown window has painted, and keeps the moment the last of them was done.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

namespace designer {

class PaintCounter : public QObject {
 public:
  PaintCounter() {
    clock_.start();
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    // Painted here rather than after the filter, so that the moment it is done is known.
    watched->event(event);
    paintedAt = now();
    return true;
  }
  // Nanoseconds on the counter's clock.
  qint64 now() const { return clock_.nsecsElapsed(); }

  long paints = 0;
  qint64 paintedAt = 0;

 private:
  QElapsedTimer clock_;
};

}  // namespace designer
