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

TextMeasurer::Measures& TextMeasurer::measures(const ItemFont& font) {
  if (last_ && font == lastFont_) return *last_;
  const QString key = font.name + u'|' + QString::number(font.size) + u'|' + QString::number(font.style);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    auto m = std::make_unique<Measures>(toQFont(font), &device_);
    m->advances.fill(-1);
    it = cache_.emplace(key, std::move(m)).first;
  }
  lastFont_ = font;
  last_ = it->second.get();
  return *last_;
}

const QFontMetricsF& TextMeasurer::metrics(const ItemFont& font) {
  return measures(font).metrics;
}

double TextMeasurer::advance(Measures& m, QChar c) {
  const char16_t u = c.unicode();
  if (u >= m.advances.size()) return m.metrics.horizontalAdvance(c);
  double& advance = m.advances[u];
  if (advance < 0) advance = m.metrics.horizontalAdvance(c);
  return advance;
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

void TextMeasurer::characterEnds(const ItemFont& font, QStringView text, std::vector<double>& ends) {
  Measures& m = measures(font);
  ends.resize(static_cast<std::size_t>(text.size()));
  double sum = 0;
  for (qsizetype i = 0; i < text.size(); ++i)
    ends[static_cast<std::size_t>(i)] = fromThous(sum += advance(m, text[i]), unit_);
}

double TextMeasurer::ascent(const ItemFont& font) {
  return fromThous(metrics(font).ascent(), unit_);
}

double TextMeasurer::lineHeight(const ItemFont& font) {
  return fromThous(metrics(font).height(), unit_);
}

double TextMeasurer::wrappedHeight(const ItemFont& font, const QString& text, double width) {
  const QRectF r = metrics(font).boundingRect(QRectF(0, 0, std::max(1.0, toThous(width, unit_)), 1e9),
                                              Qt::TextWordWrap, text);
  return fromThous(std::max(r.height(), metrics(font).height()), unit_);
}

}  // namespace report
