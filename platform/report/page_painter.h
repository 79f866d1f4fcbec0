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
  // Text too small to read at this resolution (a thumbnail of a page): each word a bar of the
  // text's colour where its letters stand, as such text looks from afar, at a fraction of the
  // cost of drawing its glyphs.
  void paintTextAsBars(const DrawItem& item, const QRectF& rect);

  QPainter& painter_;
  double dpi_;
  double scale_ = 1;  // page unit to device pixels
  draw::ControlPainter controls_;
  ItemFont current_;
  bool hasFont_ = false;
  QHash<QString, QFont> fonts_;
  TextMeasurer ownMeasurer_{Unit::Thous};
  TextMeasurer* measurer_;    // in thousandths of an inch: ownMeasurer_ or the one given
  std::vector<double> ends_;  // where each character of the text drawn as bars ends
  draw::ImageCache images_;   // each image file decoded once per painter
};

}  // namespace report
