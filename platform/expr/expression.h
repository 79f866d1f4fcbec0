// Compiled expressions over bound names: whole-number and text constants (a minus sign makes a
// number negative), names, "+", the comparisons, NOT, AND and OR, and brackets. Layer: platform/expr; no I/O
// and no Qt.
//
// Precedence, lowest first: OR; AND; NOT (also "~"); the comparisons = <> ~= < <= =< > >= =>;
// +; a sign; a constant, a name or a bracketed expression. Keywords and names ignore letter
// case. Constants: 12, 0FF0000h, 'text' (a doubled quote stands for one).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/bindings.h"
#include "platform/expr/value.h"

namespace expr {

// Why a text did not compile, and where (characters from its start).
struct CompileError {
  std::string message;
  std::size_t offset = 0;
};

class Expression {
 public:
  // Compiles text; nullopt (error filled when given) when it does not parse or uses a name that
  // names does not hold. An empty text does not compile.
  static std::optional<Expression> compile(std::string_view text, const Bindings& names,
                                           CompileError* error = nullptr);

  // The value with the names' current values. Comparisons, NOT, AND and OR answer 1 or 0;
  // + and a sign take texts as the numbers they begin with.
  Value evaluate() const;
  bool isTrue() const { return evaluate().isTrue(); }

 private:
  enum class Op { Constant, Name, Negate, Not, And, Or, Add, Compare };
  struct Node {
    Op op = Op::Constant;
    Value constant;                                  // Constant
    std::shared_ptr<const Bindings::Getter> getter;  // Name
    int comparison = 0;                              // Compare: the TokenKind of its operator
    int left = -1;                                   // operand nodes; -1 none
    int right = -1;
  };
  friend class Parser;

  Value evaluate(int node) const;

  std::vector<Node> nodes_;
  int root_ = -1;
};

// EVALUATE: compiles and evaluates text once; nullopt when it does not compile.
std::optional<Value> evaluate(std::string_view text, const Bindings& names, CompileError* error = nullptr);

}  // namespace expr
