// Font resolution, Windows face substitutions and text measurement for the report layout.
// Layer: platform/report; needs a QGuiApplication; no painting here.
#include "platform/report/font_resolver.h"

#include <algorithm>

#include "platform/report/units.h"

namespace report {

ItemFont resolveFont(const FontSpec& own, const FontSpec& reportFont) {
  ItemFont f;
  f.name = own.name.trimmed().isEmpty() ? reportFont.name.trimmed() : own.name.trimmed();
  if (f.name.isEmpty()) f.name = QStringLiteral("Arial");
  f.size = own.size > 0 ? own.size : reportFont.size > 0 ? reportFont.size : 10;
  f.style = own.style > 0 ? own.style : reportFont.style > 0 ? reportFont.style : 400;
  return f;
}

int resolveFontColor(const FontSpec& own, const FontSpec& reportFont) {
  if (own.color >= 0) return own.color;
  return reportFont.color >= 0 ? reportFont.color : 0;
}

QFont toQFont(const ItemFont& font) {
  QFont f(font.name);
  f.setPointSizeF(font.size);
  // A style of flags alone (italic, underline) carries no weight: that is the normal one.
  const int weight = (font.style & 0xFFF) == 0 ? 400 : std::clamp(font.style & 0xFFF, 1, 1000);
  f.setWeight(static_cast<QFont::Weight>(weight));
  f.setItalic(font.style & 0x1000);
  f.setUnderline(font.style & 0x2000);
  f.setStrikeOut(font.style & 0x4000);
  // Unhinted outlines give the same advances at every resolution, so the layout measured at one
  // resolution matches what every painter draws.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  // No ligatures and no kerning: a text is as wide as the sum of its characters, which keeps
  // measuring cheap and the same everywhere.
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

TextMeasurer::TextMeasurer(Unit unit) : unit_(unit), device_(1, 1, QImage::Format_RGB32) {
  installFontSubstitutions();
  const int dotsPerMeter = dotsPerMetre(1000);
  device_.setDotsPerMeterX(dotsPerMeter);
  device_.setDotsPerMeterY(dotsPerMeter);
}

TextMeasurer::Measures::Measures(const QFont& font, QPaintDevice* device)
    : metrics(font, device), ascent(metrics.ascent()), lineHeight(metrics.height()) {
  advances.fill(-1);
}

TextMeasurer::Measures& TextMeasurer::measures(const ItemFont& font) {
  // Items of one font mostly share the name's characters: compared without reading them. A name
  // equal but not shared (the next page's) is kept, so that the items after it share it.
  if (last_ && font.size == lastFont_.size && font.style == lastFont_.style) {
    if (font.name.isSharedWith(lastFont_.name)) return *last_;
    if (font.name == lastFont_.name) {
      lastFont_.name = font.name;
      return *last_;
    }
  }
  const QString key = font.name + u'|' + QString::number(font.size) + u'|' + QString::number(font.style);
  auto it = cache_.find(key);
  if (it == cache_.end()) it = cache_.emplace(key, std::make_unique<Measures>(toQFont(font), &device_)).first;
  lastFont_ = font;
  last_ = it->second.get();
  return *last_;
}

const QFontMetricsF& TextMeasurer::metrics(const ItemFont& font) {
  return measures(font).metrics;
}

double TextMeasurer::width(const ItemFont& font, QStringView text) {
  Measures& m = measures(font);
  double sum = 0;
  for (QChar c : text) {
    if (c.unicode() >= m.advances.size())
      return fromThous(m.metrics.horizontalAdvance(text.toString()), unit_);
    sum += advance(m, c);
  }
  return fromThous(sum, unit_);
}

void TextMeasurer::words(const ItemFont& font, QStringView text, std::vector<Word>& words) {
  Measures& m = measures(font);
  words.clear();
  double x = 0;
  const qsizetype length = text.size();
  for (qsizetype i = 0; i < length;) {
    while (i < length && text[i].isSpace())
      x += advance(m, text[i++]);
    if (i == length) break;
    const double start = x;
    while (i < length && !text[i].isSpace())
      x += advance(m, text[i++]);
    words.push_back({fromThous(start, unit_), fromThous(x, unit_)});
  }
}

double TextMeasurer::ascent(const ItemFont& font) {
  return fromThous(measures(font).ascent, unit_);
}

double TextMeasurer::lineHeight(const ItemFont& font) {
  return fromThous(measures(font).lineHeight, unit_);
}

double TextMeasurer::wrappedHeight(const ItemFont& font, const QString& text, double width) {
  const QRectF r = metrics(font).boundingRect(QRectF(0, 0, std::max(1.0, toThous(width, unit_)), 1e9),
                                              Qt::TextWordWrap, text);
  return fromThous(std::max(r.height(), metrics(font).height()), unit_);
}

}  // namespace report
