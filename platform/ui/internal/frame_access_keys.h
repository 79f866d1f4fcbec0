// Access keys shared by the application frame's menus and its active child's: the child's menus
// answer theirs while it is active. Internal header of platform/ui.
#pragma once

#include <QObject>

class QMdiArea;
class QMenuBar;

namespace ui::widgets {

// Watches the frame's menu bar, which owns it. Both menu bars answer their access keys while a
// child with menus is active, and Qt hands a key they share to the frame's: the child's menu of
// that letter opens instead. The frame's menus answer the letters the child's have not, and all of
// theirs while no child with menus is active; the mouse reaches both.
class FrameAccessKeys : public QObject {
 public:
  FrameAccessKeys(QMenuBar* frameBar, QMdiArea* area);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar* activeChildsMenuBar() const;

  QMdiArea* area_;
  bool handingOn_ = false;  // a key is being handed to the child's menu bar
};

}  // namespace ui::widgets
