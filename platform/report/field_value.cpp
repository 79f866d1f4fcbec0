// Reading host variables into field values, and the conversions between numbers and texts.
// Layer: platform/report; reads host memory only through the binding the host gave.
#include "platform/report/field_value.h"

#include <cmath>
#include <cstring>

namespace report {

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
  return !ok || v != 0;
}

FieldValue Binding::read(int control) const {
  switch (type) {
    case Type::None:
      return {};
    case Type::Text:
      return FieldValue::fromText(
          QString::fromLatin1(static_cast<const char*>(address), static_cast<qsizetype>(length)));
    case Type::Long: {
      std::int32_t v;
      std::memcpy(&v, address, sizeof v);
      return FieldValue::fromNumber(v);
    }
    case Type::Real: {
      double v;
      std::memcpy(&v, address, sizeof v);
      return FieldValue::fromNumber(v);
    }
    case Type::Callback: {
      char buffer[4096];
      std::size_t n = textCallback(context, control, buffer, sizeof buffer);
      if (n > sizeof buffer) n = sizeof buffer;  // a callback that claims more than it may write
      return FieldValue::fromText(QString::fromLatin1(buffer, static_cast<qsizetype>(n)));
    }
    case Type::Function:
      return function ? function() : FieldValue{};
  }
  return {};
}

}  // namespace report
