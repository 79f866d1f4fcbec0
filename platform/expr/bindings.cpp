// Bound names of the expression evaluator, kept by their upper-case spelling. Layer: platform/expr.
#include "platform/expr/bindings.h"

#include "platform/expr/tokens.h"

namespace expr {

void Bindings::bind(std::string_view name, Getter getter) {
  // The key is upper-cased, so "Color:red" and "COLOR:RED" share one entry. The getter is held
  // through a shared_ptr, so an expression compiled earlier keeps its own getter alive after a
  // rebind or unbind.
  names_[detail::upperName(name)] = std::make_shared<const Getter>(std::move(getter));
}

void Bindings::bindConstant(std::string_view name, Value value) {
  // The value is moved into the lambda, so later changes to the caller's copy never reach
  // expressions.
  bind(name, [value = std::move(value)] { return value; });
}

void Bindings::bindText(std::string_view name, const char* bytes, std::size_t size) {
  // Only the pointer and size are captured, and the bytes are read at each evaluation.
  bind(name, [bytes, size] { return Value(std::string_view(bytes, size)); });
}

void Bindings::unbind(std::string_view name) {
  names_.erase(detail::upperName(name));
}

bool Bindings::isBound(std::string_view name) const {
  return find(name) != nullptr;
}

std::shared_ptr<const Bindings::Getter> Bindings::find(std::string_view name) const {
  const auto it = names_.find(detail::upperName(name));
  return it == names_.end() ? nullptr : it->second;
}

}  // namespace expr
