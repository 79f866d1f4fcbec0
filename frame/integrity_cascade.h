// The steps the referential-integrity procedures share: framing one transaction over a parent and
// its child tables, walking the children that hold the parent's number to delete them or give them
// a new one, and writing or deleting the parent. Internal to frame (referential_integrity.cpp);
// store calls and numbered warnings only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/thread_context.h"
#include "platform/store/table.h"

namespace frame::integrity {

// A table whose records refer to a parent by its number: the key leads with that link field.
struct ChildTable {
  store::Table* table;
  const store::Key* key;
  std::int32_t (*link)();            // the link field in this thread's buffer
  void (*setLink)(std::int32_t);     // writes it
  bool (*beforeDelete)() = nullptr;  // runs before each record is deleted (a design's content
                                     // records); false fails the step, its warning shown
};

// A parent table and what depends on it. The parent's table is open (its form opened it); the
// child tables are open too (the procedure holds them by use count).
struct Relation {
  store::Table* parent;
  const store::Key* primaryKey;
  std::vector<store::Table*> transaction;            // every table the transaction covers
  std::int32_t (*number)() = nullptr;                // the parent's number; nullptr: no children
  ui::PerThread<std::int32_t>* oldNumber = nullptr;  // the number as loaded (update)
  std::vector<ChildTable> children;                  // in cascade order
};

// Deletes every record of child that holds value (before each, its beforeDelete). True when done;
// false after a failed read (warning 35) or delete (warning 17), the error saved and the
// transaction rolled back.
bool DeleteChildren(const ChildTable& child, std::int32_t value);

// Gives every record of child that holds oldValue the link newValue; each such record is met once
// however the write moves it in the key. False after a failed read (35) or write (15).
bool MoveChildren(const ChildTable& child, std::int32_t oldValue, std::int32_t newValue);

// The delete procedure: the parent in the buffer and its children go together or not at all.
std::int32_t DeleteWithChildren(const Relation& relation);

// The update procedure: writes the parent's buffer and, when its number changed, the children's
// links. showChangedWarning 1 shows warning 38 when another station changed the record.
std::int32_t UpdateWithChildren(const Relation& relation, std::int32_t showChangedWarning);

}  // namespace frame::integrity
