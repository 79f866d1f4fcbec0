// Band layout: control rectangles with natural sizes, resizable texts growing their band, and the
// drawing items of each visible control.
// Layer: platform/report; no pagination or painting here.
#include "platform/report/band_layout.h"

#include <QImageReader>
#include <algorithm>

#include "platform/draw/control_geometry.h"
#include "platform/picture/picture_format.h"

namespace report {

// BoundString controls format their bound value through their picture. A Text control shows its
// own text unless it is bound. An Image names its file by its trimmed text, or by the bound value
// when that text is blank.
QString BandLayout::valueText(const Control& c) const {
  switch (c.kind) {
    case ControlKind::BoundString:
      return picture::formatPicture(c.text, c.binding.read(c.number));
    case ControlKind::Text:
      return c.binding.type == Binding::Type::None ? c.text : c.binding.read(c.number).toText();
    case ControlKind::Image:
      return c.text.trimmed().isEmpty() ? c.binding.read(c.number).toText() : c.text.trimmed();
    default:
      return c.text;
  }
}

void BandLayout::setText(DrawItem& item, const QString& text) {
  item.text = text;
  // Alignment codes here match addItems: 1 centre, 2 right, anything else left. placeText then
  // decides the baseline origin and whether the measured width forces clipping.
  const draw::Align align = item.align == 1   ? draw::Align::Center
                            : item.align == 2 ? draw::Align::Right
                                              : draw::Align::Left;
  const draw::TextPlace place =
      draw::placeText(item.rect, measurer_.width(item.font, text), measurer_.ascent(item.font), align);
  item.clip = place.clip;
  item.origin = place.origin;
}

Block BandLayout::layout(const Band& band, double defaultWidth) {
  Block block;
  block.width = band.at.width >= 0 ? band.at.width : defaultWidth;
  block.withPrior = band.withPrior;
  block.pageAfter = band.pageAfter;
  // Refreshed for every band, because addItems reads reportFont_ for text colours and must see the
  // font taken here.
  reportFont_ = report_.effectiveFont();
  const FontSpec& reportFont = reportFont_;
  std::vector<Placed> placed;
  placed.reserve(band.controls.size());
  for (int number : band.controls) {
    const Control* c = report_.control(number);
    // Missing or hidden controls take no place, grow nothing and add no items.
    if (!c || c->hidden) continue;
    Placed p{c, {}, resolveFont(c->font, reportFont), {}};
    // Page-number controls get no text yet; addItems records them so their text can be set once
    // the page is known.
    p.text = c->pageNo ? QString() : valueText(*c);
    const double x = std::max(0.0, c->at.x), y = std::max(0.0, c->at.y);
    double w = c->at.width, h = c->at.height;
    const double line = measurer_.lineHeight(p.font);
    // A negative width or height asks for the natural size, and only the missing one is replaced.
    // For example, width 500 with height -1 keeps 500 and takes one line's height.
    if (w < 0 || h < 0) {
      double nw = 0, nh = 0;
      switch (c->kind) {
        case ControlKind::BoundString:
        case ControlKind::String:
          nw = measurer_.width(
              p.font, c->pageNo ? picture::formatPicture(c->text, FieldValue::fromNumber(1)) : p.text);
          nh = line;
          break;
        case ControlKind::Check:
          nw = line + measurer_.width(p.font, u' ' + p.text);
          nh = line;
          break;
        case ControlKind::Group:
        case ControlKind::Text:
          // Groups and texts without a width stretch to the band's right edge, or to 0 when they
          // start past it.
          nw = std::max(0.0, block.width - x);
          nh = line;
          break;
        case ControlKind::Image: {
          auto known = imageSizes_.find(p.text);
          // Sizes are cached by file name, so each file is read once. An unreadable file gives an
          // invalid size and leaves the control 0 by 0. A 192-pixel-wide image becomes 2000 units
          // wide.
          if (known == imageSizes_.end()) known = imageSizes_.insert(p.text, QImageReader(p.text).size());
          const QSize size = *known;  // pixels, taken at 96 dpi
          if (size.isValid()) {
            nw = size.width() * 1000.0 / 96;
            nh = size.height() * 1000.0 / 96;
          }
          break;
        }
        case ControlKind::Line:
        case ControlKind::Box:
          break;
      }
      if (w < 0) w = nw;
      if (h < 0) h = nh;
    }
    p.rect = QRectF(x, y, w, h);
    placed.push_back(std::move(p));
  }

  // A resizable text grows to its text; what lies below it moves down by that growth (added to the
  // shift the text itself had from texts above it), and the band grows with its lowest such text.
  // Texts side by side each push what is below by their own growth, never by the sum of them.
  std::vector<double> growthOf(placed.size(), 0), shiftOf(placed.size(), 0);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    if (p.control->kind != ControlKind::Text || !p.control->resize) continue;
    // Only resizable Text controls grow, by their wrapped height minus their given height, and
    // never by a negative amount.
    growthOf[i] = std::max(0.0, measurer_.wrappedHeight(p.font, p.text, p.rect.width()) - p.rect.height());
  }
  std::vector<std::size_t> order(placed.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // Ordering by top, then bottom, puts every text above a control before it. The stable sort keeps
  // band order for equal rectangles.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const QRectF &ra = placed[a].rect, &rb = placed[b].rect;
    return ra.top() != rb.top() ? ra.top() < rb.top() : ra.bottom() < rb.bottom();
  });
  double growth = 0;
  std::vector<std::size_t> grown;  // growing texts met so far, in top order
  for (const std::size_t i : order) {
    // Example: text A spans 0 to 100 and grows 50, and text B spans 100 to 200 and grows 30. B is
    // shifted 50. A control at 250 lies below both, so it takes max(0+50, 50+30) = 80. The 1e-9
    // tolerance counts touching edges as below.
    for (const std::size_t j : grown)
      if (placed[i].rect.top() >= placed[j].rect.bottom() - 1e-9)
        shiftOf[i] = std::max(shiftOf[i], shiftOf[j] + growthOf[j]);
    if (growthOf[i] > 0) grown.push_back(i);
    // Growth is the deepest shifted growth, 80 in the example above.
    growth = std::max(growth, shiftOf[i] + growthOf[i]);
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // Rectangles move only after every shift is known, because the comparisons above must use the
    // unshifted positions.
    placed[i].rect.translate(0, shiftOf[i]);
    placed[i].rect.setHeight(placed[i].rect.height() + growthOf[i]);
  }

  double bottom = 0;
  for (const Placed& p : placed)
    bottom = std::max(bottom, std::max(p.rect.bottom(), p.rect.top()));
  // A band with a fixed height adds the growth to it, so 1000 plus 80 gives 1080. Without a fixed
  // height the band is as tall as its lowest control.
  block.height = band.at.height >= 0 ? std::max(band.at.height + growth, 0.0) : bottom;
  block.items.reserve(placed.size() + 2);
  for (const Placed& p : placed)
    addItems(p, block);
  return block;
}

void BandLayout::addItems(const Placed& p, Block& block) {
  const Control& c = *p.control;
  DrawItem item;
  item.control = c.number;
  item.rect = p.rect;
  item.font = p.font;
  // This depends on layout having set reportFont_ for the current band.
  item.color = resolveFontColor(c.font, reportFont_);
  item.align = c.justify == Justify::Center ? 1 : c.justify == Justify::Right ? 2 : 0;
  switch (c.kind) {
    case ControlKind::BoundString:
    case ControlKind::String:
      item.kind = ItemKind::Text;
      if (!c.transparent) item.fill = c.color;
      if (c.pageNo) {
        // The index is taken before the push, so the entry points at this item; the picture is
        // kept to format the page number later.
        block.pageNumbers.push_back({block.items.size(), c.text});
        block.items.push_back(item);  // text and origin are set when the page is known
        return;
      }
      setText(item, p.text);
      break;
    case ControlKind::Text:
      item.kind = ItemKind::Text;
      item.wrap = true;
      if (!c.transparent) item.fill = c.color;
      item.text = p.text;
      break;
    case ControlKind::Image:
      item.kind = ItemKind::Image;
      item.imageFile = p.text;
      break;
    case ControlKind::Line:
      item.kind = ItemKind::Line;
      item.color = c.color;  // -1: a line of no colour, drawn nowhere
      break;
    case ControlKind::Box:
      item.kind = ItemKind::Box;
      item.color = c.color;
      item.fill = c.fill;
      item.round = c.round;
      break;
    case ControlKind::Check: {
      // The square is pushed before the caption, so it is painted first. It is ticked when the
      // bound value reads as true.
      const draw::CheckParts parts = draw::checkParts(p.rect, measurer_.lineHeight(p.font));
      DrawItem box = item;
      box.kind = ItemKind::Check;
      box.rect = parts.square;
      box.checked = c.binding.read(c.number).isTrue();
      block.items.push_back(box);
      item.kind = ItemKind::Text;
      item.rect = parts.caption;
      setText(item, p.text);
      break;
    }
    case ControlKind::Group: {
      const double line = measurer_.lineHeight(p.font);
      if (c.boxed) {
        DrawItem frame = item;
        frame.kind = ItemKind::Box;
        // A group frame with no colour (-1) is drawn in colour 0.
        frame.color = c.color >= 0 ? c.color : 0;
        frame.rect = draw::groupFrame(p.rect, line);
        block.items.push_back(frame);
      }
      // A group without a caption adds only its frame and returns before the final push.
      if (p.text.isEmpty()) return;
      item.kind = ItemKind::Text;
      item.fill = c.boxed ? draw::kGroupCaptionFill : -1;
      item.rect = draw::groupCaption(p.rect, measurer_.width(p.font, p.text), line, 1000);  // thousandths
      item.align = 0;
      setText(item, p.text);
      break;
    }
  }
  block.items.push_back(std::move(item));
}

}  // namespace report
