// The client area of a window that draws its controls as items of one view (WindowSpec::itemView):
// it paints the items in the exposed area in their stacking order, finds the item under a point,
// and shows the cursor and tip of the item under the mouse. Internal header of platform/ui; the
// items themselves (which controls, where) are the WindowHost's (control_items.cpp).
#pragma once

#include <QPointF>
#include <QRect>
#include <QWidget>
#include <vector>

#include "platform/draw/image_cache.h"

class QPainter;

namespace ui {
class WindowHost;
struct ControlModel;
}  // namespace ui

namespace ui::widgets {

class ItemView : public QWidget {
 public:
  explicit ItemView(WindowHost* host);

  // The item a mouse event at point (pixels of the view) concerns: the topmost shown item there,
  // or 0 (the window) where there is none, or where the topmost one takes no input of its own (a
  // disabled check box or text control, whose input goes to the window as a disabled widget's does).
  int controlAt(QPointF point) const;
  // The shown item whose rectangle holds point, topmost first; 0 none.
  int itemAt(QPointF point) const;

  // Area painted again where it is in view. Many areas in one go (a design refreshed) become one
  // repaint of the view.
  void repaintLater(const QRect& area);
  // An item moved, shown or hidden: where it was drawn and where it is now painted again once the
  // event loop runs, however often it moved meanwhile.
  void repaintWhenMoved(int item);
  // The item under the mouse, its cursor and tip, found again once the event loop runs: items came,
  // went or moved under a mouse that stayed where it was.
  void lookUnderMouseLater();
  // The item the mouse is over now; 0 none.
  int hovered() const { return hovered_; }
  // The cursor of the item under the mouse shown, after a write of its Cursor.
  void showCursorOf(int item);
  // The mouse moved to point with no button held: the item under it is the hovered one, answered.
  int hover(QPointF point);
  // The mouse left the view.
  void leave();

  // For the test runtime: input given "at a control" goes to that item, as input sent to a widget
  // goes to that widget, whatever lies over it; 0 ends it.
  void aimAt(int item) { aimed_ = item; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // An item drawn in area, as its widget would draw itself.
  void paintItem(QPainter& painter, const ControlModel& state, const QRect& area);
  void paintCheck(QPainter& painter, const ControlModel& state, const QRect& area);
  void setHovered(int item);

  WindowHost* host_;
  draw::ImageCache images_;  // the image files the items show, decoded once for all of them
  int hovered_ = 0;
  int aimed_ = 0;
  int repaintsWaiting_ = 0;  // areas marked since the last paint
  std::vector<int> moved_;   // items moved since their places were last marked
  bool movedPending_ = false;
  bool lookPending_ = false;
};

}  // namespace ui::widgets
