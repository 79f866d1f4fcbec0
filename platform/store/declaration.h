// Table declarations of the keyed-file store: fixed record layouts, their fields and keys.
// Layer: platform/store; pure data that the store compiles once per declaration (no SQL here).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace store {

// How a field's bytes in the record buffer are read. Integers are little-endian.
enum class FieldType : std::uint8_t {
  Long,    // 4 bytes, signed
  Short,   // 2 bytes, signed
  Byte,    // 1 byte, unsigned
  String,  // n bytes of Latin-1 text padded with blanks, no terminator
  Binary,  // a STRING(n) that carries binary numbers: stored unchanged as an n-byte blob
};

struct FieldDeclaration {
  std::string name;  // without prefix, as the program spells it ("TYPENAME")
  FieldType type;
  std::size_t offset;  // bytes from the start of the record
  std::size_t size;    // bytes (4, 2, 1 or the string's length)
};

struct KeyDeclaration {
  std::string name;                 // without prefix ("TYPENAMEKEY")
  std::vector<std::string> fields;  // component field names, in key order
  bool unique = false;              // false: duplicates allowed, kept in the order they were added
  bool primary = false;
  bool omitEmpty = false;  // no entry for a record whose key fields are all zero or blank
};

// One table's declaration. String key parts compare without regard to case (Latin-1 letters).
struct TableDeclaration {
  std::string label;        // the table's label in messages ("R_Types")
  std::string prefix;       // field prefix ("R_T")
  std::string defaultName;  // table name used when the name variable holds no "\!" part ("LTypes")
  std::size_t recordSize;   // bytes
  std::vector<FieldDeclaration> fields;
  std::vector<KeyDeclaration> keys;
  bool alwaysCreatable = false;  // may be created even where creating tables is restricted
};

// A key of a declared table, as operations take it (R_T_TYPENAMEKEY). index counts from 0 in
// TableDeclaration::keys.
struct Key {
  const TableDeclaration* table;
  int index;
};

// Process-wide: when restricted, CREATE of a table whose declaration is not alwaysCreatable fails
// with NoCreateAttribute. The program or library sets it once at start-up; default unrestricted.
void setCreateRestricted(bool restricted);

}  // namespace store
