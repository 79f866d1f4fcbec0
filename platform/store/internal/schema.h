// A declaration compiled once for SQL: column names, key filters, layout and key signatures, and
// the metadata table that records them in each database file. Internal to platform/store.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/declaration.h"

namespace store::detail {

// A key field as comparisons of two records read it.
struct KeyPart {
  FieldType type;
  std::size_t offset, size;
};

struct CompiledKey {
  std::vector<int> fields;     // indexes into CompiledDeclaration::fields
  std::vector<KeyPart> parts;  // the same fields, in key order
  // When the key's bytes lie within 16 bytes of the record: where those 16 bytes start and which
  // of them are the key's (two little-endian words of bits). Records whose key bytes are equal
  // hold equal key values, which a walk over duplicates meets row after row.
  bool keyWindow = false;
  std::size_t windowOffset = 0;
  std::uint64_t windowMask[2] = {0, 0};
  bool unique = false;
  bool omitEmpty = false;
  bool withRid = false;      // duplicates allowed: the record id orders equal values
  std::string columns;       // "\"A\",\"B\""
  std::string columnsDesc;   // "\"A\" DESC,\"B\" DESC"
  std::string filter;        // "NOT(...)" for keys that omit empty entries, else "1"
  std::string equal;         // "\"A\"=?1 AND \"B\"=?2"
  std::string placeholders;  // "?1,?2"
};

struct CompiledDeclaration {
  const TableDeclaration* declaration = nullptr;
  std::vector<CompiledKey> keys;
  std::string columns;  // all field columns, in field order
  // Byte ranges (offset, size) of the fields that some key uses, merged where they touch: all a
  // read position or a record position needs of a record.
  std::vector<std::pair<std::size_t, std::size_t>> keyRanges;
  std::string layoutSignature;
  std::string keySignature;
  std::string error;  // non-empty when the declaration itself is unusable
};

// The compiled form of a declaration, built on first use and shared by every table of it. The
// cache of them ends with the program or the library; a table keeps the one it was given.
std::shared_ptr<const CompiledDeclaration> compile(const TableDeclaration& declaration);

// Quotes an SQL identifier.
std::string quoteName(const std::string& name);

// What OPEN finds when it checks a table's stored description against the declaration.
enum class TableCheck { Ok, Missing, LayoutDiffers, KeysNeedBuild };

// The metadata table name; see schema.cpp for the on-disk layout.
inline constexpr const char* MetadataTable = "_tolmerin_tables";

// Each returns an SQLite result code; schema is the attached database's alias. A catalogue row
// holding a value of the wrong kind (a lock slot that is no whole number in its range, or shared
// with another table; a description that is not text) is a damaged file: SQLITE_CORRUPT, with
// damage saying what is wrong.
int ensureMetadata(sqlite3* db, const std::string& schema);
int checkTable(sqlite3* db, const std::string& schema, const std::string& table,
               const CompiledDeclaration& compiled, TableCheck& result, long long& slot, std::string& damage);
// Drops and recreates the table empty, with its keys, and records its description.
int createTable(sqlite3* db, const std::string& schema, const std::string& table,
                const CompiledDeclaration& compiled, long long& slot, std::string& damage);
// Drops every key of the table and builds the declared ones again.
int buildKeys(sqlite3* db, const std::string& schema, const std::string& table,
              const CompiledDeclaration& compiled);
// The lock slot of a table already described in the file (-1 when not described).
int tableSlot(sqlite3* db, const std::string& schema, const std::string& table, long long& slot,
              std::string& damage);

// Runs one statement without results.
int exec(sqlite3* db, const std::string& sql);

}  // namespace store::detail
