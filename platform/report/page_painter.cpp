// Painting a page's drawing items: texts, lines, boxes, images and check boxes, each drawn by the
// control painter the designer's canvas uses too. Layer: platform/report; reads display lists only.
#include "platform/report/page_painter.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

draw::Align alignOf(int align) {
  return align == 1 ? draw::Align::Center : align == 2 ? draw::Align::Right : draw::Align::Left;
}

// Lines of text less tall than this, in device pixels, are drawn as bars: below it no letter can be
// told from another.
constexpr double kSmallestReadableLine = 5;

// Pages painted at fewer dots per inch than this draw their lines unsmoothed: a line a hundredth
// of an inch wide is less than a quarter of a pixel there.
constexpr double kSmallestSmoothedDpi = 25;

// The image a painter paints on, when what it paints lands on the image's pixels as it is: 32-bit
// pixels, no transformation, no clipping, opaque colours replacing what is there.
QImage* paintedImage(QPainter& painter) {
  QPaintDevice* device = painter.device();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const bool plain = image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32 ||
                     image->format() == QImage::Format_ARGB32_Premultiplied;
  if (!plain || painter.hasClipping() || !painter.deviceTransform().isIdentity() || painter.opacity() < 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return nullptr;
  return image;
}

}  // namespace

PagePainter::PagePainter(QPainter& painter, double dotsPerInch, TextMeasurer* measurer)
    : painter_(painter),
      dpi_(dotsPerInch),
      controls_(painter, dotsPerInch),
      measurer_(measurer ? measurer : &ownMeasurer_) {
  installFontSubstitutions();
}

void PagePainter::fillPixels(const QRect& rect, QRgb pixel) {
  if (!pixels_.bits) {
    painter_.fillRect(rect, QColor(pixel));
    return;
  }
  const QRect within = rect.intersected(pixels_.rect);
  for (int y = within.top(); y <= within.bottom(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(pixels_.bits + y * pixels_.bytesPerLine) + within.left();
    std::fill(line, line + within.width(), pixel);
  }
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
  if (!item.wrap && !item.text.isEmpty() &&
      measurer_->lineHeight(item.font) * dpi_ / 1000 < kSmallestReadableLine)
    return paintTextAsBars(item, rect);
  if (!item.text.isEmpty()) useFont(item.font);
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
  const int top = qRound(origin.y() - ascent * 0.7);
  const int height = std::max(1, qRound(letters));
  const QRect within = item.clip ? rect.toAlignedRect() : QRect();
  // Letters' strokes cover about half of that height's paper; a bar taller than the letters (a
  // whole pixel) is lighter by as much. Opaque over the white paper, so that each bar is a plain
  // fill of whole pixels, the same smoothed or not.
  const double cover = 0.5 * std::min(1.0, letters / height);
  const int textColor = item.color >= 0 ? item.color : 0;
  if (textColor != barInk_.textColor || cover != barInk_.cover) {
    const QColor color = draw::toColor(textColor);
    auto mix = [&](double ink) { return float(1 - cover + cover * ink); };
    barInk_ = {textColor, cover,
               QColor::fromRgbF(mix(color.redF()), mix(color.greenF()), mix(color.blueF())).rgb()};
  }
  const QRgb ink = barInk_.ink;
  measurer_->words(item.font, item.text, words_);
  // Words at most a pixel apart share a bar: a gap that narrow does not show.
  QRect bar;
  auto fill = [&] {
    if (item.clip) bar = bar.intersected(within);
    if (!bar.isEmpty()) fillPixels(bar, ink);
  };
  for (const TextMeasurer::Word& word : words_) {
    const int left = qRound(origin.x() + word.start * pixelsPerThous);
    const int right = std::max(left + 1, qRound(origin.x() + word.end * pixelsPerThous));
    if (!bar.isNull() && left <= bar.left() + bar.width() + 1) {
      bar.setRight(right - 1);
    } else {
      if (!bar.isNull()) fill();
      bar = QRect(left, top, right - left, height);
    }
  }
  if (!bar.isNull()) fill();
}

void PagePainter::paintLine(const DrawItem& item) {
  const QPointF from = map(item.rect.topLeft()), to = map(item.rect.bottomRight());
  const bool across = from.y() == to.y(), down = from.x() == to.x();
  if (!small_ || item.color < 0 || !(across || down) || controls_.penWidth() != 1)
    return controls_.line(from, to, item.color);
  // The pixels an unsmoothed line of one pixel covers (those its ends lie in and all between),
  // filled at once rather than stroked pixel by pixel.
  const int left = int(std::floor(std::min(from.x(), to.x())));
  const int top = int(std::floor(std::min(from.y(), to.y())));
  const int right = int(std::floor(std::max(from.x(), to.x())));
  const int bottom = int(std::floor(std::max(from.y(), to.y())));
  fillPixels(QRect(QPoint(left, top), QPoint(right, bottom)), draw::toColor(item.color).rgb());
}

void PagePainter::paint(const Page& page) {
  scale_ = dotsPerUnit(dpi_, page.unit);
  // A page this small is a thumbnail: its lines and frames, a hundredth of an inch wide, are a
  // fraction of a pixel. Smoothed, each would be smeared over two rows of faint pixels at many
  // times the cost; unsmoothed it is one row of whole pixels.
  const bool smooth = painter_.testRenderHint(QPainter::Antialiasing);
  small_ = dpi_ < kSmallestSmoothedDpi;
  if (smooth && small_) painter_.setRenderHint(QPainter::Antialiasing, false);
  pixels_ = {};
  if (QImage* image = paintedImage(painter_)) pixels_ = {image->bits(), image->bytesPerLine(), image->rect()};
  for (const DrawItem& item : page.items) {
    switch (item.kind) {
      case ItemKind::Text:
        paintText(item);
        break;
      case ItemKind::Line:
        paintLine(item);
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
  if (smooth && small_) painter_.setRenderHint(QPainter::Antialiasing, true);
}

}  // namespace report
