// The list control as the view shows it: one page of rows in the columns of its format, a
// highlight the program sets, and a scroll bar whose thumb the program places. What the user does
// becomes events: a click NewSelection, keys, the wheel and the bar the scroll events, a typed
// character AlertKey. Internal header of platform/ui.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "internal/list_format.h"

class QScrollBar;

namespace ui {
class WindowHost;
struct ControlModel;
}  // namespace ui

namespace ui::widgets {

class ListRowsModel;
class ListView;

class ListWidget : public QWidget {
 public:
  ListWidget(WindowHost& host, int number, QWidget* parent);
  int number() const { return number_; }
  // Shows the model's format, rows, highlight and scroll bar as they are now.
  void showContent(const ControlModel& state);
  // The rows that fit in its height.
  int itemCount() const;
  // The bar a user drags (tests drive it as a user would).
  QScrollBar* scrollBar() const { return bar_; }
  // The rectangle of a row (1-based) in this widget's coordinates; empty when there is none.
  QRect rowRect(int row) const;
  // The rectangle of a row's cell (row and column 1-based), the same way.
  QRect cellRect(int row, int column) const;
  // What it shows: each row's cells as shown, and the highlighted row (1-based, 0 none).
  std::vector<QStringList> shownRows() const;
  int shownHighlight() const;
  // Where a press on a row lands (the rows' viewport).
  QWidget* rowsArea() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void layOut();
  void showHighlight();
  void scrollAction(int action);
  void queue(int event, int keyCode = 0, char keyChar = 0);

  WindowHost& host_;
  int number_;
  ListView* view_;
  ListRowsModel* rows_;
  QScrollBar* bar_;
  friend class ListView;
};

}  // namespace ui::widgets
