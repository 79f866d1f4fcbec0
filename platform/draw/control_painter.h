// Draws one report control of each kind from its properties into a QPainter: texts, lines, boxes,
// images, check boxes and groups, on the designer's canvas and on the printed page alike, so that
// a design looks on screen as it prints. Layer: platform/draw, below platform/ui and
// platform/report (neither depends on the other); Qt's painter only, no widgets.
//
// Geometry is in the painter's device pixels; the caller scales its own unit. Colours are
// 0BBGGRRh; -1 means none (nothing drawn), except a text's colour, where -1 is the default black.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "platform/draw/control_geometry.h"

namespace draw {

QColor toColor(long bgr);

// A group as drawn: a frame when boxed, and a caption breaking the frame's top edge.
struct GroupLook {
  QString caption;
  bool boxed = true;
  long frameColor = -1;                  // -1: black
  long captionColor = -1;                // -1: black
  long fill = -1;                        // the group's background; -1 none
  long captionFill = kGroupCaptionFill;  // behind the caption
};

class ControlPainter {
 public:
  // dotsPerInch: the device's resolution, for what is sized in inches (pens, the caption indent).
  ControlPainter(QPainter& painter, double dotsPerInch);

  // Lines and frames are a hundredth of an inch wide, and never thinner than a device pixel.
  double penWidth() const { return penWidth_; }

  // Text in the painter's font over its background (fill): one line, placed by placeText with the
  // painter's font metrics, or at place when the caller measured it already.
  void text(const QRectF& rect, const QString& text, long color, long fill, Align align);
  void text(const QRectF& rect, const QString& text, long color, long fill, const TextPlace& place);
  // Several lines, broken at words, from the rectangle's top.
  void wrappedText(const QRectF& rect, const QString& text, long color, long fill, Align align);

  void line(QPointF from, QPointF to, long color);
  // The frame lies inside the rectangle; rounded corners by cornerRadius.
  void box(const QRectF& rect, long color, long fill, bool round);
  // The image scaled into the rectangle; a null image draws nothing.
  void image(const QRectF& rect, const QImage& image);
  // The square of a check box, ticked when checked.
  void checkSquare(const QRectF& square, bool checked, long color);

  // A whole group in the painter's font: its background, the frame (groupFrame) and the caption
  // (groupCaption).
  void group(const QRectF& rect, const GroupLook& look);

 private:
  QPainter& painter_;
  double dotsPerInch_;
  double penWidth_;
};

}  // namespace draw
