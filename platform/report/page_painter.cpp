// Painting a page's drawing items: texts, lines, boxes, images and check boxes, each drawn by the
// control painter the designer's canvas uses too. Layer: platform/report; reads display lists only.
#include "platform/report/page_painter.h"

#include "platform/report/font_resolver.h"

namespace report {

namespace {

draw::Align alignOf(int align) {
  return align == 1 ? draw::Align::Center : align == 2 ? draw::Align::Right : draw::Align::Left;
}

}  // namespace

PagePainter::PagePainter(QPainter& painter, double dotsPerInch)
    : painter_(painter), dpi_(dotsPerInch), controls_(painter, dotsPerInch) {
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
  if (item.wrap) {
    controls_.wrappedText(rect, item.text, item.color, item.fill, alignOf(item.align));
    return;
  }
  // The layout placed the text with its own measurements, the same on every device.
  controls_.text(rect, item.text, item.color, item.fill, draw::TextPlace{map(item.origin), item.clip});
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
