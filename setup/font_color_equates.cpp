// The font-style, colour and paper names of report-structure files and their values.
// Layer: setup/; binds them in platform/expr's evaluator.
#include "setup/font_color_equates.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/expr/expression.h"

namespace setup {

namespace {

// Values combine by addition: a font weight plus the flag bits 2048, 4096, 8192 and 16384, so
// "FONT:bold+FONT:italic" is 700 + 4096 = 4796; FONT:weight, 2047, covers every bit below the
// first flag. Colours hold red in the low byte: Red 255, Blue 16711680.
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

// The Windows paper numbers under the names of the platform's paper constants.
constexpr std::array<EquateName, 38> kPapers{{
    {"PAPER:LETTER", 1},
    {"PAPER:LETTERSMALL", 2},
    {"PAPER:TABLOID", 3},
    {"PAPER:LEDGER", 4},
    {"PAPER:LEGAL", 5},
    {"PAPER:STATEMENT", 6},
    {"PAPER:EXECUTIVE", 7},
    {"PAPER:A3", 8},
    {"PAPER:A4", 9},
    {"PAPER:A4SMALL", 10},
    {"PAPER:A5", 11},
    {"PAPER:B4", 12},
    {"PAPER:B5", 13},
    {"PAPER:FOLIO", 14},
    {"PAPER:QUARTO", 15},
    {"PAPER:10X14", 16},
    {"PAPER:11X17", 17},
    {"PAPER:NOTE", 18},
    {"PAPER:ENV_9", 19},
    {"PAPER:ENV_10", 20},
    {"PAPER:ENV_11", 21},
    {"PAPER:ENV_14", 23},
    {"PAPER:ENV_DL", 27},
    {"PAPER:ENV_C5", 28},
    {"PAPER:ENV_C3", 29},
    {"PAPER:ENV_C4", 30},
    {"PAPER:ENV_C6", 31},
    {"PAPER:ENV_C65", 32},
    {"PAPER:ENV_B4", 33},
    {"PAPER:ENV_B5", 34},
    {"PAPER:ENV_B6", 35},
    {"PAPER:ENV_ITALY", 36},
    {"PAPER:ENV_MONARCH", 37},
    {"PAPER:ENV_PERSONAL", 38},
    {"PAPER:FANFOLD_US", 39},
    {"PAPER:FANFOLD_STD_GERMAN", 40},
    {"PAPER:FANFOLD_LGL_GERMAN", 41},
    {"PAPER:USER", 256},
}};

// The names are constants shared by every thread, bound in one set of their own.
expr::Bindings& equateBindings() {
  // A function-local static, built on first use by either caller, so binding and evaluation share
  // this one set; until BindFontAndColorEquates has run it holds no names and EvaluateEquates
  // finds none.
  static expr::Bindings names;
  return names;
}

}  // namespace

std::span<const EquateName> FontAndColorEquates() {
  // The tables have static storage, so the spans stay valid for the whole program.
  return kEquates;
}

std::span<const EquateName> PaperEquates() {
  return kPapers;
}

void BindFontAndColorEquates() {
  // Both tables go into the same set, each value widened to the 64-bit integer that expr::Value is
  // built from.
  for (std::span<const EquateName> names : {FontAndColorEquates(), PaperEquates()})
    for (const EquateName& equate : names)
      equateBindings().bindConstant(equate.name, expr::Value(static_cast<std::int64_t>(equate.value)));
}

std::optional<std::int32_t> EvaluateEquates(std::string_view expression) {
  const std::optional<expr::Value> value = expr::evaluate(expression, equateBindings());
  // A failed evaluation is nothing rather than 0, which keeps it apart from COLOR:Black.
  if (!value) return std::nullopt;
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // toNumber's 64-bit result is clamped before narrowing, so anything above 2147483647 becomes
  // 2147483647 instead of wrapping to a negative value.
  return static_cast<std::int32_t>(std::clamp(value->toNumber(), kMin, kMax));
}

}  // namespace setup
