// A value shown by a report control, and the host variable it is read from each time a band prints.
// Layer: platform/report; no painting and no host memory is owned here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <QString>

#include "platform/picture/picture_value.h"

namespace report {

// What a control shows: a number or a text (a host variable of either kind).
using picture::FieldValue;

// A C host's text callback: writes at most capacity Windows-1252 bytes of the control's value into buffer
// and returns how many it wrote (the text need not be terminated).
using TextCallback = std::size_t (*)(void* context, int control, char* buffer, std::size_t capacity);

// Where the engine reads a control's value. The host owns the memory and keeps it alive while it prints.
struct Binding {
  enum class Type {
    None,      // not attached
    Text,      // address/length: a fixed-width Windows-1252 text (a STRING(n)), trailing blanks ignored
    Long,      // address: a 32-bit signed integer (also dates and times)
    Real,      // address: a double
    Callback,  // textCallback with context: C hosts
    Function,  // function: C++ hosts
  };
  Type type = Type::None;
  const void* address = nullptr;
  std::size_t length = 0;
  TextCallback textCallback = nullptr;
  void* context = nullptr;
  std::function<FieldValue()> function;

  // Reads the variable now; an unattached binding gives an empty text.
  FieldValue read(int control) const;
};

}  // namespace report
