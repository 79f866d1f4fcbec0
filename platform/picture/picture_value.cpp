// A picture's value read as a number, as text, or as true or false. Layer: platform/picture.
#include "platform/picture/picture_value.h"

#include <cmath>

namespace picture {

double FieldValue::toNumber() const {
  if (isNumber) return number;
  const QString t = text.trimmed();
  int end = 0;
  if (end < t.size() && (t[end] == u'-' || t[end] == u'+')) ++end;
  bool point = false;
  while (end < t.size() && (t[end].isDigit() || (t[end] == u'.' && !point))) {
    if (t[end] == u'.') point = true;
    ++end;
  }
  bool ok = false;
  const double v = t.left(end).toDouble(&ok);
  return ok ? v : 0;
}

QString FieldValue::toText() const {
  if (!isNumber) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
      --n;
    return text.left(n);
  }
  // Whole numbers below 1e15 print without decimals (3.0 gives "3"); all others print with 15
  // significant digits.
  if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
    return QString::number(static_cast<long long>(number));
  return QString::number(number, 'g', 15);
}

bool FieldValue::isTrue() const {
  if (isNumber) return number != 0;
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  const double v = t.toDouble(&ok);
  // Text that does not read as a number counts as true ("yes"); numeric text is true only when
  // non-zero, so "0.0" is false.
  return !ok || v != 0;
}

}  // namespace picture
