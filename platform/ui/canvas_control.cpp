// Painting the controls the runtime draws itself, each kind from its logical properties: strings,
// images, regions, boxes, lines and groups, by the control painter the printed page uses too, so a
// design on the designer's canvas looks as it prints. Layer: platform/ui.
#include "internal/canvas_control.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "internal/disabled_picture.h"
#include "internal/qt_values.h"
#include "internal/window_host.h"
#include "platform/draw/control_painter.h"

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

bool answersClicks(const ControlModel& state) {
  return std::any_of(state.alerts.begin(), state.alerts.end(), [](int key) {
    const int button = key & 0xFF;  // without Shift and Ctrl
    return button == Key::LeftButton || button == Key::RightButton || button == Key::LeftDoubleClick ||
           button == Key::RightDoubleClick;
  });
}

// What an image shows on widget on: its picture, greyed while the image is disabled, itself or by a
// group it lies in; an image the user clicks is a button to them: it greys while a dialog blocks its
// window too.
QImage shownPicture(const WindowModel& model, const ControlModel& state, const QWidget& on,
                    const QImage& picture) {
  const bool greyed = model.isDisabled(state) || (!on.isEnabled() && answersClicks(state));
  return greyed ? disabledPicture(picture, on.palette()) : picture;
}

}  // namespace

void paintControl(QPainter& painter, const WindowHost& host, const ControlModel& state, const QRectF& area,
                  const QWidget& on, const QImage& picture) {
  const WindowModel& model = host.model();
  const int control = state.number;
  auto number = [&](Prop prop) { return model.controlProperty(state, prop).number(); };
  // Smoothed like the printed page's images, so slanted lines and round corners look the same.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(host.controlFont(control));
  draw::ControlPainter controls(painter, screenDpi);
  // A control's colour is its background on a window, unless it is transparent.
  const long background = number(Prop::Trn) ? -1 : number(Prop::Color);
  const QString text = toQt(model.controlProperty(state, Prop::Text).text());
  const QPalette& palette = on.palette();
  // Disabled, itself or by a group it lies in, its text is drawn as the style draws disabled text.
  const long textColor = model.isDisabled(state)
                             ? fromQColor(palette.color(QPalette::Disabled, QPalette::WindowText))
                             : model.textColor(control);
  switch (state.kind) {
    case ControlKind::String:
    case ControlKind::SString: {
      const draw::Align align = alignmentOf(model, control);
      if (align != draw::Align::Left || text.isEmpty()) {
        controls.text(area, text, textColor, background, align);
        break;
      }
      // Left-aligned, the text starts at the control's left edge whatever its width, and the
      // painter is clipped to the control already: it is drawn without being measured first.
      const QFontMetricsF metrics(painter.font(), painter.device());
      controls.text(area, text, textColor, background,
                    draw::TextPlace{QPointF(area.left(), area.top() + metrics.ascent()), false});
      break;
    }
    case ControlKind::Image:
      controls.image(area, shownPicture(model, state, on, picture));
      break;
    case ControlKind::Region:
    case ControlKind::Box:
      controls.box(area, number(Prop::Color), number(Prop::Fill),
                   state.kind == ControlKind::Box && number(Prop::Round));
      break;
    case ControlKind::Line: {
      // The control spans the line from (x, y) to (x + width, y + height), either negative; its
      // ends are the centres of the corner pixels.
      const bool leftward = number(Prop::Width) < 0, upward = number(Prop::Height) < 0;
      const double left = area.left() + 0.5, top = area.top() + 0.5, right = area.right() - 0.5,
                   bottom = area.bottom() - 0.5;
      controls.line(QPointF(leftward ? right : left, upward ? bottom : top),
                    QPointF(leftward ? left : right, upward ? top : bottom), number(Prop::Color));
      break;
    }
    case ControlKind::Group: {
      draw::GroupLook look;
      look.boxed = number(Prop::Boxed);
      look.caption = look.boxed ? text : QString();  // an unboxed group is only an area
      look.captionColor = textColor;
      look.fill = background;
      look.captionFill = background >= 0 ? background : fromQColor(palette.color(QPalette::Window));
      controls.group(area, look);
      break;
    }
    default:
      break;
  }
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  const ControlModel* state = host_->model().state(number_);
  if (!state) return;
  QPainter painter(this);
  const bool horizontal = host_->model().controlProperty(*state, Prop::HScroll).number();
  const bool vertical = host_->model().controlProperty(*state, Prop::VScroll).number();
  if (state->kind == ControlKind::Image && (horizontal || vertical)) {
    paintScrolledImage(painter, shownPicture(host_->model(), *state, *this, imageOf(text())), horizontal,
                       vertical, host_->model().controlProperty(*state, Prop::Color).number());
    return;
  }
  paintControl(painter, *host_, *state, rect(), *this,
               state->kind == ControlKind::Image ? imageOf(text()) : QImage());
}

const QImage& CanvasWidget::imageOf(const QString& file) {
  if (const QImage* given = host_->imageGiven(number_)) return *given;
  if (file != imageFile_) {
    images_ = draw::ImageCache();
    imageFile_ = file;
  }
  return images_.image(file);
}

void CanvasWidget::paintScrolledImage(QPainter& painter, const QImage& image, bool horizontal, bool vertical,
                                      long background) {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  auto shownSize = [&](int viewWidth) {
    QSize size = image.size();
    if (!horizontal && size.width() > viewWidth && viewWidth > 0)
      size = QSize(viewWidth, int(qint64(size.height()) * viewWidth / size.width()));
    return size;
  };
  // A bar shown for one direction narrows the other, which may then need its own bar too.
  bool showHorizontal = false, showVertical = false;
  QSize view = size(), shown;
  for (int pass = 0; pass < 2; ++pass) {
    shown = shownSize(view.width());
    showVertical = vertical && shown.height() > view.height();
    showHorizontal = horizontal && shown.width() > view.width();
    view = QSize(std::max(0, width() - (showVertical ? bar : 0)),
                 std::max(0, height() - (showHorizontal ? bar : 0)));
  }
  auto placeBar = [&](QScrollBar*& scrollBar, Qt::Orientation orientation, bool show, int content, int room,
                      QRect at) {
    if (!show) {
      if (scrollBar) scrollBar->hide(), scrollBar->setValue(0);
      return;
    }
    if (!scrollBar) {
      scrollBar = new QScrollBar(orientation, this);
      connect(scrollBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    }
    scrollBar->setRange(0, content - room);
    scrollBar->setPageStep(room);
    scrollBar->setSingleStep(std::max(1, room / 20));
    if (scrollBar->geometry() != at) scrollBar->setGeometry(at);
    if (!scrollBar->isVisible()) scrollBar->show();
  };
  placeBar(horizontal_, Qt::Horizontal, showHorizontal, shown.width(), view.width(),
           QRect(0, view.height(), view.width(), bar));
  placeBar(vertical_, Qt::Vertical, showVertical, shown.height(), view.height(),
           QRect(view.width(), 0, bar, view.height()));

  const QRect viewArea(QPoint(0, 0), view);
  const int left = showHorizontal ? horizontal_->value() : 0;
  const int top = showVertical ? vertical_->value() : 0;
  const QRect imageArea = image.isNull() ? QRect() : QRect(QPoint(-left, -top), shown);
  painter.save();
  painter.setClipRect(viewArea);
  // The background only where the image leaves the view free (a large page covers most of it).
  if (background >= 0)
    for (const QRect& free : QRegion(viewArea).subtracted(QRegion(imageArea)))
      painter.fillRect(free, toQColor(background));
  if (!image.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, shown != image.size());
    painter.drawImage(imageArea, image);
  }
  painter.restore();
  if (showHorizontal && showVertical)  // the corner between the bars
    painter.fillRect(QRect(view.width(), view.height(), bar, bar), palette().color(QPalette::Window));
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
  QScrollBar* scrollBar = vertical_ && vertical_->isVisible()       ? vertical_
                          : horizontal_ && horizontal_->isVisible() ? horizontal_
                                                                    : nullptr;
  if (!scrollBar) return QWidget::wheelEvent(event);
  QCoreApplication::sendEvent(scrollBar, event);
}

}  // namespace ui::widgets
