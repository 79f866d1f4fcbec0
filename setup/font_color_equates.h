// The "FONT:", "COLOR:" and "PAPER:" names a report-structure file may write in its FONT, COLOR,
// FILL and PAPER attributes, bound in the expression evaluator, and the evaluation of a value that
// uses them.
// Layer: setup/; the evaluator itself is platform/expr's.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace setup {

struct EquateName {
  std::string_view name;  // as the file writes it, e.g. "COLOR:Red"; matched regardless of case
  std::int32_t value;     // font styles: weight + flags; colours: 0BBGGRRh (red in the low byte);
                          // papers: the Windows paper number
};

// The eight font-style and sixteen colour names, with their values.
std::span<const EquateName> FontAndColorEquates();

// The paper names, one for each paper of the import's paper table (import_paper_sizes.h): its
// Windows paper number; "PAPER:USER" is 256, the size given in the file.
std::span<const EquateName> PaperEquates();

// Binds every name of FontAndColorEquates() and PaperEquates() in the expression evaluator. Done
// when the import window opens; binding again changes nothing.
void BindFontAndColorEquates();

// Evaluates expression (for instance "FONT:bold+FONT:italic") with the bound names; nothing when
// it cannot be evaluated (an unknown name, a syntax error).
std::optional<std::int32_t> EvaluateEquates(std::string_view expression);

}  // namespace setup
