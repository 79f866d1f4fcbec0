// Where the parts of a control lie inside its rectangle. Layer: platform/draw; plain arithmetic.
#include "platform/draw/control_geometry.h"

#include <algorithm>

namespace draw {

// The 1e-6 tolerance keeps a text exactly as wide as its rectangle from counting as clipped. For
// example, in a rectangle 100 wide, a text 60 wide starts at left+20 when centred and at left+40
// when right-aligned. The baseline is at top plus ascent.
TextPlace placeText(const QRectF& rect, double width, double ascent, Align align) {
  TextPlace place;
  place.clip = width > rect.width() + 1e-6;
  double x = rect.left();
  if (!place.clip && align == Align::Center) x += (rect.width() - width) / 2;
  if (!place.clip && align == Align::Right) x += rect.width() - width;
  place.origin = QPointF(x, rect.top() + ascent);
  return place;
}

QRectF groupFrame(const QRectF& rect, double lineHeight) {
  // The top moves down half a line, but never past the bottom: with a line height of 20 and a
  // rectangle 8 high, it moves by 8.
  return rect.adjusted(0, std::min(lineHeight / 2, rect.height()), 0, 0);
}

QRectF groupCaption(const QRectF& rect, double captionWidth, double lineHeight, double unitsPerInch) {
  const double indent = unitsPerInch / 10;
  return QRectF(rect.left() + indent, rect.top(),
                std::min(captionWidth, std::max(0.0, rect.width() - 2 * indent)), lineHeight);
}

CheckParts checkParts(const QRectF& rect, double lineHeight) {
  // For example, a height of 30 and a line height of 20 give a side of 16, and the caption then
  // starts 24 to the right, though never past the rectangle's right edge.
  const double side = std::min(rect.height(), lineHeight) * 0.8;
  CheckParts parts;
  parts.square = QRectF(rect.left(), rect.top() + (lineHeight - side) / 2, side, side);
  parts.caption = rect;
  parts.caption.setLeft(std::min(rect.right(), rect.left() + side * 1.5));
  return parts;
}

double cornerRadius(const QRectF& rect) {
  return std::min(std::abs(rect.width()), std::abs(rect.height())) / 8;
}

}  // namespace draw
