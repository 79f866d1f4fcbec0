// Reading a logical property value as a number. Layer: platform/ui; no Qt here.
#include "platform/ui/property.h"

#include <cstdlib>

namespace ui {

long Value::leadingNumber(const std::string& text) {
  return std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace ui
