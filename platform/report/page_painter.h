// Paints one laid-out page with a QPainter on any device (page image, PDF, printer), each item by
// the control painter of platform/draw. Layer: platform/report; reads display lists only, never the
// report or host variables.
#pragma once

#include <QFont>
#include <QHash>
#include <QPainter>
#include <vector>

#include "platform/draw/control_painter.h"
#include "platform/draw/image_cache.h"
#include "platform/report/display_list.h"
#include "platform/report/font_resolver.h"

namespace report {

class PagePainter {
 public:
  // dotsPerInch: the device's resolution; the page's origin is the device's origin. measurer, when
  // given (it must outlive the painter), measures text drawn too small to read, so that what it
  // learnt of the fonts serves page after page; else the painter measures with its own.
  PagePainter(QPainter& painter, double dotsPerInch, TextMeasurer* measurer = nullptr);
  void paint(const Page& page);

 private:
  QPointF map(QPointF p) const { return {p.x() * scale_, p.y() * scale_}; }
  QRectF map(const QRectF& r) const {
    return {r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_};
  }
  void useFont(const ItemFont& font);
  void paintText(const DrawItem& item);
  void paintLine(const DrawItem& item);
  // Text too small to read at this resolution (a thumbnail of a page): each word a bar of the
  // text's colour where its letters stand, as such text looks from afar, at a fraction of the
  // cost of drawing its glyphs.
  void paintTextAsBars(const DrawItem& item, const QRectF& rect);
  // Fills whole pixels in an opaque colour: straight into the page image when the painter paints
  // on one as it is (no transformation, no clipping, opaque colours replacing what is there), else
  // through the painter. A thumbnail's bars and lines are hundreds of fills of a few pixels each,
  // on which the painter's machinery would spend many times what the pixels cost.
  void fillPixels(const QRect& rect, QRgb pixel);

  QPainter& painter_;
  double dpi_;
  double scale_ = 1;    // page unit to device pixels
  bool small_ = false;  // the page is painted too small for smoothed lines
  draw::ControlPainter controls_;
  ItemFont current_;
  bool hasFont_ = false;
  QHash<QString, QFont> fonts_;
  TextMeasurer ownMeasurer_{Unit::Thous};
  TextMeasurer* measurer_;                 // in thousandths of an inch: ownMeasurer_ or the one given
  std::vector<TextMeasurer::Word> words_;  // the words of the text drawn as bars
  struct BarInk {
    int textColor = -1;      // 0BBGGRRh; -1 none yet
    double cover = 0;        // how much of the bar the letters' strokes cover
    QRgb ink = 0;            // the text's colour mixed with the paper's by cover, opaque
  } barInk_;                 // the ink of the bars drawn last, which the next mostly share
  draw::ImageCache images_;  // each image file decoded once per painter
  struct Pixels {
    uchar* bits = nullptr;  // the first line; nullptr: fillPixels goes through the painter
    qsizetype bytesPerLine = 0;
    QRect rect;
  } pixels_;  // the page image fillPixels writes into
};

}  // namespace report
