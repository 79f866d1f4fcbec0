// Painting the controls the runtime draws itself, each kind from its logical properties: strings,
// images, regions, boxes, lines and groups, by the control painter the printed page uses too, so a
// design on the designer's canvas looks as it prints. Layer: platform/ui.
#include "platform/ui/canvas_control.h"

#include <QPainter>

#include "platform/draw/control_painter.h"
#include "platform/ui/qt_values.h"
#include "platform/ui/window_host.h"

namespace ui::widgets {

CanvasWidget::CanvasWidget(WindowHost* host, int number, QWidget* parent)
    : QWidget(parent), host_(host), number_(number) {
  setAttribute(Qt::WA_NoSystemBackground);
}

QString CanvasWidget::text() const {
  return toQt(host_->model().property(number_, Prop::Text, 0).text());
}

namespace {

draw::Align alignmentOf(const WindowModel& model, int number) {
  if (model.property(number, Prop::Right, 0).number()) return draw::Align::Right;
  if (model.property(number, Prop::Center, 0).number()) return draw::Align::Center;
  return draw::Align::Left;
}

}  // namespace

void CanvasWidget::paintEvent(QPaintEvent*) {
  const ControlModel* state = host_->model().state(number_);
  if (!state) return;
  const WindowModel& model = host_->model();
  auto number = [&](Prop prop) { return model.property(number_, prop, 0).number(); };
  QPainter painter(this);
  // Smoothed like the printed page's images, so slanted lines and round corners look the same.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(host_->controlFont(number_));
  draw::ControlPainter controls(painter, screenDpi);
  const QRectF area = rect();
  // A control's colour is its background on a window, unless it is transparent.
  const long background = number(Prop::Trn) ? -1 : number(Prop::Color);
  const QString text = this->text();
  switch (state->kind) {
    case ControlKind::String:
    case ControlKind::SString:
      controls.text(area, text, model.textColor(number_), background, alignmentOf(model, number_));
      break;
    case ControlKind::Image:
      controls.image(area, images_.image(text));
      break;
    case ControlKind::Region:
    case ControlKind::Box:
      controls.box(area, number(Prop::Color), number(Prop::Fill),
                   state->kind == ControlKind::Box && number(Prop::Round));
      break;
    case ControlKind::Line: {
      // The widget spans the line from (x, y) to (x + width, y + height), either negative; its
      // ends are the centres of the corner pixels.
      const bool leftward = number(Prop::Width) < 0, upward = number(Prop::Height) < 0;
      const double left = 0.5, top = 0.5, right = area.width() - 0.5, bottom = area.height() - 0.5;
      controls.line(QPointF(leftward ? right : left, upward ? bottom : top),
                    QPointF(leftward ? left : right, upward ? top : bottom), number(Prop::Color));
      break;
    }
    case ControlKind::Group: {
      draw::GroupLook look;
      look.boxed = number(Prop::Boxed);
      look.caption = look.boxed ? text : QString();  // an unboxed group is only an area
      look.captionColor = model.textColor(number_);
      look.fill = background;
      look.captionFill = background >= 0 ? background : fromQColor(palette().color(QPalette::Window));
      controls.group(area, look);
      break;
    }
    default:
      break;
  }
}

}  // namespace ui::widgets
