// Where the parts of a control lie inside its rectangle: a text's baseline, a group's frame and
// caption, a check box's square and caption, a box's corner radius. The report layout works these
// out in its unit, the canvas in pixels; both by these rules, so a design looks on screen as it
// prints. Layer: platform/draw; plain arithmetic on rectangles, no painting here.
#pragma once

#include <QPointF>
#include <QRectF>

namespace draw {

enum class Align { Left, Center, Right };

// A single line of text: where its baseline starts, and whether it is wider than its rectangle
// (then it starts at the left edge whatever the alignment, and is cut at the rectangle's edges).
struct TextPlace {
  QPointF origin;
  bool clip = false;
};
// width and ascent of the text in the rectangle's unit.
TextPlace placeText(const QRectF& rect, double width, double ascent, Align align);

// A group's frame starts half a line below its top, so the caption sits on the frame's top edge.
QRectF groupFrame(const QRectF& rect, double lineHeight);
// The caption's background, which breaks the frame's top edge behind it.
inline constexpr long kGroupCaptionFill = 0xFFFFFF;
// The caption: indented a tenth of an inch, as wide as its text (at most the frame's inside), one
// line high. unitsPerInch: the unit of all the other values.
QRectF groupCaption(const QRectF& rect, double captionWidth, double lineHeight, double unitsPerInch);

// A check box: a square of eight tenths of a line (or of the height, when lower), centred on the
// first line, and the caption after half a square's gap.
struct CheckParts {
  QRectF square;
  QRectF caption;
};
CheckParts checkParts(const QRectF& rect, double lineHeight);

// The corner radius of a rounded box: an eighth of its shorter side.
double cornerRadius(const QRectF& rect);

}  // namespace draw
