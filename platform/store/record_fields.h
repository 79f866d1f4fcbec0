// A record's fields by their declaration: finding a field by name, reading and writing its value,
// comparing two records' fields as keys order them, and binding every field of a table to its
// name for the expression evaluator ("R_B:TypeNumber"). Layer: platform/store; no SQL here.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/expr/bindings.h"
#include "platform/store/declaration.h"

namespace store {

class Table;

// The field named (without the prefix, letter case ignored), or nullptr.
const FieldDeclaration* findField(const TableDeclaration& declaration, std::string_view name);

// A LONG, SHORT or BYTE field's number in a record (little-endian, as records hold them).
inline std::int64_t numberField(const FieldDeclaration& field, const unsigned char* record) {
  const unsigned char* p = record + field.offset;
  switch (field.type) {
    case FieldType::Long: {
      std::int32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    case FieldType::Short: {
      std::int16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    default:
      return *p;
  }
}

// A field's value in a record: a number for LONG, SHORT and BYTE fields, the raw bytes as text for
// STRING and binary fields.
expr::Value fieldValue(const FieldDeclaration& field, const unsigned char* record);
// Writes a number into a number field (cut to its width), or a value's text into a text field
// (cut or blank-padded).
void setFieldValue(const FieldDeclaration& field, unsigned char* record, const expr::Value& value);

// -1, 0 or 1 as a key orders the field of two records: numbers by value, texts without regard to
// letter case (trailing blanks never count), binary fields byte by byte.
int compareField(const FieldDeclaration& field, const unsigned char* a, const unsigned char* b);

// BIND of every field of the table under "PREFIX:NAME": each evaluation reads the table's record
// buffer as it is then. The table must outlive the expressions compiled from these names.
void bindFields(expr::Bindings& names, const Table& table);
void unbindFields(expr::Bindings& names, const Table& table);

}  // namespace store
