// Lays out one band with the current values of its controls' variables into a block of drawing items.
// Layer: platform/report; reads host variables through the bindings; no pagination or painting here.
#pragma once

#include <vector>

#include <QHash>
#include <QSize>

#include "platform/report/display_list.h"
#include "platform/report/font_resolver.h"
#include "platform/report/report.h"

namespace report {

// A printed band: its items relative to the band's top-left corner, and its height (grown by
// resizable texts). Page-number items are finished when the page they land on is known.
struct Block {
  double x = 0;    // left edge on the page, set by the job
  double gap = 0;  // room left above the band in the flow, set by the job
  double width = 0;
  double height = 0;
  std::vector<DrawItem> items;
  struct PageNumber {
    std::size_t item;
    QString picture;
  };
  std::vector<PageNumber> pageNumbers;
  int withPrior = 0;
  bool pageAfter = false;
};

class BandLayout {
 public:
  BandLayout(const Report& report, TextMeasurer& measurer) : report_(report), measurer_(measurer) {}
  // Lays the band out with its variables as they are now; width is the default band width.
  Block layout(const Band& band, double defaultWidth);
  // Sets the text of a single-line text item and places it (alignment, clipping).
  void setText(DrawItem& item, const QString& text);

 private:
  struct Placed {
    const Control* control;
    QRectF rect;
    ItemFont font;
    QString text;
  };
  void addItems(const Placed& p, Block& block);
  QString valueText(const Control& c) const;

  const Report& report_;
  TextMeasurer& measurer_;
  FontSpec reportFont_;               // the report's font with defaults, taken when a band is laid out
  QHash<QString, QSize> imageSizes_;  // image files' sizes, read once per job
};

}  // namespace report
