// Record bytes <-> SQL parameters and columns, and CLEAR. Internal to platform/store; this is the
// per-row hot path, so it works from the compiled declaration and never parses anything.
#include <bit>
#include <cstring>
#include <limits>

#include "internal/latin1.h"
#include "internal/table_state.h"
#include "platform/store/record_fields.h"

namespace store::detail {

static_assert(std::endian::native == std::endian::little, "records hold little-endian integers");

namespace {

inline void bindField(sqlite3_stmt* stmt, int param, const FieldDeclaration& f, const unsigned char* record,
                      std::string& scratch) {
  const char* text = reinterpret_cast<const char*>(record + f.offset);
  switch (f.type) {
    case FieldType::String: {
      const std::size_t n = clippedLength(text, f.size);
      bool ascii = true;
      for (std::size_t i = 0; i < n && ascii; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
      if (ascii) {
        sqlite3_bind_text(stmt, param, text, static_cast<int>(n), SQLITE_STATIC);
      } else {
        scratch.clear();
        latin1ToUtf8({text, n}, scratch);
        sqlite3_bind_text(stmt, param, scratch.data(), static_cast<int>(scratch.size()), SQLITE_STATIC);
      }
      break;
    }
    case FieldType::Binary:
      sqlite3_bind_blob(stmt, param, text, static_cast<int>(f.size), SQLITE_STATIC);
      break;
    default:
      sqlite3_bind_int64(stmt, param, numberField(f, record));
      break;
  }
}

}  // namespace

void bindRecord(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, const unsigned char* record,
                int first, std::vector<std::string>& scratch) {
  const auto& fields = compiled.declaration->fields;
  if (scratch.size() < fields.size()) scratch.resize(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i)
    bindField(stmt, first + static_cast<int>(i), fields[i], record, scratch[i]);
}

void bindKey(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, int key, const unsigned char* record,
             std::vector<std::string>& scratch) {
  const auto& fields = compiled.declaration->fields;
  if (scratch.size() < fields.size()) scratch.resize(fields.size());
  const auto& parts = compiled.keys[key].fields;
  for (std::size_t j = 0; j < parts.size(); ++j)
    bindField(stmt, static_cast<int>(j + 1), fields[parts[j]], record, scratch[parts[j]]);
}

namespace {

// Copies stored UTF-8 text into a text field of room bytes as its Latin-1 characters, blank-padded.
// nullptr when the text fits; else why not (the field then holds part of it).
const char* decodeText(const unsigned char* text, std::size_t size, unsigned char* to, std::size_t room) {
  // The common case first: plain ASCII that fits, copied while it is checked.
  const std::size_t fits = size < room ? size : room;
  std::size_t ascii = 0;
  for (; ascii < fits && text[ascii] < 0x80; ++ascii)
    to[ascii] = text[ascii];
  if (ascii == size) {
    if (size < room) std::memset(to + size, ' ', room - size);
    return nullptr;
  }
  std::size_t length = 0;
  for (std::size_t i = 0; i < size; ++length) {
    // Latin-1 characters are one byte, or two in UTF-8 (C2h or C3h and a continuation byte).
    unsigned char c = text[i];
    if (c < 0x80) {
      ++i;
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < size && (text[i + 1] & 0xC0) == 0x80) {
      c = static_cast<unsigned char>(((c & 0x1F) << 6) | (text[i + 1] & 0x3F));
      i += 2;
    } else {
      return "holds characters beyond Latin-1";
    }
    if (length < room) to[length] = c;
  }
  if (length > room) return "holds a text longer than its field";
  if (length < room) std::memset(to + length, ' ', room - length);
  return nullptr;
}

// Decodes a stored value into its field's bytes (at to). nullptr when the value fits the field as
// it is; else why not (the field then holds part of it). Every value is checked, since a file
// written by other means may hold any value in any column, but only as far as decoding looks at
// it anyway: the value's kind, a number's range, a text's characters and length.
[[gnu::always_inline]] inline const char* decodeField(sqlite3_value* value, FieldType kind, std::size_t room,
                                                      unsigned char* to) {
  const int type = sqlite3_value_type(value);
  switch (kind) {
    case FieldType::Long:
    case FieldType::Short:
    case FieldType::Byte: {
      if (type != SQLITE_INTEGER) return "does not hold a whole number";
      const long long v = sqlite3_value_int64(value);
      if (kind == FieldType::Long) {
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
          break;
        const auto n = static_cast<std::int32_t>(v);
        std::memcpy(to, &n, 4);
      } else if (kind == FieldType::Short) {
        if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
          break;
        const auto n = static_cast<std::int16_t>(v);
        std::memcpy(to, &n, 2);
      } else {
        if (v < 0 || v > 0xFF) break;
        *to = static_cast<unsigned char>(v);
      }
      return nullptr;
    }
    case FieldType::String: {
      if (type != SQLITE_TEXT) return "does not hold text";
      const unsigned char* text = sqlite3_value_text(value);
      const auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
      if (text && size <= room) {
        // The common case here, without a call: plain ASCII that fits, copied while it is checked.
        std::size_t ascii = 0;
        for (; ascii < size && text[ascii] < 0x80; ++ascii)
          to[ascii] = text[ascii];
        if (ascii == size) {
          if (size < room) std::memset(to + size, ' ', room - size);
          return nullptr;
        }
      }
      return decodeText(text, text ? size : 0, to, room);
    }
    case FieldType::Binary: {
      if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return "does not hold bytes";
      const void* bytes = sqlite3_value_blob(value);
      const auto n = static_cast<std::size_t>(sqlite3_value_bytes(value));
      if (n > room) return "holds more bytes than its field";
      if (bytes) std::memcpy(to, bytes, n);
      if (n < room) std::memset(to + n, ' ', room - n);
      return nullptr;
    }
  }
  return "holds a number out of its range";
}

}  // namespace

// The statement's own column values are read in place (sqlite3_column_value): one look-up per
// column rather than one per question asked of it. They are used on this thread only, while the
// row stands, as the connection (opened without SQLite's mutexes) requires anyway.
int readRecord(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, int first, unsigned char* record) {
  // Held in locals: the record's bytes may alias anything, so that a write to them would have the
  // declaration read again field by field.
  const FieldDeclaration* const fields = compiled.declaration->fields.data();
  const int count = static_cast<int>(compiled.declaration->fields.size());
  for (int i = 0; i < count; ++i) {
    const FieldDeclaration& f = fields[i];
    if (decodeField(sqlite3_column_value(stmt, first + i), f.type, f.size, record + f.offset)) return i;
  }
  return -1;
}

std::string describeDamage(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, int first, int field) {
  const FieldDeclaration& f = compiled.declaration->fields[static_cast<std::size_t>(field)];
  std::string decoded(f.size, ' ');
  const char* why = decodeField(sqlite3_column_value(stmt, first + field), f.type, f.size,
                                reinterpret_cast<unsigned char*>(decoded.data()));
  return f.name + " " + (why ? why : "is damaged");
}

bool keyIsEmpty(const CompiledDeclaration& compiled, int key, const unsigned char* record) {
  for (int i : compiled.keys[key].fields) {
    const FieldDeclaration& f = compiled.declaration->fields[i];
    if (f.type == FieldType::String) {
      if (clippedLength(reinterpret_cast<const char*>(record + f.offset), f.size) != 0) return false;
    } else if (numberField(f, record) != 0) {
      return false;
    }
  }
  return true;
}

void clearRecord(const TableDeclaration& declaration, unsigned char* record, int direction) {
  for (const FieldDeclaration& f : declaration.fields) {
    unsigned char* p = record + f.offset;
    switch (f.type) {
      case FieldType::Long: {
        const std::int32_t v = direction < 0   ? std::numeric_limits<std::int32_t>::min()
                               : direction > 0 ? std::numeric_limits<std::int32_t>::max()
                                               : 0;
        std::memcpy(p, &v, 4);
        break;
      }
      case FieldType::Short: {
        const std::int16_t v = direction < 0   ? std::numeric_limits<std::int16_t>::min()
                               : direction > 0 ? std::numeric_limits<std::int16_t>::max()
                                               : 0;
        std::memcpy(p, &v, 2);
        break;
      }
      case FieldType::Byte:
        *p = direction > 0 ? 0xFF : 0;
        break;
      case FieldType::String:
      case FieldType::Binary:
        std::memset(p, direction < 0 ? 0x00 : direction > 0 ? 0xFF : ' ', f.size);
        break;
    }
  }
}

}  // namespace store::detail
