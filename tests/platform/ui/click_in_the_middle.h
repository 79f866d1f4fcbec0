// A left click in the middle of a widget, sent to it as the window system delivers a click: also to
// a window that a dialog blocks, which the test runtime's clicks (by control of a thread's top
// window) do not reach. Test helper of tests/platform/ui.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ui::test {

inline void clickInTheMiddle(QWidget* widget) {
  const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, middle, widget->mapToGlobal(middle), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &click);
  }
}

}  // namespace ui::test
