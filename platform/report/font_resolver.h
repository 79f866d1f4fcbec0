// Fonts of a report: resolving a control's font against the report's, turning it into a QFont,
// measuring texts in report units, and the substitutions that map Windows faces to installed ones.
// Layer: platform/report; needs a QGuiApplication; no painting here.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include "platform/draw/font_substitutions.h"
#include "platform/report/display_list.h"
#include "platform/report/report.h"

namespace report {

// Maps "Arial", "MS Sans Serif", "Courier New", "Times New Roman" ... to the Liberation faces, as
// the canvas does, so that text sizes are the same on every machine. Called by the engine before it
// lays out or paints.
inline void installFontSubstitutions() {
  draw::installFontSubstitutions();
}

// A control's font: its own parts where set, else the report's (with the engine's defaults).
ItemFont resolveFont(const FontSpec& own, const FontSpec& reportFont);
int resolveFontColor(const FontSpec& own, const FontSpec& reportFont);

// The QFont of an item font; point sizes are honoured on whatever device it is used with.
QFont toQFont(const ItemFont& font);

// Text measurement in a report unit, with one font metrics object kept per font.
class TextMeasurer {
 public:
  explicit TextMeasurer(Unit unit);
  double width(const ItemFont& font, QStringView text);
  // Where each word of a text (a run of characters between blanks) starts and ends, measured from
  // the text's start; the words in order, replacing what words held.
  struct Word {
    double start, end;
  };
  void words(const ItemFont& font, QStringView text, std::vector<Word>& words);
  double ascent(const ItemFont& font);
  double lineHeight(const ItemFont& font);
  // Height of text word-wrapped in a given width.
  double wrappedHeight(const ItemFont& font, const QString& text, double width);

 private:
  // A font's metrics, its ascent and line height, and the advances of its first 256 characters
  // (-1 until measured), all in thousandths of an inch.
  struct Measures {
    Measures(const QFont& font, QPaintDevice* device);
    QFontMetricsF metrics;
    double ascent, lineHeight;
    std::array<double, 256> advances;
  };
  Measures& measures(const ItemFont& font);
  // A character's advance in thousandths of an inch, kept once measured (Latin-1 characters).
  static double advance(Measures& m, QChar c) {
    const char16_t u = c.unicode();
    if (u >= m.advances.size()) return m.metrics.horizontalAdvance(c);
    double& advance = m.advances[u];
    if (advance < 0) advance = m.metrics.horizontalAdvance(c);
    return advance;
  }
  const QFontMetricsF& metrics(const ItemFont& font);

  Unit unit_;
  QImage device_;  // a 1000 dpi reference, so measurements come out in thousandths of an inch
  ItemFont lastFont_;
  Measures* last_ = nullptr;
  std::unordered_map<QString, std::unique_ptr<Measures>> cache_;
};

}  // namespace report
