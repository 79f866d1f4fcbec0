// A window whose client area is a canvas that scrolls: the window as large as its canvas and what
// surrounds it, as far as its room allows (the screen, or an MDI child's frame), scroll bars and the
// mouse wheel reaching the rest. Layer: platform/ui.
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "internal/kept_within.h"
#include "internal/window_host.h"
#include "internal/window_widgets.h"

namespace ui {

QWidget* WindowHost::clientView() const {
  return scroll_ ? scroll_->viewport() : client_;
}

QRect WindowHost::clientInView() const {
  if (!client_) return {};
  QRect shown = client_->rect();
  if (scroll_) shown &= scroll_->viewport()->rect().translated(-client_->pos());
  return shown;
}

QSize WindowHost::roomForWindow() const {
  QWidget* outer = widget_->outer();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(outer); sub && sub->mdiArea())
    return sub->mdiArea()->viewport()->size();
  QScreen* screen = outer->screen() ? outer->screen() : QGuiApplication::primaryScreen();
  if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Less the window manager's border and title, once the window has them.
  return screen->availableGeometry().size() - (outer->frameGeometry().size() - outer->size());
}

void WindowHost::fitScrolledWindow() {
  QWidget* outer = widget_->outer();
  widgets::WindowWidget::ProgramPlacing placing(widget_);
  // What surrounds the canvas: menus, toolbar, status bar, an MDI child's frame and caption.
  const QSize around = outer->size() - scroll_->size();
  const QSize whole = client_->size() + around;
  const QSize room = roomForWindow();
  QSize fitted = whole.boundedTo(room);
  // A scroll bar along one side takes room across the other.
  const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (fitted.height() < whole.height()) fitted.setWidth(std::min(room.width(), fitted.width() + bar));
  if (fitted.width() < whole.width()) fitted.setHeight(std::min(room.height(), fitted.height() + bar));
  // The size it has when shown normal, also when given while it is maximized.
  widget_->setGivenSize(fitted - (outer->size() - widget_->size()));
  if (outer->isMaximized()) return;
  outer->resize(fitted);
  keepInsideFrame();
  if (!qobject_cast<QMdiSubWindow*>(outer)) keepOnScreen();
}

void WindowHost::keepOnScreen() {
  QWidget* outer = widget_->outer();
  QScreen* screen = outer->screen() ? outer->screen() : QGuiApplication::primaryScreen();
  if (!screen || outer->isMaximized()) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = outer->frameGeometry();
  const QPoint at = keptWithin(frame, area);
  if (at != frame.topLeft()) outer->move(outer->pos() + at - frame.topLeft());
}

}  // namespace ui
