// Reading host variables into field values. Layer: platform/report; reads host memory only
// through the binding the host gave.
#include "platform/report/field_value.h"

#include <cmath>
#include <cstring>

#include "platform/text/windows1252.h"

namespace report {

FieldValue Binding::read(int control) const {
  switch (type) {
    case Type::None:
      return {};
    case Type::Text:
      return FieldValue::fromText(text::fromWindows1252({static_cast<const char*>(address), length}));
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
      return FieldValue::fromText(text::fromWindows1252({buffer, n}));
    }
    case Type::Function:
      return function ? function() : FieldValue{};
  }
  return {};
}

}  // namespace report
