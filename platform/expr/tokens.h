// The tokens of an expression text and the scanner that cuts a text into them.
// Internal header of platform/expr; only its sources include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace expr::detail {

enum class TokenKind {
  Number,     // 12, or hexadecimal 0FF0000h
  Text,       // 'it''s' (a doubled quote stands for one)
  Name,       // letters, digits, '_' and ':', not starting with a digit or ':'
  And,        // AND
  Or,         // OR
  Not,        // NOT or ~
  Plus,       // +
  Minus,      // - (a sign only)
  Equal,      // =
  NotEqual,   // <> or ~=
  Less,       // <
  LessEq,     // <= or =<
  Greater,    // >
  GreaterEq,  // >= or =>
  Open,       // (
  Close,      // )
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::size_t offset = 0;  // where it starts in the text, from 0
  std::int64_t number = 0;
  std::string text;  // a text constant's characters, or a name as written
};

// Cuts text into tokens ending with End; on a character or constant it cannot read, answers false
// with the error's message and offset.
bool scan(std::string_view text, std::vector<Token>& tokens, std::string& error, std::size_t& errorAt);

// A name in upper case (ASCII letters; names hold nothing else that has a case).
std::string upperName(std::string_view name);

}  // namespace expr::detail
