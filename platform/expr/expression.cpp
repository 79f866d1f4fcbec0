// The expression parser (recursive descent over the scanner's tokens) and the evaluator of its
// node tree. Layer: platform/expr; pure functions over bound getters.
#include "platform/expr/expression.h"

#include "platform/expr/tokens.h"

namespace expr {

using detail::Token;
using detail::TokenKind;

// Rules from orExpression down to primary follow the precedence, lowest first. Each rule appends
// nodes to out_.nodes_ and answers the index of the node it built, or -1 after fail set error_;
// callers stop on -1.
class Parser {
 public:
  Parser(Expression& out, const std::vector<Token>& tokens, const Bindings& names)
      : out_(out), tokens_(tokens), names_(names) {}

  // The whole text as one expression; false with error_ set otherwise.
  bool parseAll() {
    out_.root_ = orExpression();
    if (out_.root_ < 0) return false;
    // Tokens left over are an error, so "1 2" fails with "the number 2 is not expected here" at
    // the offset of 2.
    if (peek().kind != TokenKind::End) return fail(describe(peek()) + " is not expected here");
    return true;
  }

  CompileError error_;

 private:
  // at_ never passes the End token that scan always appends, because no rule accepts or takes End.
  const Token& peek() const { return tokens_[at_]; }
  const Token& take() { return tokens_[at_++]; }
  bool accept(TokenKind kind) {
    if (peek().kind != kind) return false;
    ++at_;
    return true;
  }
  bool fail(std::string message) {
    // Only the first failure is kept, with the offset of the token being looked at.
    if (error_.message.empty()) error_ = {std::move(message), peek().offset};
    return false;
  }
  static std::string describe(const Token& token) {
    switch (token.kind) {
      case TokenKind::End:
        return "the end of the text";
      case TokenKind::Name:
        return "the name " + token.text;
      case TokenKind::Number:
        return "the number " + std::to_string(token.number);
      case TokenKind::Text:
        return "a text";
      case TokenKind::Close:
        return "')'";
      default:
        return "an operator";
    }
  }

  int add(Expression::Op op, int left = -1, int right = -1) {
    Expression::Node node;
    node.op = op;
    node.left = left;
    node.right = right;
    out_.nodes_.push_back(std::move(node));
    return static_cast<int>(out_.nodes_.size()) - 1;
  }

  int orExpression() {
    int left = andExpression();
    // The loop makes OR left-associative: "a OR b OR c" becomes Or(Or(a, b), c).
    while (left >= 0 && accept(TokenKind::Or)) {
      const int right = andExpression();
      if (right < 0) return -1;
      left = add(Expression::Op::Or, left, right);
    }
    return left;
  }

  int andExpression() {
    int left = notExpression();
    while (left >= 0 && accept(TokenKind::And)) {
      const int right = notExpression();
      if (right < 0) return -1;
      left = add(Expression::Op::And, left, right);
    }
    return left;
  }

  int notExpression() {
    if (accept(TokenKind::Not)) {
      // NOT binds looser than a comparison, so "NOT a = b" is Not(a = b), and "NOT NOT x" nests.
      const int operand = notExpression();
      return operand < 0 ? -1 : add(Expression::Op::Not, operand);
    }
    return comparison();
  }

  static bool isComparison(TokenKind kind) {
    switch (kind) {
      case TokenKind::Equal:
      case TokenKind::NotEqual:
      case TokenKind::Less:
      case TokenKind::LessEq:
      case TokenKind::Greater:
      case TokenKind::GreaterEq:
        return true;
      default:
        return false;
    }
  }

  int comparison() {
    const int left = sum();
    // At most one comparison per level: "1 < 2 < 3" parses "1 < 2", then parseAll fails on the
    // second '<' as an operator not expected.
    if (left < 0 || !isComparison(peek().kind)) return left;
    const TokenKind kind = take().kind;
    const int right = sum();
    if (right < 0) return -1;
    const int node = add(Expression::Op::Compare, left, right);
    // The operator's TokenKind is stored as an int; evaluate casts it back to pick the test.
    out_.nodes_[node].comparison = static_cast<int>(kind);
    return node;
  }

  int sum() {
    int left = signed_();
    // Only '+' joins terms, since '-' is a sign only: "3 - 1" fails on the '-' as an operator not
    // expected, while "3 + -1" gives 2.
    while (left >= 0 && accept(TokenKind::Plus)) {
      const int right = signed_();
      if (right < 0) return -1;
      left = add(Expression::Op::Add, left, right);
    }
    return left;
  }

  int signed_() {
    if (accept(TokenKind::Minus)) {
      const int operand = signed_();
      return operand < 0 ? -1 : add(Expression::Op::Negate, operand);
    }
    // A plus sign adds no node.
    if (accept(TokenKind::Plus)) return signed_();
    return primary();
  }

  int primary() {
    const Token& token = peek();
    switch (token.kind) {
      case TokenKind::Number:
      case TokenKind::Text: {
        take();
        const int node = add(Expression::Op::Constant);
        out_.nodes_[node].constant =
            token.kind == TokenKind::Number ? Value(token.number) : Value(token.text);
        return node;
      }
      case TokenKind::Name: {
        // The getter is looked up now, at compile time. An unbound name fails before the token is
        // taken, so the error's offset points at the name.
        auto getter = names_.find(token.text);
        if (!getter) {
          fail("the name " + token.text + " is not bound");
          return -1;
        }
        take();
        const int node = add(Expression::Op::Name);
        out_.nodes_[node].getter = std::move(getter);
        return node;
      }
      case TokenKind::Open: {
        take();
        // Brackets add no node; the inner expression's index is returned as is.
        const int inner = orExpression();
        if (inner < 0) return -1;
        if (!accept(TokenKind::Close)) {
          fail("')' is missing");
          return -1;
        }
        return inner;
      }
      default:
        // For example, "1 +" fails with "a value is missing before the end of the text".
        fail("a value is missing before " + describe(token));
        return -1;
    }
  }

  Expression& out_;
  const std::vector<Token>& tokens_;
  const Bindings& names_;
  std::size_t at_ = 0;
};

std::optional<Expression> Expression::compile(std::string_view text, const Bindings& names,
                                              CompileError* error) {
  std::vector<Token> tokens;
  CompileError failure;
  Expression expression;
  // A scan failure fills failure directly; a parse failure copies the parser's error.
  if (detail::scan(text, tokens, failure.message, failure.offset)) {
    Parser parser(expression, tokens, names);
    if (parser.parseAll()) return expression;
    failure = parser.error_;
  }
  if (error) *error = failure;
  return std::nullopt;
}

Value Expression::evaluate() const {
  // compile never answers an Expression with no root, so the empty Value() case is reached only
  // for a default-constructed one.
  return root_ < 0 ? Value() : evaluate(root_);
}

Value Expression::evaluate(int index) const {
  const Node& node = nodes_[static_cast<std::size_t>(index)];
  switch (node.op) {
    case Op::Constant:
      return node.constant;
    case Op::Name:
      // The getter runs at each evaluation, so a bound variable is read as it is now.
      return (*node.getter)();
    case Op::Negate:
      return Value(-evaluate(node.left).toNumber());
    case Op::Not:
      return Value(evaluate(node.left).isTrue() ? 0 : 1);
    case Op::And:
      // The && and || short-circuit, so the right side's getters are not called when the left side
      // decides the result.
      return Value(evaluate(node.left).isTrue() && evaluate(node.right).isTrue() ? 1 : 0);
    case Op::Or:
      return Value(evaluate(node.left).isTrue() || evaluate(node.right).isTrue() ? 1 : 0);
    case Op::Add:
      return Value(evaluate(node.left).toNumber() + evaluate(node.right).toNumber());
    case Op::Compare: {
      const int c = Value::compare(evaluate(node.left), evaluate(node.right));
      bool holds = false;
      switch (static_cast<TokenKind>(node.comparison)) {
        case TokenKind::Equal:
          holds = c == 0;
          break;
        case TokenKind::NotEqual:
          holds = c != 0;
          break;
        case TokenKind::Less:
          holds = c < 0;
          break;
        case TokenKind::LessEq:
          holds = c <= 0;
          break;
        case TokenKind::Greater:
          holds = c > 0;
          break;
        // Only the six comparison kinds are stored, so default stands for GreaterEq.
        default:
          holds = c >= 0;
          break;
      }
      return Value(holds ? 1 : 0);
    }
  }
  return Value();
}

std::optional<Value> evaluate(std::string_view text, const Bindings& names, CompileError* error) {
  // The text is scanned and parsed again on every call.
  auto expression = Expression::compile(text, names, error);
  if (!expression) return std::nullopt;
  return expression->evaluate();
}

}  // namespace expr
