// Field access by declaration, key-order comparison of fields, and the binding of a table's fields
// to expression names. Layer: platform/store; no SQL here.
#include "platform/store/record_fields.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/fixed_string.h"
#include "platform/base/latin1_case.h"
#include "platform/store/table.h"

namespace store {

namespace {

// LONG, SHORT and BYTE fields take the number path in fieldValue and compareField. Any other type,
// String or Binary, is handled as raw bytes.
bool isNumber(const FieldDeclaration& f) {
  return f.type == FieldType::Long || f.type == FieldType::Short || f.type == FieldType::Byte;
}

// Lengths are compared first, so a name never matches a longer or shorter one. Then each byte is
// compared after upperLatin1, so "typenumber" matches "TypeNumber".
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upperLatin1(static_cast<unsigned char>(a[i])) != upperLatin1(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The declaration's prefix, a colon, then the field name: prefix "R_B" and field "TypeNumber" give
// "R_B:TypeNumber". bindFields and unbindFields both build names here, so unbinding removes
// exactly the names that binding added.
std::string boundName(const Table& table, const FieldDeclaration& f) {
  return table.declaration().prefix + ":" + f.name;
}

}  // namespace

// Fields are searched in declared order and the first match wins, so a later field with the same
// name, ignoring case, is never returned.
const FieldDeclaration* findField(const TableDeclaration& declaration, std::string_view name) {
  for (const FieldDeclaration& f : declaration.fields)
    if (sameName(f.name, name)) return &f;
  return nullptr;
}

expr::Value fieldValue(const FieldDeclaration& field, const unsigned char* record) {
  if (isNumber(field)) return expr::Value(numberField(field, record));
  // The text is all field.size bytes, trailing blanks and NULs included, unlike compareField,
  // which ignores them.
  return expr::Value(std::string_view(reinterpret_cast<const char*>(record + field.offset), field.size));
}

void setFieldValue(const FieldDeclaration& field, unsigned char* record, const expr::Value& value) {
  unsigned char* p = record + field.offset;
  switch (field.type) {
    case FieldType::Long: {
      const auto v = static_cast<std::int32_t>(value.toNumber());
      // The value is copied in host byte order, the same way numberField reads it back.
      std::memcpy(p, &v, 4);
      break;
    }
    case FieldType::Short: {
      const auto v = static_cast<std::int16_t>(value.toNumber());
      std::memcpy(p, &v, 2);
      break;
    }
    case FieldType::Byte:
      *p = static_cast<unsigned char>(value.toNumber());
      break;
    // String and Binary fields both take the value's text through assignPadded.
    default:
      assignPadded({reinterpret_cast<char*>(p), field.size}, value.toText());
      break;
  }
}

int compareField(const FieldDeclaration& field, const unsigned char* a, const unsigned char* b) {
  if (isNumber(field)) {
    // Both values are widened to 64 bits and compared rather than subtracted, so no difference can
    // overflow.
    const std::int64_t x = numberField(field, a), y = numberField(field, b);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  const unsigned char* p = a + field.offset;
  const unsigned char* q = b + field.offset;
  if (field.type == FieldType::Binary) {
    // memcmp only promises the sign of its result, so it is reduced to -1, 0 or 1.
    const int c = std::memcmp(p, q, field.size);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  // Texts as the key collation orders them: upper case, trailing blanks and NULs cut, and of two
  // texts that agree as far as the shorter goes, the shorter first.
  std::size_t n = field.size, m = field.size;
  // "AB  " and "ab\0\0" both trim to two bytes and then compare equal after upper-casing.
  while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == 0))
    --n;
  while (m > 0 && (q[m - 1] == ' ' || q[m - 1] == 0))
    --m;
  for (std::size_t i = 0; i < std::min(n, m); ++i) {
    const unsigned char x = upperLatin1(p[i]), y = upperLatin1(q[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is a prefix of the other, the length decides: "AB" against "ABC" gives -1.
  return n < m ? -1 : n > m ? 1 : 0;
}

void bindFields(expr::Bindings& names, const Table& table) {
  for (const FieldDeclaration& f : table.declaration().fields) {
    const FieldDeclaration* field = &f;
    // The lambda keeps a pointer to the declaration's own field entry and a reference to the
    // table. buffer() is called at evaluation time, not at binding time.
    names.bind(boundName(table, f), [&table, field] { return fieldValue(*field, table.buffer()); });
  }
}

void unbindFields(expr::Bindings& names, const Table& table) {
  for (const FieldDeclaration& f : table.declaration().fields)
    names.unbind(boundName(table, f));
}

}  // namespace store
