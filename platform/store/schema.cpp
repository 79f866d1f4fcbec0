// Compiles declarations for SQL and keeps each file's table descriptions. Internal to
// platform/store; the only place that shapes tables, keys and the metadata table on disk.
//
// On-disk layout of a database file (an SQLite 3 file in rollback-journal mode):
//
//   _tolmerin_tables            one row per table of the file
//     name       TEXT PRIMARY KEY COLLATE NOCASE  the table's name ("LTypes")
//     slot       INTEGER UNIQUE   number of the table's lock bytes in the "-locks" file beside
//                                 the database (access modes and held records; station_locks.cpp)
//     layout     TEXT             record layout the table was created with: record size, then per
//                                 field "NAME:type:size@offset" (L long, S short, B byte, T string,
//                                 X binary), ";"-separated
//     keys       TEXT             key definitions the keys were built with: per key
//                                 "NAME(FIELD,FIELD)" plus "u" unique, "p" primary, "e" omits empty
//     collation  TEXT             name and version of the collation the keys were built with
//
//   "<name>"                    one per table: the records
//     _rid       INTEGER PRIMARY KEY AUTOINCREMENT  record id: storage order, positions, and the
//                                                   order of equal values in a key with duplicates
//     _rev       INTEGER          bumped by every write; WATCH compares it
//     "<FIELD>"  one column per field in declared order: LONG, SHORT, BYTE as INTEGER; STRING as
//                TEXT in UTF-8 without trailing blanks, COLLATE TOLMERIN_NOCASE; a binary STRING
//                as a BLOB of exactly its declared size
//
// Every value read from the catalogue is checked: a slot must be a whole number from 0 to
// StationLocks::MaxSlot that no other table has, and the three descriptions must be text; a
// catalogue that breaks this is damaged and no table of it opens.
//
//   "<name>$<KEY>"              one index per key: its fields in order, then _rid when the key
//                               allows duplicates; UNIQUE for unique keys; a key that omits empty
//                               entries is a partial index WHERE NOT(all its fields are 0 or '')
//
// A table whose layout text differs from the declaration's opens with 47; one whose keys text,
// collation or indexes differ opens with 46 until BUILD makes them again.
#include "internal/schema.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "internal/latin1.h"
#include "internal/station_locks.h"

namespace store::detail {

std::string quoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

namespace {

char typeLetter(FieldType type) {
  switch (type) {
    case FieldType::Long:
      return 'L';
    case FieldType::Short:
      return 'S';
    case FieldType::Byte:
      return 'B';
    case FieldType::String:
      return 'T';
    case FieldType::Binary:
      return 'X';
  }
  return '?';
}

std::size_t naturalSize(FieldType type) {
  switch (type) {
    case FieldType::Long:
      return 4;
    case FieldType::Short:
      return 2;
    case FieldType::Byte:
      return 1;
    default:
      return 0;
  }
}

void compileInto(const TableDeclaration& d, CompiledDeclaration& c) {
  c.declaration = &d;
  c.layoutSignature = std::to_string(d.recordSize);
  for (std::size_t i = 0; i < d.fields.size(); ++i) {
    const FieldDeclaration& f = d.fields[i];
    if (naturalSize(f.type) != 0 && naturalSize(f.type) != f.size) c.error = "bad size of " + f.name;
    if (f.size == 0 || f.offset + f.size > d.recordSize) c.error = "field outside the record: " + f.name;
    c.layoutSignature += ";" + f.name + ":" + typeLetter(f.type) + ":" + std::to_string(f.size) + "@" +
                         std::to_string(f.offset);
    if (i > 0) c.columns += ",";
    c.columns += quoteName(f.name);
  }
  for (const KeyDeclaration& k : d.keys) {
    CompiledKey ck;
    ck.unique = k.unique;
    ck.omitEmpty = k.omitEmpty;
    ck.withRid = !k.unique;
    std::string empty;
    std::size_t positionBytes = 10;
    c.keySignature += (c.keySignature.empty() ? "" : ";") + k.name + "(";
    for (std::size_t j = 0; j < k.fields.size(); ++j) {
      int found = -1;
      for (std::size_t i = 0; i < d.fields.size(); ++i)
        if (d.fields[i].name == k.fields[j]) found = static_cast<int>(i);
      if (found < 0 || d.fields[found].type == FieldType::Binary) {
        c.error = "bad key field " + k.fields[j];
        continue;
      }
      const FieldDeclaration& f = d.fields[found];
      positionBytes += f.size;
      ck.fields.push_back(found);
      ck.parts.push_back({f.type, f.offset, f.size});
      const std::string col = quoteName(f.name);
      const std::string n = std::to_string(j + 1);
      if (j > 0) {
        ck.columns += ",";
        ck.columnsDesc += ",";
        ck.equal += " AND ";
        ck.placeholders += ",";
        empty += " AND ";
        c.keySignature += ",";
      }
      ck.columns += col;
      ck.columnsDesc += col + " DESC";
      ck.equal += col + "=?" + n;
      ck.placeholders += "?" + n;
      empty += col + (f.type == FieldType::String ? "=''" : "=0");
      c.keySignature += f.name;
    }
    if (positionBytes > 512) c.error = "key too long for a position: " + k.name;
    ck.filter = k.omitEmpty ? "NOT(" + empty + ")" : "1";
    c.keySignature +=
        std::string(")") + (k.unique ? "u" : "") + (k.primary ? "p" : "") + (k.omitEmpty ? "e" : "");
    c.keys.push_back(std::move(ck));
  }
  for (CompiledKey& k : c.keys) {
    if (k.parts.empty() || d.recordSize < 16 || !c.error.empty()) continue;
    std::size_t from = d.recordSize, to = 0;
    for (const KeyPart& part : k.parts) {
      from = std::min(from, part.offset);
      to = std::max(to, part.offset + part.size);
    }
    from = std::min(from, d.recordSize - 16);
    if (to - from > 16) continue;
    k.keyWindow = true;
    k.windowOffset = from;
    for (const KeyPart& part : k.parts)
      for (std::size_t b = part.offset - from; b < part.offset - from + part.size; ++b)
        k.windowMask[b / 8] |= std::uint64_t{0xFF} << (b % 8 * 8);
  }
  std::vector<bool> used(d.recordSize, false);
  for (const CompiledKey& k : c.keys)
    for (int i : k.fields)
      for (std::size_t b = 0; b < d.fields[i].size; ++b)
        used[d.fields[i].offset + b] = true;
  for (std::size_t b = 0; b < used.size(); ++b) {
    if (!used[b]) continue;
    if (!c.keyRanges.empty() && c.keyRanges.back().first + c.keyRanges.back().second == b)
      ++c.keyRanges.back().second;
    else
      c.keyRanges.emplace_back(b, 1);
  }
}

int prepare(sqlite3* db, const std::string& sql, sqlite3_stmt** stmt) {
  return sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), stmt, nullptr);
}

std::string indexName(const std::string& table, const std::string& key) {
  return table + "$" + key;
}

int createKeys(sqlite3* db, const std::string& schema, const std::string& table,
               const CompiledDeclaration& c) {
  const TableDeclaration& d = *c.declaration;
  for (std::size_t k = 0; k < d.keys.size(); ++k) {
    const CompiledKey& ck = c.keys[k];
    std::string sql = std::string("CREATE ") + (ck.unique ? "UNIQUE " : "") + "INDEX " + quoteName(schema) +
                      "." + quoteName(indexName(table, d.keys[k].name)) + " ON " + quoteName(table) + "(" +
                      ck.columns + (ck.withRid ? ",_rid" : "") + ")";
    if (ck.omitEmpty) sql += " WHERE " + ck.filter;
    if (int rc = exec(db, sql); rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// The names of a table's own indexes (SQLite's automatic ones excluded). Table names are matched
// without regard to case, as SQLite and the metadata table match them.
int listKeys(sqlite3* db, const std::string& schema, const std::string& table,
             std::vector<std::string>& names) {
  sqlite3_stmt* stmt = nullptr;
  int rc = prepare(db,
                   "SELECT name FROM " + quoteName(schema) +
                       ".sqlite_master WHERE type='index' AND tbl_name=?1 COLLATE NOCASE "
                       "AND sql IS NOT NULL",
                   &stmt);
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    if (const unsigned char* name = sqlite3_column_text(stmt, 0))
      names.emplace_back(reinterpret_cast<const char*>(name));
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int dropKeys(sqlite3* db, const std::string& schema, const std::string& table) {
  std::vector<std::string> names;
  int rc = listKeys(db, schema, table, names);
  if (rc != SQLITE_OK) return rc;
  for (const std::string& name : names)
    if ((rc = exec(db, "DROP INDEX " + quoteName(schema) + "." + quoteName(name))) != SQLITE_OK) return rc;
  return SQLITE_OK;
}

int recordKeys(sqlite3* db, const std::string& schema, const std::string& table,
               const CompiledDeclaration& c) {
  sqlite3_stmt* stmt = nullptr;
  int rc = prepare(
      db, "UPDATE " + quoteName(schema) + "." + MetadataTable + " SET keys=?1, collation=?2 WHERE name=?3",
      &stmt);
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_text(stmt, 1, c.keySignature.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 2, CollationVersion, -1, SQLITE_STATIC);
  sqlite3_bind_text(stmt, 3, table.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

namespace {

// Set when the cache below has been destroyed, at the end of the program or when the library is
// unloaded; a plain flag, so reading it afterwards is safe.
bool compiledCacheGone = false;

// One compiled form per declaration. An object of the program or library, not of the heap: a
// library loaded and unloaded again and again leaves nothing behind.
struct CompiledCache {
  std::mutex mutex;
  std::map<const TableDeclaration*, std::shared_ptr<const CompiledDeclaration>> byDeclaration;
  ~CompiledCache() { compiledCacheGone = true; }
};

std::shared_ptr<const CompiledDeclaration> compiledAnew(const TableDeclaration& declaration) {
  auto compiled = std::make_shared<CompiledDeclaration>();
  compileInto(declaration, *compiled);
  return compiled;
}

}  // namespace

std::shared_ptr<const CompiledDeclaration> compile(const TableDeclaration& declaration) {
  static CompiledCache cache;
  // A table made while static objects are being destroyed compiles its own.
  if (compiledCacheGone) return compiledAnew(declaration);
  std::lock_guard lock(cache.mutex);
  auto& slot = cache.byDeclaration[&declaration];
  if (!slot) slot = compiledAnew(declaration);
  return slot;
}

int exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

int ensureMetadata(sqlite3* db, const std::string& schema) {
  return exec(
      db, "CREATE TABLE IF NOT EXISTS " + quoteName(schema) + "." + MetadataTable +
              "(name TEXT PRIMARY KEY COLLATE NOCASE, slot INTEGER NOT NULL UNIQUE, layout TEXT NOT NULL, "
              "keys TEXT NOT NULL, collation TEXT NOT NULL)");
}

namespace {

// The slot column of a catalogue row: a whole number in the lock file's range that no other table
// of the file has. False, with damage set, when it is anything else.
bool readSlot(sqlite3* db, const std::string& schema, sqlite3_stmt* row, const std::string& table,
              long long& slot, std::string& damage) {
  slot = sqlite3_column_int64(row, 0);
  if (sqlite3_column_type(row, 0) != SQLITE_INTEGER || slot < 0 || slot > StationLocks::MaxSlot) {
    const unsigned char* text = sqlite3_column_text(row, 0);
    damage = "the table catalogue gives " + table + " the lock slot " +
             (text ? "'" + std::string(reinterpret_cast<const char*>(text)) + "'" : std::string("NULL"));
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  if (prepare(db, "SELECT count(*) FROM " + quoteName(schema) + "." + MetadataTable + " WHERE slot=?1",
              &stmt) != SQLITE_OK)
    return true;  // the caller's next statement reports what is wrong with the file
  sqlite3_bind_int64(stmt, 1, slot);
  const bool shared = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int64(stmt, 0) > 1;
  sqlite3_finalize(stmt);
  if (shared) damage = "the table catalogue gives " + table + " a lock slot that another table has";
  return !shared;
}

}  // namespace

int tableSlot(sqlite3* db, const std::string& schema, const std::string& table, long long& slot,
              std::string& damage) {
  slot = -1;
  sqlite3_stmt* stmt = nullptr;
  int rc =
      prepare(db, "SELECT slot FROM " + quoteName(schema) + "." + MetadataTable + " WHERE name=?1", &stmt);
  if (rc != SQLITE_OK) {
    // A file without the metadata table describes no table.
    return sqlite3_errcode(db) == SQLITE_ERROR ? SQLITE_OK : rc;
  }
  sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW && !readSlot(db, schema, stmt, table, slot, damage)) rc = SQLITE_CORRUPT;
  sqlite3_finalize(stmt);
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int checkTable(sqlite3* db, const std::string& schema, const std::string& table, const CompiledDeclaration& c,
               TableCheck& result, long long& slot, std::string& damage) {
  result = TableCheck::Missing;
  slot = -1;
  sqlite3_stmt* stmt = nullptr;
  int rc = prepare(db,
                   "SELECT slot, layout, keys, collation FROM " + quoteName(schema) + "." + MetadataTable +
                       " WHERE name=?1",
                   &stmt);
  if (rc != SQLITE_OK) return sqlite3_errcode(db) == SQLITE_ERROR ? SQLITE_OK : rc;
  sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW) {
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }
  if (!readSlot(db, schema, stmt, table, slot, damage)) {
    sqlite3_finalize(stmt);
    return SQLITE_CORRUPT;
  }
  static const char* const columns[] = {"slot", "layout", "keys", "collation"};
  for (int i = 1; i <= 3; ++i) {
    if (sqlite3_column_type(stmt, i) != SQLITE_TEXT) {
      damage = std::string("the table catalogue's ") + columns[i] + " of " + table + " is not text";
      sqlite3_finalize(stmt);
      return SQLITE_CORRUPT;
    }
  }
  auto text = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))); };
  const bool layoutSame = text(1) == c.layoutSignature;
  const bool keysSame = text(2) == c.keySignature && text(3) == CollationVersion;
  sqlite3_finalize(stmt);
  if (!layoutSame) {
    result = TableCheck::LayoutDiffers;
    return SQLITE_OK;
  }
  // Every declared index must be there, and no other.
  std::vector<std::string> found;
  if ((rc = listKeys(db, schema, table, found)) != SQLITE_OK) return rc;
  bool indexesSame = found.size() == c.declaration->keys.size();
  for (const KeyDeclaration& k : c.declaration->keys) {
    bool present = false;
    for (const std::string& name : found)
      present = present || sqlite3_stricmp(name.c_str(), indexName(table, k.name).c_str()) == 0;
    indexesSame = indexesSame && present;
  }
  result = keysSame && indexesSame ? TableCheck::Ok : TableCheck::KeysNeedBuild;
  return SQLITE_OK;
}

int createTable(sqlite3* db, const std::string& schema, const std::string& table,
                const CompiledDeclaration& c, long long& slot, std::string& damage) {
  const TableDeclaration& d = *c.declaration;
  int rc = ensureMetadata(db, schema);
  if (rc != SQLITE_OK) return rc;
  if ((rc = tableSlot(db, schema, table, slot, damage)) != SQLITE_OK) return rc;
  if ((rc = exec(db, "DROP TABLE IF EXISTS " + quoteName(schema) + "." + quoteName(table))) != SQLITE_OK)
    return rc;
  std::string sql = "CREATE TABLE " + quoteName(schema) + "." + quoteName(table) +
                    "(_rid INTEGER PRIMARY KEY AUTOINCREMENT, _rev INTEGER NOT NULL DEFAULT 0";
  for (const FieldDeclaration& f : d.fields) {
    sql += "," + quoteName(f.name);
    switch (f.type) {
      case FieldType::String:
        sql += " TEXT NOT NULL DEFAULT '' COLLATE " + std::string(CollationName);
        break;
      case FieldType::Binary:
        sql += " BLOB";
        break;
      default:
        sql += " INTEGER NOT NULL DEFAULT 0";
        break;
    }
  }
  sql += ")";
  if ((rc = exec(db, sql)) != SQLITE_OK) return rc;
  if ((rc = createKeys(db, schema, table, c)) != SQLITE_OK) return rc;
  sqlite3_stmt* stmt = nullptr;
  const std::string meta = quoteName(schema) + "." + MetadataTable;
  rc = prepare(
      db,
      "INSERT OR REPLACE INTO " + meta + "(name, slot, layout, keys, collation) VALUES(?1, " +
          (slot >= 0 ? std::to_string(slot) : "(SELECT coalesce(max(slot), -1) + 1 FROM " + meta + ")") +
          ", ?2, ?3, ?4)",
      &stmt);
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 2, c.layoutSignature.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 3, c.keySignature.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 4, CollationVersion, -1, SQLITE_STATIC);
  rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return rc;
  return tableSlot(db, schema, table, slot, damage);
}

int buildKeys(sqlite3* db, const std::string& schema, const std::string& table,
              const CompiledDeclaration& c) {
  int rc = dropKeys(db, schema, table);
  if (rc == SQLITE_OK) rc = createKeys(db, schema, table, c);
  if (rc == SQLITE_OK) rc = recordKeys(db, schema, table, c);
  return rc;
}

}  // namespace store::detail
