// Painting the controls the runtime draws itself, each kind from its logical properties: the
// one place where strings, images, regions, boxes, lines and groups are drawn on a window.
// Layer: platform/ui.
#include "platform/ui/canvas_control.h"

#include <QImage>
#include <QPainter>

#include "platform/ui/qt_values.h"
#include "platform/ui/window_host.h"

namespace ui::widgets {

CanvasWidget::CanvasWidget(WindowHost* host, int number, QWidget* parent)
    : QWidget(parent), host_(host), number_(number) {
  setAttribute(Qt::WA_NoSystemBackground);
}

namespace {

int alignmentOf(const WindowModel& model, int number) {
  if (model.property(number, Prop::Right, 0).number()) return Qt::AlignRight;
  if (model.property(number, Prop::Center, 0).number()) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

void paintBackground(QPainter& painter, const WindowModel& model, int number, QRect area) {
  long color = model.property(number, Prop::Color, 0).number();
  if (color != -1 && !model.property(number, Prop::Trn, 0).number()) painter.fillRect(area, toQColor(color));
}

}  // namespace

void CanvasWidget::paintEvent(QPaintEvent*) {
  const ControlModel* state = host_->model().state(number_);
  if (!state) return;
  QPainter painter(this);
  painter.setFont(host_->controlFont(number_));
  const WindowModel& model = host_->model();
  long fontColor = model.textColor(number_);
  QColor textColor = fontColor == -1 ? QColor(Qt::black) : toQColor(fontColor);
  QRect area = rect();
  QString text = toQt(model.property(number_, Prop::Text, 0).text());
  switch (state->kind) {
    case ControlKind::String:
    case ControlKind::SString:
      paintBackground(painter, model, number_, area);
      painter.setPen(textColor);
      painter.drawText(area, alignmentOf(model, number_) | Qt::AlignTop | Qt::TextSingleLine, text);
      break;
    case ControlKind::Image: {
      if (text.isEmpty()) break;
      QImage image(text);
      if (!image.isNull()) painter.drawImage(area, image);
      break;
    }
    case ControlKind::Region:
    case ControlKind::Box: {
      long border = model.property(number_, Prop::Color, 0).number();
      long fill = model.property(number_, Prop::Fill, 0).number();
      bool round = state->kind == ControlKind::Box && model.property(number_, Prop::Round, 0).number();
      painter.setRenderHint(QPainter::Antialiasing, round);
      painter.setPen(border == -1 ? QPen(Qt::NoPen) : QPen(toQColor(border)));
      painter.setBrush(fill == -1 ? QBrush(Qt::NoBrush) : QBrush(toQColor(fill)));
      QRect box = area.adjusted(0, 0, -1, -1);
      if (round)
        painter.drawRoundedRect(box, 6, 6);
      else
        painter.drawRect(box);
      break;
    }
    case ControlKind::Line: {
      long color = model.property(number_, Prop::Color, 0).number();
      painter.setPen(color == -1 ? QColor(Qt::black) : toQColor(color));
      long width = model.property(number_, Prop::Width, 0).number();
      long height = model.property(number_, Prop::Height, 0).number();
      // A line runs from (x, y) to (x + width, y + height); either may be negative.
      QPoint from(width < 0 ? area.right() : 0, height < 0 ? area.bottom() : 0);
      QPoint to(width < 0 ? 0 : area.right(), height < 0 ? 0 : area.bottom());
      painter.drawLine(from, to);
      break;
    }
    case ControlKind::Group: {
      paintBackground(painter, model, number_, area);
      if (!model.property(number_, Prop::Boxed, 0).number()) break;
      QFontMetrics metrics(painter.font());
      int top = metrics.height() / 2;
      painter.setPen(QColor(Qt::gray));
      painter.drawRect(area.adjusted(0, top, -1, -1));
      if (!text.isEmpty()) {
        QRect label(6, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        painter.fillRect(label, palette().window());
        painter.setPen(textColor);
        painter.drawText(label, Qt::AlignCenter, text);
      }
      break;
    }
    case ControlKind::Check: {
      paintBackground(painter, model, number_, area);
      int side = 13;
      QRect box(1, (area.height() - side) / 2, side - 1, side - 1);
      painter.setPen(QColor(Qt::darkGray));
      painter.setBrush(Qt::white);
      painter.drawRect(box);
      if (model.property(number_, Prop::Checked, 0).number()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(box.left() + 3, box.center().y(), box.center().x() - 1, box.bottom() - 3);
        painter.drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 2, box.top() + 3);
      }
      painter.setPen(textColor);
      painter.drawText(area.adjusted(side + 4, 0, 0, 0), alignmentOf(model, number_) | Qt::AlignVCenter,
                       text);
      break;
    }
    default:
      break;
  }
}

}  // namespace ui::widgets
