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

// Why a stored value does not fit its field, or nullptr when it does.
const char* misfit(sqlite3_stmt* stmt, int col, const FieldDeclaration& f) {
  const int type = sqlite3_column_type(stmt, col);
  switch (f.type) {
    case FieldType::Long:
    case FieldType::Short:
    case FieldType::Byte: {
      if (type != SQLITE_INTEGER) return "does not hold a whole number";
      const long long v = sqlite3_column_int64(stmt, col);
      const bool fits = f.type == FieldType::Long ? v >= std::numeric_limits<std::int32_t>::min() &&
                                                        v <= std::numeric_limits<std::int32_t>::max()
                        : f.type == FieldType::Short ? v >= std::numeric_limits<std::int16_t>::min() &&
                                                           v <= std::numeric_limits<std::int16_t>::max()
                                                     : v >= 0 && v <= 0xFF;
      return fits ? nullptr : "holds a number out of its range";
    }
    case FieldType::String: {
      if (type != SQLITE_TEXT) return "does not hold text";
      const unsigned char* text = sqlite3_column_text(stmt, col);
      const std::size_t size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, col));
      std::size_t length = 0;
      for (std::size_t i = 0; i < size; ++length) {
        // Latin-1 characters are one byte, or two in UTF-8 (C2h or C3h and a continuation byte).
        if (text[i] < 0x80) {
          ++i;
        } else if ((text[i] == 0xC2 || text[i] == 0xC3) && i + 1 < size && (text[i + 1] & 0xC0) == 0x80) {
          i += 2;
        } else {
          return "holds characters beyond Latin-1";
        }
      }
      return length <= f.size ? nullptr : "holds a text longer than its field";
    }
    case FieldType::Binary:
      if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return "does not hold bytes";
      return static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)) <= f.size
                 ? nullptr
                 : "holds more bytes than its field";
  }
  return nullptr;
}

}  // namespace

int readRecord(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, int first, unsigned char* record) {
  const auto& fields = compiled.declaration->fields;
  int damaged = -1;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldDeclaration& f = fields[i];
    const int col = first + static_cast<int>(i);
    unsigned char* p = record + f.offset;
    if (damaged < 0 && misfit(stmt, col, f)) damaged = static_cast<int>(i);
    switch (f.type) {
      case FieldType::Long: {
        const std::int32_t v = static_cast<std::int32_t>(sqlite3_column_int64(stmt, col));
        std::memcpy(p, &v, 4);
        break;
      }
      case FieldType::Short: {
        const std::int16_t v = static_cast<std::int16_t>(sqlite3_column_int64(stmt, col));
        std::memcpy(p, &v, 2);
        break;
      }
      case FieldType::Byte:
        *p = static_cast<unsigned char>(sqlite3_column_int64(stmt, col));
        break;
      case FieldType::String: {
        const unsigned char* text = sqlite3_column_text(stmt, col);
        const std::size_t size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, col));
        std::size_t n = 0;
        if (text) {
          bool ascii = true;
          for (std::size_t k = 0; k < size && ascii; ++k)
            ascii = text[k] < 0x80;
          if (ascii) {
            n = size < f.size ? size : f.size;
            std::memcpy(p, text, n);
          } else {
            n = utf8ToLatin1(text, size, reinterpret_cast<char*>(p), f.size);
          }
        }
        std::memset(p + n, ' ', f.size - n);
        break;
      }
      case FieldType::Binary: {
        const void* blob = sqlite3_column_blob(stmt, col);
        std::size_t n = static_cast<std::size_t>(sqlite3_column_bytes(stmt, col));
        if (n > f.size) n = f.size;
        if (blob) std::memcpy(p, blob, n);
        std::memset(p + n, ' ', f.size - n);
        break;
      }
    }
  }
  return damaged;
}

std::string describeDamage(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, int first, int field) {
  const FieldDeclaration& f = compiled.declaration->fields[static_cast<std::size_t>(field)];
  const char* why = misfit(stmt, first + field, f);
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
