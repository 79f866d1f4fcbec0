// Painting a page's drawing items: texts, lines, boxes, images and check boxes, each drawn by the
// control painter the designer's canvas uses too. Layer: platform/report; reads display lists only.
#include "platform/report/page_painter.h"

#include <cmath>

namespace report {

namespace {

draw::Align alignOf(int align) {
  return align == 1 ? draw::Align::Center : align == 2 ? draw::Align::Right : draw::Align::Left;
}

// Lines of text less tall than this, in device pixels, are drawn as bars: below it no letter can be
// told from another.
constexpr double kSmallestReadableLine = 5;

}  // namespace

PagePainter::PagePainter(QPainter& painter, double dotsPerInch, TextMeasurer* measurer)
    : painter_(painter),
      dpi_(dotsPerInch),
      controls_(painter, dotsPerInch),
      measurer_(measurer ? measurer : &ownMeasurer_) {
  installFontSubstitutions();
}

void PagePainter::useFont(const ItemFont& font) {
  if (hasFont_ && font == current_) return;
  const QString key = font.name + u'|' + QString::number(font.size) + u'|' + QString::number(font.style);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) it = fonts_.insert(key, toQFont(font));
  painter_.setFont(*it);
  current_ = font;
  hasFont_ = true;
}

void PagePainter::paintText(const DrawItem& item) {
  const QRectF rect = map(item.rect);
  if (!item.text.isEmpty()) useFont(item.font);
  if (!item.wrap && !item.text.isEmpty() &&
      measurer_->lineHeight(item.font) * dpi_ / 1000 < kSmallestReadableLine)
    return paintTextAsBars(item, rect);
  if (item.wrap) {
    controls_.wrappedText(rect, item.text, item.color, item.fill, alignOf(item.align));
    return;
  }
  // The layout placed the text with its own measurements, the same on every device.
  controls_.text(rect, item.text, item.color, item.fill, draw::TextPlace{map(item.origin), item.clip});
}

void PagePainter::paintTextAsBars(const DrawItem& item, const QRectF& rect) {
  if (item.fill >= 0) painter_.fillRect(rect, draw::toColor(item.fill));
  const double pixelsPerThous = dpi_ / 1000;
  // The bars lie on whole pixels (quick to fill), over the lower part of the letters, where most
  // of their ink is.
  const QPointF origin = map(item.origin);
  const double ascent = measurer_->ascent(item.font) * pixelsPerThous;
  const double letters = ascent * 0.6;  // the height the letters' ink mostly fills
  const int top = int(std::lround(origin.y() - ascent * 0.7));
  const int height = std::max(1, int(std::lround(letters)));
  const QRect within = item.clip ? rect.toAlignedRect() : QRect();
  // Letters' strokes cover about half of that height's paper; a bar taller than the letters (a
  // whole pixel) is lighter by as much. Opaque over the white paper and unsmoothed, so that each
  // bar is a plain fill of whole pixels.
  const double cover = 0.5 * std::min(1.0, letters / height);
  const QColor color = draw::toColor(item.color >= 0 ? item.color : 0);
  auto mix = [&](double ink) { return float(1 - cover + cover * ink); };
  const QColor ink = QColor::fromRgbF(mix(color.redF()), mix(color.greenF()), mix(color.blueF()));
  const bool smooth = painter_.testRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  const QStringView text(item.text);
  measurer_->characterEnds(item.font, text, ends_);
  auto endOf = [&](qsizetype characters) {  // x where the first characters end
    return origin.x() + (characters > 0 ? ends_[std::size_t(characters - 1)] * pixelsPerThous : 0);
  };
  // Words at most a pixel apart share a bar: a gap that narrow does not show.
  QRect bar;
  auto fill = [&] {
    if (item.clip) bar = bar.intersected(within);
    if (!bar.isEmpty()) painter_.fillRect(bar, ink);
  };
  for (qsizetype at = 0; at < text.size();) {
    qsizetype word = at;
    while (word < text.size() && text[word].isSpace())
      ++word;
    qsizetype end = word;
    while (end < text.size() && !text[end].isSpace())
      ++end;
    if (end == word) break;  // only blanks are left
    const int left = int(std::lround(endOf(word)));
    const int right = std::max(left + 1, int(std::lround(endOf(end))));
    if (!bar.isNull() && left <= bar.left() + bar.width() + 1) {
      bar.setRight(right - 1);
    } else {
      if (!bar.isNull()) fill();
      bar = QRect(left, top, right - left, height);
    }
    at = end;
  }
  if (!bar.isNull()) fill();
  painter_.setRenderHint(QPainter::Antialiasing, smooth);
}

void PagePainter::paint(const Page& page) {
  scale_ = dotsPerUnit(dpi_, page.unit);
  for (const DrawItem& item : page.items) {
    switch (item.kind) {
      case ItemKind::Text:
        paintText(item);
        break;
      case ItemKind::Line:
        controls_.line(map(item.rect.topLeft()), map(item.rect.bottomRight()), item.color);
        break;
      case ItemKind::Box:
        controls_.box(map(item.rect), item.color, item.fill, item.round);
        break;
      case ItemKind::Image:
        controls_.image(map(item.rect), images_.image(item.imageFile));
        break;
      case ItemKind::Check:
        controls_.checkSquare(map(item.rect), item.checked, item.color);
        break;
    }
  }
}

}  // namespace report
