// Reading the attributes of one statement of a report-structure file: an attribute's value, the
// parameters of a bracketed list, a value without its brackets and quotes, whether a keyword stands
// as an attribute, and numbers as the file writes them. Layer: setup/; pure text functions.
//
// Every search ignores letter case and skips text inside quotes ('...', with '' for a quote), so a
// constant text never hides or fakes an attribute.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace setup {

// The value of the first occurrence of name (its trailing blanks removed) in text that is not
// followed by ':' (so ",COLOR" skips the "COLOR:" of an equate) nor by a further letter or digit of
// a longer word. When the name is followed by "(", the value runs from that "(" to its matching ")",
// both included (brackets inside are matched, brackets inside quotes are text; an unclosed list runs
// to the end); otherwise it is the text after the name up to the next comma. Empty when the name is
// not found. Names usually include their leading comma (",AT", ",USE"), so they are found only where
// a comma stands before them.
std::string GetAttributeValue(std::string_view text, std::string_view name);

// Parameter n (from 1) of a bracketed list "(p1,p2,...)": the list is split at the commas that stand
// outside quotes and inner brackets; each parameter loses its surrounding blanks, and a quoted one
// its quotes ('' becoming one quote). At most 10 parameters are kept; empty when there is no
// parameter n.
std::string GetParameter(std::string_view list, int n);

// The text without its enclosing brackets and quotes: "(?String1)" gives "?String1",
// "('Total (net)')" gives "Total (net)" and "('Don''t')" gives "Don't". Text that is not one
// bracketed value loses every leading "(" and quote and every trailing ")" and quote.
std::string StripBrackets(std::string_view text);

// The text parameter of a control ("('Total')", "(@n9.2)") as the host's compiler gives its value:
// a string constant, or several joined by "&", becomes its characters: '' one quote, <n,n...> the
// characters of those codes, << a "<", {n} the character before it n times in all, {{ a "{" (a "<"
// or "{" that starts neither is itself). A text that is no constant (a picture, an unquoted name)
// is kept as written, without its enclosing brackets.
std::string TextParameter(std::string_view text);

// True when keyword (trimmed) stands somewhere in text (trimmed) as a whole attribute: a comma
// before it, and after it a comma, "(" or the end of the text.
bool HasAttribute(std::string_view text, std::string_view keyword);

// A number as the file writes it, its fraction dropped: decimal with optional sign and fraction, or
// a whole number in the source language's hexadecimal ("0FF0000H"), binary ("101B") or octal
// ("17O") notation. Surrounding blanks are ignored; text that is no number reads as 0; values beyond
// the 32-bit range are held at its ends.
std::int32_t StructureNumber(std::string_view text);

// The text without leading and trailing blanks.
std::string_view TrimBlanks(std::string_view text);

}  // namespace setup
