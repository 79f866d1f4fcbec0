// Draws one report control of each kind into a QPainter. Layer: platform/draw; no widgets.
#include "platform/draw/control_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>

namespace draw {

namespace {

// The pen is a hundredth of an inch wide, but at least one device unit (see the constructor): 300
// dpi gives 3, and 72 dpi gives 1 rather than 0.72.
constexpr double kPenInches = 0.01;  // lines and frames

}  // namespace

// The low byte is red, the next green and the third blue, so 0x0000FF is red; bits above the third
// byte are ignored.
QColor toColor(long bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

ControlPainter::ControlPainter(QPainter& painter, double dotsPerInch)
    : painter_(painter), dotsPerInch_(dotsPerInch), penWidth_(std::max(1.0, kPenInches * dotsPerInch)) {}

// Empty text only fills the rectangle. Otherwise the text is measured in the painter's current
// font on its device, and the overload that takes a TextPlace draws it.
void ControlPainter::text(const QRectF& rect, const QString& text, long color, long fill, Align align) {
  if (text.isEmpty()) {
    if (fill >= 0) painter_.fillRect(rect, toColor(fill));
    return;
  }
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  this->text(rect, text, color, fill,
             placeText(rect, metrics.horizontalAdvance(text), metrics.ascent(), align));
}

void ControlPainter::text(const QRectF& rect, const QString& text, long color, long fill,
                          const TextPlace& place) {
  // A negative fill means none, and a negative colour draws in black.
  if (fill >= 0) painter_.fillRect(rect, toColor(fill));
  if (text.isEmpty()) return;
  painter_.setPen(color >= 0 ? toColor(color) : QColor(Qt::black));
  if (!place.clip) {
    painter_.drawText(place.origin, text);
    return;
  }
  // The save and restore keep the clip from narrowing everything painted after this text.
  painter_.save();
  painter_.setClipRect(rect, Qt::IntersectClip);
  painter_.drawText(place.origin, text);
  painter_.restore();
}

// Qt wraps the text at word boundaries from the top; no clip decision is made, so text lower than
// the rectangle is not cut here.
void ControlPainter::wrappedText(const QRectF& rect, const QString& text, long color, long fill,
                                 Align align) {
  if (fill >= 0) painter_.fillRect(rect, toColor(fill));
  if (text.isEmpty()) return;
  painter_.setPen(color >= 0 ? toColor(color) : QColor(Qt::black));
  const int horizontal = align == Align::Center  ? Qt::AlignHCenter
                         : align == Align::Right ? Qt::AlignRight
                                                 : Qt::AlignLeft;
  painter_.drawText(rect, horizontal | Qt::AlignTop | Qt::TextWordWrap, text);
}

void ControlPainter::line(QPointF from, QPointF to, long color) {
  if (color < 0) return;
  painter_.setPen(QPen(toColor(color), penWidth_));
  painter_.drawLine(from, to);
}

void ControlPainter::box(const QRectF& rect, long color, long fill, bool round) {
  // Drawing nothing when there is neither frame nor fill avoids an invisible save/restore;
  // otherwise the save/restore keeps pen, brush and antialiasing local to this box.
  if (color < 0 && fill < 0) return;
  // The pen's middle runs half a pen inside the edges, so the frame stays within the control.
  const double inset = color >= 0 ? penWidth_ / 2 : 0;
  const QRectF inside = rect.normalized().adjusted(inset, inset, -inset, -inset);
  painter_.save();
  painter_.setPen(color >= 0 ? QPen(toColor(color), penWidth_) : QPen(Qt::NoPen));
  painter_.setBrush(fill >= 0 ? QBrush(toColor(fill)) : QBrush(Qt::NoBrush));
  if (round) {
    painter_.setRenderHint(QPainter::Antialiasing);
    // The radius is taken from the outer rectangle, not the inset one, so it matches cornerRadius
    // as the report layout uses it.
    const double radius = cornerRadius(rect);
    painter_.drawRoundedRect(inside, radius, radius);
  } else {
    painter_.drawRect(inside);
  }
  painter_.restore();
}

void ControlPainter::image(const QRectF& rect, const QImage& image) {
  if (!image.isNull()) painter_.drawImage(rect, image);
}

void ControlPainter::checkSquare(const QRectF& square, bool checked, long color) {
  // A negative colour frames the square in black (0). The tick runs through fixed fractions of the
  // square, so it scales with it.
  box(square, color >= 0 ? color : 0, -1, false);
  if (!checked) return;
  QPainterPath tick;
  tick.moveTo(square.left() + square.width() * 0.2, square.top() + square.height() * 0.55);
  tick.lineTo(square.left() + square.width() * 0.42, square.top() + square.height() * 0.78);
  tick.lineTo(square.left() + square.width() * 0.8, square.top() + square.height() * 0.25);
  painter_.save();
  painter_.setPen(QPen(toColor(color >= 0 ? color : 0), penWidth_));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(tick);
  painter_.restore();
}

void ControlPainter::group(const QRectF& rect, const GroupLook& look) {
  // Only the frame is drawn in black when no frame colour is given; the caption is measured once,
  // and its white fill breaks the frame line only when boxed. An unboxed caption is drawn with
  // fill -1, so nothing is painted behind it.
  if (look.fill >= 0) painter_.fillRect(rect, toColor(look.fill));
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  if (look.boxed)
    box(groupFrame(rect, metrics.height()), look.frameColor >= 0 ? look.frameColor : 0, -1, false);
  if (look.caption.isEmpty()) return;
  // Measured once: the caption's width places it and says whether it must be cut off.
  const double width = metrics.horizontalAdvance(look.caption);
  const QRectF at = groupCaption(rect, width, metrics.height(), dotsPerInch_);
  text(at, look.caption, look.captionColor, look.boxed ? look.captionFill : -1,
       placeText(at, width, metrics.ascent(), Align::Left));
}

}  // namespace draw
