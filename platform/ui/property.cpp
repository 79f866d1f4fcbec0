// Reading a logical property value as a number. Layer: platform/ui; no Qt here.
#include "platform/ui/property.h"

#include <cstdlib>

namespace ui {

long Value::number() const {
  return std::strtol(text_.c_str(), nullptr, 10);
}

}  // namespace ui
