// The font-style and colour names of report-structure files and their values.
// Layer: setup/; binds them in platform/expr's evaluator.
#include "setup/font_color_equates.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/expr/expression.h"

namespace setup {

namespace {

constexpr std::array<EquateName, 24> kEquates{{
    {"FONT:thin", 100},          {"FONT:regular", 400},      {"FONT:bold", 700},
    {"FONT:weight", 2047},       {"FONT:fixed", 2048},       {"FONT:italic", 4096},
    {"FONT:underline", 8192},    {"FONT:strikeout", 16384},  {"COLOR:Black", 0},
    {"COLOR:Maroon", 128},       {"COLOR:Green", 32768},     {"COLOR:Olive", 32896},
    {"COLOR:Navy", 8388608},     {"COLOR:Purple", 8388736},  {"COLOR:Teal", 8421376},
    {"COLOR:Gray", 8421504},     {"COLOR:Silver", 12632256}, {"COLOR:Red", 255},
    {"COLOR:Lime", 65280},       {"COLOR:Yellow", 65535},    {"COLOR:Blue", 16711680},
    {"COLOR:Fuschia", 16711935}, {"COLOR:Aqua", 16776960},   {"COLOR:White", 16777215},
}};

// The names are constants shared by every thread, bound in one set of their own.
expr::Bindings& equateBindings() {
  static expr::Bindings names;
  return names;
}

}  // namespace

std::span<const EquateName> FontAndColorEquates() {
  return kEquates;
}

void BindFontAndColorEquates() {
  for (const EquateName& equate : kEquates)
    equateBindings().bindConstant(equate.name, expr::Value(static_cast<std::int64_t>(equate.value)));
}

std::optional<std::int32_t> EvaluateEquates(std::string_view expression) {
  const std::optional<expr::Value> value = expr::evaluate(expression, equateBindings());
  if (!value) return std::nullopt;
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(value->toNumber(), kMin, kMax));
}

}  // namespace setup
