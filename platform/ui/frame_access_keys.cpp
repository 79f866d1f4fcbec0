// The application frame's menu bar yielding an access key to the menu of its active child that
// holds the same letter. Layer: platform/ui.
#include "internal/frame_access_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace ui::widgets {

FrameAccessKeys::FrameAccessKeys(QMenuBar* frameBar, QMdiArea* area) : QObject(frameBar), area_(area) {
  frameBar->installEventFilter(this);
}

QMenuBar* FrameAccessKeys::activeChildsMenuBar() const {
  QMdiSubWindow* sub = area_->activeSubWindow();
  auto* child = sub ? qobject_cast<QMainWindow*>(sub->widget()) : nullptr;
  auto* bar = child ? qobject_cast<QMenuBar*>(child->menuWidget()) : nullptr;
  // A child blocked by its dialog is disabled: its menus take no key, which then stays the frame's.
  return bar && bar->isVisible() && bar->isEnabled() ? bar : nullptr;
}

bool FrameAccessKeys::eventFilter(QObject*, QEvent* event) {
  // The key handed on may come back as the frame's shortcut again; the second time it stays here.
  if (event->type() != QEvent::Shortcut || handingOn_) return false;
  const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
  QMenuBar* bar = activeChildsMenuBar();
  if (!bar || key.count() != 1) return false;
  for (QAction* menu : bar->actions()) {
    if (!menu->isVisible() || QKeySequence::mnemonic(menu->text()) != key) continue;
    // The letter typed with Alt, which the child's menu bar opens the menu of as at its own key,
    // its first item highlighted.
    const Qt::Key letter = key[0].key();
    QKeyEvent press(QEvent::KeyPress, letter, Qt::AltModifier, QKeySequence(letter).toString().toLower());
    handingOn_ = true;
    QCoreApplication::sendEvent(bar, &press);
    handingOn_ = false;
    return true;
  }
  return false;
}

}  // namespace ui::widgets
