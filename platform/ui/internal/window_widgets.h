// The Qt widget of a window: a main window whose closing, moving, sizing and activation become
// the window's events, whether it is a window of its own or a child inside the application
// frame. Internal header of platform/ui.
#pragma once

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QSize>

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
  // The size the runtime gave the window, menus and bars included. Its controls are placed by
  // hand, so no layout knows what it needs: the sub-window of an MDI child sizes itself from this.
  QSize sizeHint() const override;
  void setGivenSize(QSize size) { givenSize_ = size; }
  // The size the frame gave a child in it, reported as a change of size.
  void reportSizeTheFrameGave() { reportSized(); }
  // An MDI child's sub-window, maximized or restored, hides itself meanwhile and then gives the
  // keyboard to its first control that takes Tab: the control that had it gets it back.
  void giveKeyboardBack();
  // While the program places, sizes or maximises the window itself, no event reports it back. A
  // top-level window learns the user's changes from the window system (spontaneous events); a child
  // in the frame has none, so every change of its sub-window outside these scopes is the user's
  // (or the frame's: tiling, a maximised child following the frame's size).
  class ProgramPlacing {
   public:
    explicit ProgramPlacing(WindowWidget* widget) : widget_(widget) { ++widget_->placing_; }
    ~ProgramPlacing() { --widget_->placing_; }
    ProgramPlacing(const ProgramPlacing&) = delete;
    ProgramPlacing& operator=(const ProgramPlacing&) = delete;

   private:
    WindowWidget* widget_;
  };
  class ProgramMaximizing {
   public:
    explicit ProgramMaximizing(WindowWidget* widget) : widget_(widget) { ++widget_->maximizing_; }
    ~ProgramMaximizing() { --widget_->maximizing_; }
    ProgramMaximizing(const ProgramMaximizing&) = delete;
    ProgramMaximizing& operator=(const ProgramMaximizing&) = delete;

   private:
    WindowWidget* widget_;
  };

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  // An MDI child's sub-window: its moves and its maximising, which the child itself never sees.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isMdiChild() const;
  void reportMoved();
  void reportSized();
  void reportMaximized();

  WindowHost* host_;
  bool opened_ = false;
  bool activatedOnce_ = false;
  int placing_ = 0;     // ProgramPlacing scopes open now
  int maximizing_ = 0;  // ProgramMaximizing scopes open now
  QSize givenSize_;
  QPointer<QWidget> keyboardBefore_;  // the control with the keyboard as the sub-window began to change
};

}  // namespace ui::widgets
