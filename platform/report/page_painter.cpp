// Painting a page's drawing items: texts, lines, boxes, images and check boxes.
// Layer: platform/report; reads display lists only.
#include "platform/report/page_painter.h"

#include <QPainterPath>

#include "platform/report/font_resolver.h"

namespace report {

namespace {

constexpr double kPenThous = 10;  // lines and frames: 1/100 inch

QColor toColor(int bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace

PagePainter::PagePainter(QPainter& painter, double dotsPerInch) : painter_(painter), dpi_(dotsPerInch) {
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
  if (item.fill >= 0) painter_.fillRect(rect, toColor(item.fill));
  if (item.text.isEmpty()) return;
  useFont(item.font);
  painter_.setPen(toColor(item.color));
  if (item.wrap) {
    const int align = item.align == 1 ? Qt::AlignHCenter : item.align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    painter_.drawText(rect, align | Qt::AlignTop | Qt::TextWordWrap, item.text);
    return;
  }
  if (!item.clip) {
    painter_.drawText(map(item.origin), item.text);
    return;
  }
  painter_.save();
  painter_.setClipRect(rect);
  painter_.drawText(map(item.origin), item.text);
  painter_.restore();
}

void PagePainter::paintImage(const DrawItem& item) {
  auto it = images_.find(item.imageFile);
  if (it == images_.end()) it = images_.insert(item.imageFile, QImage(item.imageFile));
  if (it->isNull()) return;  // a missing image prints nothing
  painter_.drawImage(map(item.rect), *it);
}

void PagePainter::paint(const Page& page) {
  unit_ = page.unit;
  scale_ = dotsPerUnit(dpi_, page.unit);
  const double penWidth = kPenThous * dpi_ / 1000.0;
  for (const DrawItem& item : page.items) {
    switch (item.kind) {
      case ItemKind::Text:
        paintText(item);
        break;
      case ItemKind::Line:
        if (item.color < 0) break;
        painter_.setPen(QPen(toColor(item.color), penWidth));
        painter_.drawLine(map(item.rect.topLeft()), map(item.rect.bottomRight()));
        break;
      case ItemKind::Box: {
        const QRectF rect = map(item.rect);
        painter_.setPen(item.color >= 0 ? QPen(toColor(item.color), penWidth) : QPen(Qt::NoPen));
        painter_.setBrush(item.fill >= 0 ? QBrush(toColor(item.fill)) : QBrush(Qt::NoBrush));
        if (item.round) {
          const double radius = std::min(rect.width(), rect.height()) / 8;
          painter_.drawRoundedRect(rect, radius, radius);
        } else {
          painter_.drawRect(rect);
        }
        painter_.setBrush(Qt::NoBrush);
        break;
      }
      case ItemKind::Image:
        paintImage(item);
        break;
      case ItemKind::Check: {
        const QRectF rect = map(item.rect);
        painter_.setPen(QPen(toColor(item.color), penWidth));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rect);
        if (item.checked) {
          QPainterPath tick;
          tick.moveTo(rect.left() + rect.width() * 0.2, rect.top() + rect.height() * 0.55);
          tick.lineTo(rect.left() + rect.width() * 0.42, rect.top() + rect.height() * 0.78);
          tick.lineTo(rect.left() + rect.width() * 0.8, rect.top() + rect.height() * 0.25);
          painter_.drawPath(tick);
        }
        break;
      }
    }
  }
}

}  // namespace report
