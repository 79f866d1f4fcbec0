// The list control: the page of rows the program gave, each cell through its column's picture,
// with icons, colours and the program's highlight; a scroll bar the program shows and places. The
// user's clicks, keys, wheel and bar become events; the list never moves its highlight or its
// rows itself (the program reads the next rows and highlights one). Layer: platform/ui.
#include "internal/list_control.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <map>

#include "internal/qt_values.h"
#include "internal/window_host.h"
#include "platform/picture/picture_format.h"
#include "platform/ui/events.h"

namespace ui::widgets {

namespace {

Qt::Alignment alignmentOf(Justify justify) {
  switch (justify) {
    case Justify::Right:
    case Justify::Decimal:
      return Qt::AlignRight;
    case Justify::Center:
      return Qt::AlignHCenter;
    case Justify::Left:
      break;
  }
  return Qt::AlignLeft;
}

// An icon list's file name: a leading "~" (an icon kept with the program) is not part of it.
QString iconFile(const std::string& name) {
  return toQt(name.empty() || name[0] != '~' ? name : name.substr(1));
}

}  // namespace

// The page of rows as Qt's item model, read from the window model each time it is reset.
class ListRowsModel : public QAbstractTableModel {
 public:
  ListRowsModel(WindowHost& host, int number, QObject* parent)
      : QAbstractTableModel(parent), host_(host), number_(number) {}

  // The columns of the format (or one per cell without one): anew only when they changed, so a
  // column the user widened keeps its width while the rows come and go. True when they changed.
  bool showColumns(const ControlModel& state) {
    std::optional<std::vector<ListColumn>> parsed =
        parseListFormat(host_.model().controlProperty(state, Prop::Format).text());
    std::vector<ListColumn> columns = parsed ? *parsed : std::vector<ListColumn>{};
    if (columns.empty()) {
      // Without a format (or with one that does not read) each cell shows plainly in a column.
      std::size_t widest = 1;
      for (const ListRow& row : state.rows)
        widest = std::max(widest, row.size());
      columns.assign(widest, ListColumn{});
    }
    if (columns == columns_) return false;
    beginResetModel();
    columns_ = std::move(columns);
    shownRows_ = int(rows().size());
    icons_.clear();
    endResetModel();
    return true;
  }
  // The rows as the model holds them now.
  void showRows() {
    const int now = int(rows().size());
    if (now > shownRows_) {
      beginInsertRows({}, shownRows_, now - 1);
      shownRows_ = now;
      endInsertRows();
    } else if (now < shownRows_) {
      beginRemoveRows({}, now, shownRows_ - 1);
      shownRows_ = now;
      endRemoveRows();
    }
    icons_.clear();
    if (now > 0) emit dataChanged(index(0, 0), index(now - 1, int(columns_.size()) - 1));
  }
  const std::vector<ListColumn>& columns() const { return columns_; }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : shownRows_; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : int(columns_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const ListCell* cell = cellAt(index);
    const ListColumn& column = columns_[std::size_t(index.column())];
    switch (role) {
      case Qt::DisplayRole: {
        if (!cell) return QString();
        picture::FieldValue value = picture::FieldValue::fromText(toQt(cell->text));
        return column.picture.empty() ? value.toText() : picture::formatPicture(toQt(column.picture), value);
      }
      case Qt::DecorationRole:
        if (cell && column.icon && cell->icon > 0) return icon(cell->icon);
        return {};
      case Qt::ForegroundRole:
        if (cell && cell->color != -1) return QBrush(toQColor(cell->color));
        return {};
      case Qt::BackgroundRole:
        if (cell && cell->background != -1) return QBrush(toQColor(cell->background));
        return {};
      case Qt::TextAlignmentRole:
        return int(alignmentOf(column.justify) | Qt::AlignVCenter);
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size())) return {};
    const ListColumn& column = columns_[std::size_t(section)];
    if (role == Qt::DisplayRole) return toQt(column.header);
    if (role == Qt::TextAlignmentRole) return int(alignmentOf(column.headerJustify) | Qt::AlignVCenter);
    return {};
  }

 private:
  const std::vector<ListRow>& rows() const { return host_.model().rows(number_); }
  const ListCell* cellAt(const QModelIndex& index) const {
    const std::vector<ListRow>& all = rows();
    if (index.row() < 0 || std::size_t(index.row()) >= all.size()) return nullptr;
    const ListRow& row = all[std::size_t(index.row())];
    return std::size_t(index.column()) < row.size() ? &row[std::size_t(index.column())] : nullptr;
  }
  QIcon icon(int number) const {
    auto known = icons_.find(number);
    if (known == icons_.end())
      known = icons_
                  .emplace(number,
                           QIcon(iconFile(host_.model().property(number_, Prop::IconList, number).text())))
                  .first;
    return known->second;
  }

  WindowHost& host_;
  int number_;
  std::vector<ListColumn> columns_;
  int shownRows_ = 0;  // the rows Qt's view was told of
  mutable std::map<int, QIcon> icons_;
};

// Draws a cell: its background, its icon, its text justified and indented as its column says,
// and the column's line at the right.
class ListCellDelegate : public QStyledItemDelegate {
 public:
  ListCellDelegate(WindowHost& host, ListRowsModel& rows, QObject* parent)
      : QStyledItemDelegate(parent), host_(host), rows_(rows) {}

  int lineHeight(const QWidget* view) const { return view->fontMetrics().height() + 2; }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), lineHeight(option.widget));
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override {
    QStyleOptionViewItem option = given;
    initStyleOption(&option, index);
    const ListColumn& column = rows_.columns()[std::size_t(index.column())];
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant background = index.data(Qt::BackgroundRole);
    if (selected)
      painter->fillRect(option.rect, option.palette.highlight());
    else if (background.isValid())
      painter->fillRect(option.rect, background.value<QBrush>());
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor textColor = selected               ? option.palette.highlightedText().color()
                             : foreground.isValid() ? foreground.value<QBrush>().color()
                                                    : option.palette.text().color();
    QRect area = option.rect.adjusted(2, 0, -2, 0);
    const int indent = int(std::lround(host_.pixelsX(column.indent)));
    if (column.icon) {
      const int side = std::max(1, option.rect.height() - 2);
      const QVariant icon = index.data(Qt::DecorationRole);
      if (icon.isValid()) icon.value<QIcon>().paint(painter, QRect(area.left(), area.top() + 1, side, side));
      area.setLeft(area.left() + side + 2);
    }
    const Qt::Alignment alignment = alignmentOf(column.justify);
    if (alignment & Qt::AlignRight)
      area.setRight(area.right() - indent);
    else if (alignment & Qt::AlignLeft)
      area.setLeft(area.left() + indent);
    painter->save();
    painter->setPen(textColor);
    painter->setFont(option.font);
    painter->drawText(area, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), option.text);
    if (column.rightLine) {
      painter->setPen(option.palette.color(QPalette::Mid));
      painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    }
    painter->restore();
  }

 private:
  WindowHost& host_;
  ListRowsModel& rows_;
};

// The rows' view: input becomes the list's events instead of moving Qt's own selection.
class ListView : public QTreeView {
 public:
  explicit ListView(ListWidget& list) : QTreeView(&list), list_(list) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAutoScroll(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
      case Qt::Key_Up:
        return list_.queue(Event::ScrollUp);
      case Qt::Key_Down:
        return list_.queue(Event::ScrollDown);
      case Qt::Key_PageUp:  // with Ctrl: to the first row
        return list_.queue(ctrl ? Event::ScrollTop : Event::PageUp);
      case Qt::Key_PageDown:  // with Ctrl: to the last row
        return list_.queue(ctrl ? Event::ScrollBottom : Event::PageDown);
      case Qt::Key_Home:
        return list_.queue(Event::ScrollTop);
      case Qt::Key_End:
        return list_.queue(Event::ScrollBottom);
      default:
        break;
    }
    const QString text = event->text();
    if (plain && !text.isEmpty() && text[0].isPrint()) {
      // A typed character goes to the procedure (the letter locator); the list itself does not search.
      const std::string typed = fromQt(text.left(1));
      return list_.queue(Event::AlertKey, keyCodeOf(event->key(), event->modifiers()), typed[0]);
    }
    QTreeView::keyPressEvent(event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    setFocus(Qt::MouseFocusReason);
    const QModelIndex at = indexAt(event->position().toPoint());
    const int code = mouseCodeOf(event->button(), false, event->modifiers());
    if (!code) return;
    if (!at.isValid()) {
      // Below the rows, or in an empty list, only the right button counts: it asks for the
      // procedure's menu and leaves the highlight where it is.
      if (event->button() == Qt::RightButton) list_.queue(Event::NewSelection, code);
      return;
    }
    list_.host_.model().takeInput(list_.number_, Prop::Selected, Value(at.row() + 1));
    list_.showContent(*list_.host_.model().state(list_.number_));
    list_.host_.queueTakenInput(Event::NewSelection, list_.number_, {Prop::Selected}, code);
  }
  void focusInEvent(QFocusEvent* event) override {
    QTreeView::focusInEvent(event);
    // Qt makes the first row the current one on focus: the highlight stays the program's.
    list_.showHighlight();
  }
  // A double click is the procedure's when alerted; the press before it chose the row already.
  void mouseDoubleClickEvent(QMouseEvent*) override {}
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}

  void wheelEvent(QWheelEvent* event) override {
    const int steps = event->angleDelta().y() / 120;
    for (int i = 0; i < std::abs(steps); ++i)
      list_.queue(steps > 0 ? Event::ScrollUp : Event::ScrollDown);
  }

 private:
  ListWidget& list_;
};

ListWidget::ListWidget(WindowHost& host, int number, QWidget* parent)
    : QWidget(parent), host_(host), number_(number) {
  view_ = new ListView(*this);
  rows_ = new ListRowsModel(host, number, this);
  view_->setModel(rows_);
  view_->setItemDelegate(new ListCellDelegate(host, *rows_, view_));
  bar_ = new QScrollBar(Qt::Vertical, this);
  bar_->setRange(0, 100);
  bar_->setPageStep(10);
  bar_->hide();
  setFocusProxy(view_);
  QObject::connect(bar_, &QScrollBar::actionTriggered, this, [this](int action) { scrollAction(action); });
  QObject::connect(bar_, &QScrollBar::sliderReleased, this, [this] {
    // The thumb where the user let it go; the procedure reads it and places the thumb itself.
    host_.model().takeInput(number_, Prop::VScrollPos, Value(bar_->sliderPosition()));
    queue(Event::ScrollDrag);
  });
}

void ListWidget::scrollAction(int action) {
  int event = 0;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      event = Event::ScrollUp;
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      event = Event::ScrollDown;
      break;
    case QAbstractSlider::SliderPageStepSub:
      event = Event::PageUp;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      event = Event::PageDown;
      break;
    case QAbstractSlider::SliderToMinimum:
      event = Event::ScrollTop;
      break;
    case QAbstractSlider::SliderToMaximum:
      event = Event::ScrollBottom;
      break;
    default:
      return;  // a drag ends in ScrollDrag when the thumb is let go
  }
  // The bar does not move by itself: the procedure scrolls and places the thumb.
  bar_->setSliderPosition(int(host_.model().property(number_, Prop::VScrollPos, 0).number()));
  queue(event);
}

void ListWidget::queue(int event, int keyCode, char keyChar) {
  host_.queueInput(event, number_, keyCode, keyChar);
}

void ListWidget::showContent(const ControlModel& state) {
  const WindowModel& model = host_.model();
  if (rows_->showColumns(state)) {
    const std::vector<ListColumn>& columns = rows_->columns();
    bool headed = false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const ListColumn& column = columns[i];
      headed = headed || !column.header.empty();
      QHeaderView* header = view_->header();
      header->setSectionResizeMode(int(i), column.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
      if (column.width > 0) header->resizeSection(int(i), int(std::lround(host_.pixelsX(column.width))));
    }
    view_->setHeaderHidden(!headed);
  } else {
    rows_->showRows();
  }
  showHighlight();
  const bool barShown = model.controlProperty(state, Prop::VScroll).number();
  if (barShown != bar_->isVisibleTo(this)) {
    bar_->setVisible(barShown);
    layOut();
  }
  if (!bar_->isSliderDown())
    bar_->setSliderPosition(
        int(std::clamp(model.controlProperty(state, Prop::VScrollPos).number(), 0L, 100L)));
}

void ListWidget::showHighlight() {
  const long selected = host_.model().property(number_, Prop::Selected, 0).number();
  if (selected >= 1 && selected <= rows_->rowCount({}))
    view_->selectionModel()->setCurrentIndex(rows_->index(int(selected - 1), 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else
    view_->selectionModel()->clear();  // no highlight, and no row marked as the current one
}

int ListWidget::itemCount() const {
  auto* delegate = static_cast<ListCellDelegate*>(view_->itemDelegate());
  const int header = view_->isHeaderHidden() ? 0 : view_->header()->sizeHint().height();
  const int room = height() - 2 * view_->frameWidth() - header;
  return std::max(0, room / std::max(1, delegate->lineHeight(view_)));
}

QRect ListWidget::rowRect(int row) const {
  if (row < 1 || row > rows_->rowCount({})) return {};
  const QRect cell = view_->visualRect(rows_->index(row - 1, 0));
  const QPoint origin = view_->viewport()->mapTo(this, QPoint(0, cell.top()));
  return QRect(origin.x(), origin.y(), view_->viewport()->width(), cell.height());
}

QRect ListWidget::cellRect(int row, int column) const {
  if (row < 1 || row > rows_->rowCount({}) || column < 1 || column > rows_->columnCount({})) return {};
  const QRect cell = view_->visualRect(rows_->index(row - 1, column - 1));
  if (cell.isEmpty()) return {};
  const QRect shown = cell.intersected(view_->viewport()->rect());
  return QRect(view_->viewport()->mapTo(this, shown.topLeft()), shown.size());
}

std::vector<QStringList> ListWidget::shownRows() const {
  std::vector<QStringList> shown;
  for (int row = 0; row < rows_->rowCount({}); ++row) {
    QStringList cells;
    for (int column = 0; column < rows_->columnCount({}); ++column)
      cells << rows_->data(rows_->index(row, column), Qt::DisplayRole).toString();
    shown.push_back(cells);
  }
  return shown;
}

int ListWidget::shownHighlight() const {
  const QModelIndexList selected = view_->selectionModel()->selectedRows();
  return selected.isEmpty() ? 0 : selected.front().row() + 1;
}

QWidget* ListWidget::rowsArea() const {
  return view_->viewport();
}

void ListWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) view_->doItemsLayout();  // rows as high as the new font
}

void ListWidget::resizeEvent(QResizeEvent*) {
  layOut();
}

void ListWidget::layOut() {
  const int bar = bar_->isVisibleTo(this) ? bar_->sizeHint().width() : 0;
  view_->setGeometry(0, 0, std::max(0, width() - bar), height());
  bar_->setGeometry(width() - bar, 0, bar, height());
}

}  // namespace ui::widgets
