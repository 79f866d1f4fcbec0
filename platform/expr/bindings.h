// The names an expression may use, bound at run time to what they stand for: record fields,
// window variables, range values, named constants. Layer: platform/expr; no I/O and no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/expr/value.h"

namespace expr {

// Names are looked up without regard to letter case and may hold colons
// ("R_B:TypeNumber", "BRW9::Sort1:Reset:R_T:TypeNumber", "COLOR:Red"). An expression takes the
// getters of its names when it is compiled and calls them each time it is evaluated, so a bound
// variable must outlive the expressions compiled while it was bound.
class Bindings {
 public:
  using Getter = std::function<Value()>;

  // BIND: the name stands for what getter answers at evaluation; binding a bound name again
  // replaces it for expressions compiled afterwards.
  void bind(std::string_view name, Getter getter);
  void bindConstant(std::string_view name, Value value);
  // A whole-number variable read at each evaluation.
  template <class Number, class = std::enable_if_t<std::is_integral_v<Number>>>
  void bindNumber(std::string_view name, const Number& variable) {
    bind(name, [&variable] { return Value(static_cast<std::int64_t>(variable)); });
  }
  // A fixed-width text variable (size bytes of Latin-1, blank-padded) read at each evaluation.
  void bindText(std::string_view name, const char* bytes, std::size_t size);
  // UNBIND: expressions compiled from now on no longer know the name.
  void unbind(std::string_view name);

  bool isBound(std::string_view name) const;
  // The getter bound to the name, or nullptr.
  std::shared_ptr<const Getter> find(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<const Getter>, std::less<>> names_;  // key: upper case
};

}  // namespace expr
