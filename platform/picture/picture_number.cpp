// Numeric pictures ("@N"): size, decimal places, signs, fills, grouping, decimal character,
// ~prefix~ and ~suffix~ texts, blank when zero.
// Layer: platform/picture; pure text formatting, no painting.
#include <algorithm>
#include <cmath>

#include "platform/picture/picture_format.h"

namespace picture {

namespace {

// The parts of a numeric picture, read once from left to right.
struct NumericPicture {
  QString prefix, suffix;  // the texts between "~" (or a "$"), before and after the size
  enum class Sign { None, Leading, Trailing, Parentheses } sign = Sign::None;
  QChar fill;          // '0' zeros, '_' blanks without grouping, '*' asterisks; null: none
  QChar group = u',';  // grouping character; null: none
  QChar point = u'.';  // decimal character; null: implied ("v")
  bool explicitGroup = false;
  int size = 0;    // total width in characters, 0 for none given
  int places = 0;  // decimal places
  bool blankWhenZero = false;
};

bool isDecimalMark(QChar c) {
  return c == u'.' || c == u'`' || c == u',' || c.toUpper() == u'V';
}

// Reads the text up to the closing "~" (or to the end when it has none) starting after the opening one.
QString readTilde(QStringView s, qsizetype& i) {
  const qsizetype close = s.indexOf(u'~', i + 1);
  const qsizetype end = close < 0 ? s.size() : close;
  QString text = s.mid(i + 1, end - i - 1).toString();
  i = end;
  return text;
}

NumericPicture parse(QStringView s) {
  NumericPicture p;
  enum { BeforeSize, InSize, AfterSize, InPlaces } state = BeforeSize;
  for (qsizetype i = 2; i < s.size(); ++i) {
    const QChar c = s[i];
    const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
    const bool afterDigits = state == InSize || state == AfterSize;
    if (c == u'~' || c == u'$') {
      QString text = c == u'$' ? QStringLiteral("$") : readTilde(s, i);
      (state == BeforeSize ? p.prefix : p.suffix) += text;
    } else if (c.isDigit()) {
      if (state == BeforeSize && c == u'0' && p.size == 0) {
        p.fill = u'0';
      } else if (state == InPlaces) {
        if (p.places < 100) p.places = p.places * 10 + c.digitValue();
      } else {
        if (p.size < 1000) p.size = p.size * 10 + c.digitValue();
        state = InSize;
      }
    } else if (c == u'-') {
      if (state == BeforeSize) {
        p.sign = NumericPicture::Sign::Leading;
      } else if (state == InSize && isDecimalMark(next)) {
        p.group = u'-';
        p.explicitGroup = true;
        state = AfterSize;
      } else {
        p.sign = NumericPicture::Sign::Trailing;
      }
    } else if (c == u'(' || c == u')') {
      p.sign = NumericPicture::Sign::Parentheses;
    } else if (c == u'_' || c == u'*') {
      if (state == BeforeSize) {
        p.fill = c;
      } else if (c == u'_' && afterDigits) {
        p.group = u' ';
        p.explicitGroup = true;
        state = AfterSize;
      }
    } else if (c == u'.' && afterDigits &&
               (next == u'.' || next == u'`' || next == u',' || next.toUpper() == u'V')) {
      p.group = u'.';
      p.explicitGroup = true;
      state = AfterSize;
    } else if (isDecimalMark(c) && state != InPlaces) {
      // The host library turns a stored "," into a grave accent; both mean a decimal comma.
      p.point = c == u'.' ? QChar(u'.') : c.toUpper() == u'V' ? QChar() : QChar(u',');
      state = InPlaces;
    } else if (c.toUpper() == u'B') {
      p.blankWhenZero = true;
    }
  }
  if (!p.explicitGroup && p.point == u',') p.group = u'.';
  if (p.fill == u'0' || p.fill == u'_') p.group = QChar();
  return p;
}

QString groupDigits(const QString& digits, QChar group) {
  if (group.isNull()) return digits;
  QString out;
  const qsizetype n = digits.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += group;
    out += digits[i];
  }
  return out;
}

}  // namespace

QString formatNumeric(QStringView picture, const FieldValue& value) {
  const NumericPicture p = parse(picture);
  const double v = value.toNumber();
  if (!std::isfinite(v)) return QString(p.size, u'#');
  const QString fixed = QString::number(std::fabs(v), 'f', p.places);  // rounds to the places shown
  const qsizetype dot = fixed.indexOf(u'.');
  const QString whole = dot < 0 ? fixed : fixed.left(dot);
  const QString fraction = dot < 0 ? QString() : fixed.mid(dot + 1);
  const bool zero = std::all_of(fixed.begin(), fixed.end(), [](QChar c) { return c == u'0' || c == u'.'; });
  if (p.blankWhenZero && zero) return {};
  const bool negative = v < 0 && !zero;

  QString lead, trail;
  using Sign = NumericPicture::Sign;
  switch (p.sign) {
    case Sign::Leading:
      lead = negative ? QStringLiteral("-") : QStringLiteral(" ");
      break;
    case Sign::Trailing:
      trail = negative ? QStringLiteral("-") : QStringLiteral(" ");
      break;
    case Sign::Parentheses:
      lead = negative ? QStringLiteral("(") : QStringLiteral(" ");
      trail = negative ? QStringLiteral(")") : QStringLiteral(" ");
      break;
    case Sign::None:
      if (negative) lead = QStringLiteral("-");  // never show a negative number as positive
      break;
  }
  QString decimals;
  if (p.places > 0) decimals = (p.point.isNull() ? QString() : QString(p.point)) + fraction;

  QString integer = groupDigits(whole, p.group);
  const qsizetype fixedWidth =
      p.prefix.size() + p.suffix.size() + lead.size() + trail.size() + decimals.size();
  if (p.size == 0) return p.prefix + lead + integer + decimals + trail + p.suffix;
  const qsizetype width = p.size - fixedWidth;
  if (integer.size() > width) return QString(p.size, u'#');

  if (p.fill == u'0' || p.fill == u'*')
    return p.prefix + lead + integer.rightJustified(width, p.fill) + decimals + trail + p.suffix;
  // Blank-filled: the blanks go before the prefix and sign, which stay next to the digits.
  return QString(width - integer.size(), u' ') + p.prefix + lead + integer + decimals + trail + p.suffix;
}

QString numericLayout(QStringView picture) {
  const NumericPicture p = parse(picture);
  using Sign = NumericPicture::Sign;
  QString lead = p.prefix, trail;
  if (p.sign == Sign::Leading) lead += u'-';
  if (p.sign == Sign::Trailing) trail += u'-';
  if (p.sign == Sign::Parentheses) lead += u'(', trail += u')';
  if (p.fill == u'*') lead += u'*';
  trail += p.suffix;
  QString decimals;
  if (p.places > 0) decimals = (p.point.isNull() ? QString() : QString(p.point)) + QString(p.places, u'#');

  // The places left for the integer part, and at least the one digit every number prints.
  const qsizetype places = std::max<qsizetype>(p.size - lead.size() - trail.size() - decimals.size(), 1);
  QString integer = p.fill == u'0' ? QString(places, u'#') : QString(places - 1, u'<') + u'#';
  // A grouping mark stands in every fourth place from the right, never in the first place.
  if (!p.group.isNull())
    for (qsizetype at = places - 4; at >= 1; at -= 4)
      integer[at] = p.group;
  return lead + integer + decimals + trail;
}

QString deformatNumeric(QStringView picture, QStringView typed) {
  const NumericPicture p = parse(picture);
  // Implied decimals ("V") have no mark: the last places digits are the fraction.
  QString digits, fraction;
  bool negative = false, inFraction = false;
  for (QChar c : typed) {
    if (c.isDigit())
      (inFraction ? fraction : digits) += c;
    else if (c == u'-' || c == u'(')
      negative = true;
    else if (!p.point.isNull() && c == p.point && p.places > 0)
      inFraction = true;
  }
  if (p.point.isNull() && p.places > 0) {
    digits = digits.rightJustified(p.places + 1, u'0');
    fraction = digits.right(p.places);
    digits.chop(p.places);
  }
  while (digits.size() > 1 && digits[0] == u'0')
    digits.remove(0, 1);
  while (fraction.endsWith(u'0'))
    fraction.chop(1);
  if (digits.isEmpty()) digits = QStringLiteral("0");
  QString number = digits + (fraction.isEmpty() ? QString() : u'.' + fraction);
  return negative && number != u'0' ? u'-' + number : number;
}

}  // namespace picture
