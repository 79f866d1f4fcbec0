// The Qt widget of a window: a main window whose closing, moving, sizing and activation become
// the window's events. Internal header of platform/ui.
#pragma once

#include <QEvent>
#include <QMainWindow>

namespace ui {
class WindowHost;
}  // namespace ui

namespace ui::widgets {

class WindowWidget : public QMainWindow {
 public:
  explicit WindowWidget(WindowHost* host);
  void setOpened(bool opened) { opened_ = opened; }
  // The widget outside: the MDI sub-window holding it, or itself.
  QWidget* outer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  WindowHost* host_;
  bool opened_ = false;
  bool activatedOnce_ = false;
};

}  // namespace ui::widgets
