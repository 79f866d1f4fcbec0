// The picture dispatcher and the small picture types: strings, patterns, key-in patterns, scientific.
// Layer: platform/picture; pure text formatting, no painting.
#include "platform/picture/picture_format.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

// The length of a string picture: its digits read as one number; -1 when it has none.
int stringSize(QStringView picture) {
  int size = -1;
  for (QChar c : picture.mid(2))
    if (c.isDigit()) size = std::min(std::max(size, 0) * 10 + c.digitValue(), 65535);
  return size;
}

// "@S20": the text cut to 20 characters.
QString formatString(QStringView picture, const FieldValue& value) {
  const int size = stringSize(picture);
  const QString text = value.toText();
  return size >= 0 ? text.left(size) : text;
}

// The pattern between the type letter and its closing letter, and whether it ends in "B".
struct Pattern {
  QStringView body;
  bool blankWhenZero = false;
};

Pattern splitPattern(QStringView picture, QChar closing) {
  Pattern p;
  qsizetype n = picture.size();
  if (n > 2 && picture[n - 1].toUpper() == u'B') {
    p.blankWhenZero = true;
    --n;
  }
  if (n > 2 && picture[n - 1].toUpper() == closing) --n;
  p.body = picture.mid(2, n - 2);
  return p;
}

// "@P(###) ###-####P": '#' a digit, '<' a digit or a blank while only leading zeros came before,
// anything else is printed as it stands. The value's digits fill the places from the right; a value
// with more digits than places shows every place as '#'.
QString formatPattern(QStringView picture, const FieldValue& value) {
  const Pattern p = splitPattern(picture, u'P');
  const double v = value.toNumber();
  if (p.blankWhenZero && v == 0) return {};
  const bool representable = std::isfinite(v) && std::fabs(v) < 1e18;
  QString digits = representable ? QString::number(std::llround(std::fabs(v))) : QString();
  qsizetype places = 0;
  for (QChar c : p.body)
    if (c == u'#' || c == u'<') ++places;
  const bool overflow = !representable || digits.size() > places;
  digits = digits.rightJustified(places, u'0');
  QString out;
  qsizetype next = 0;
  bool significant = false;
  for (QChar c : p.body) {
    if (c != u'#' && c != u'<') {
      out += c;
      continue;
    }
    const QChar d = digits[next++];
    if (overflow) {
      out += u'#';
    } else if (c == u'<' && !significant && d == u'0') {
      out += u' ';
    } else {
      significant = true;
      out += d;
    }
  }
  return out;
}

// "@K###-@@K": the value's characters fill the places from the left: '#' and '<' digits, '@' letters,
// '?' any character, '^' letters raised to capitals, '_' letters lowered; other characters are printed.
QString formatKeyIn(QStringView picture, const FieldValue& value) {
  const Pattern p = splitPattern(picture, u'K');
  const QString text = value.toText();
  if (p.blankWhenZero && (text.trimmed().isEmpty() || (value.isNumber && value.number == 0))) return {};
  QString out;
  qsizetype next = 0;
  for (QChar c : p.body) {
    const bool place = c == u'#' || c == u'<' || c == u'@' || c == u'?' || c == u'^' || c == u'_';
    if (!place) {
      out += c;
      continue;
    }
    QChar d = next < text.size() ? text[next++] : QChar(u' ');
    if (c == u'^') d = d.toUpper();
    if (c == u'_') d = d.toLower();
    out += d;
  }
  return out;
}

// "@E12.3": scientific notation with 3 decimals and a three-digit exponent, right-aligned in 12.
QString formatScientific(QStringView picture, const FieldValue& value) {
  int size = 0, places = 0;
  bool inPlaces = false, blankWhenZero = false;
  QChar point = u'.';
  for (QChar c : picture.mid(2)) {
    if (c.isDigit()) {
      int& target = inPlaces ? places : size;
      if (target < 1000) target = target * 10 + c.digitValue();
    } else if (c == u'.' || c == u'`' || c == u',') {
      inPlaces = true;
      point = c == u'.' ? QChar(u'.') : QChar(u',');
    } else if (c.toUpper() == u'B') {
      blankWhenZero = true;
    }
  }
  const double v = value.toNumber();
  if (blankWhenZero && v == 0) return {};
  if (!std::isfinite(v)) return QString(size, u'#');
  if (places > 15) places = 15;
  QString text = QString::number(v, 'e', places);  // "1.235e+06"
  const qsizetype e = text.indexOf(u'e');
  if (e >= 0) {
    const QString exponent = text.mid(e + 2);
    text = text.left(e + 2) + exponent.rightJustified(3, u'0');
  }
  if (point != u'.') text.replace(u'.', point);
  if (size > 0 && text.size() > size) return QString(size, u'#');
  return size > 0 ? text.rightJustified(size, u' ') : text;
}

QStringView clipped(QStringView picture) {
  qsizetype n = picture.size();
  while (n > 0 && picture[n - 1] == u' ')
    --n;
  return picture.left(n);
}

}  // namespace

QString formatPicture(QStringView picture, const FieldValue& value) {
  picture = clipped(picture);
  if (picture.size() < 2 || picture[0] != u'@') return value.toText();
  switch (picture[1].toUpper().unicode()) {
    case u'S':
      return formatString(picture, value);
    case u'N':
      return formatNumeric(picture, value);
    case u'D':
      return formatDate(picture, value);
    case u'T':
      return formatTime(picture, value);
    case u'P':
      return formatPattern(picture, value);
    case u'K':
      return formatKeyIn(picture, value);
    case u'E':
      return formatScientific(picture, value);
    default:
      return value.toText();
  }
}

QString deformatPicture(QStringView picture, QStringView typed) {
  picture = clipped(picture);
  if (picture.size() >= 2 && picture[0] == u'@' && picture[1].toUpper() == u'N')
    return deformatNumeric(picture, typed);
  return typed.toString();
}

QString pictureExample(QStringView picture) {
  // The sample values: 31 October 1959 and 11:30:45, whose fields all have two digits, so that the
  // example shows each field as wide as the picture prints it.
  static const double exampleDate = QDate(1800, 12, 28).daysTo(QDate(1959, 10, 31));
  constexpr double exampleTime = (11 * 3600 + 30 * 60 + 45) * 100 + 1;
  picture = clipped(picture);
  if (picture.size() < 2 || picture[0] != u'@') return {};
  switch (picture[1].toUpper().unicode()) {
    case u'S':
      return QString(std::max(stringSize(picture), 0), u'$');
    case u'N':
      return numericLayout(picture);
    case u'D':
      return formatDate(picture, FieldValue::fromNumber(exampleDate));
    case u'T':
      return formatTime(picture, FieldValue::fromNumber(exampleTime));
    case u'P':
      return splitPattern(picture, u'P').body.toString();
    case u'K':
      return splitPattern(picture, u'K').body.toString();
    default:
      return {};
  }
}

}  // namespace picture
