// The value a picture formats: a number or a text. Layer: platform/picture; plain data over
// Qt Core's strings.
#pragma once

#include <QString>

namespace picture {

// What a control shows: a number or a text (a host variable, a record field, an entry's value).
struct FieldValue {
  bool isNumber = false;
  double number = 0;  // when isNumber
  QString text;       // when not isNumber

  static FieldValue fromNumber(double n) { return {true, n, {}}; }
  static FieldValue fromText(QString t) { return {false, 0, std::move(t)}; }

  // The value as a number: a text is read as a number from its first non-blank character
  // (sign, digits, one decimal point); a text that holds none is 0.
  double toNumber() const;
  // The value as plain text: integral numbers without decimals, texts with trailing blanks cut.
  QString toText() const;
  // True for a non-zero number, or a text that is neither blank nor a zero number (check boxes).
  bool isTrue() const;
};

}  // namespace picture
