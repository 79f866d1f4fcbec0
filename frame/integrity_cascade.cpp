// Transaction framing and the child walks of the referential-integrity procedures. Layer: frame;
// store calls through the thread's tables and session, warnings through ShowWarning.
#include "frame/integrity_cascade.h"

#include "frame/design_database.h"
#include "frame/referential_integrity.h"
#include "frame/saved_error.h"
#include "frame/warnings.h"

namespace frame::integrity {
namespace {

constexpr double LockWaitSeconds = 2;

const std::string& labelOf(const store::Table& table) {
  return table.declaration().label;
}

// Reads the first record of child that still holds value, from the start of that value in the key.
// Starting again for every record keeps the walk right whatever the last write did to the key: a
// deleted record, or one given another number, no longer holds value, and one given a higher
// number is not met again. Answers 1 with that record in the buffer, 0 when none is left, -1 after
// a failed read (warning 35 shown).
int FirstHolding(const ChildTable& child, std::int32_t value) {
  child.table->clear(-1);  // every other part of the key at its lowest value
  child.setLink(value);
  if (child.table->setFromBuffer(*child.key) && child.table->next()) return child.link() == value ? 1 : 0;
  if (ERRORCODE() == store::RecordNotAvailable) return 0;
  SaveIntegrityError();
  WarnWithText(35, labelOf(*child.table));
  return -1;
}

// LOGOUT over the relation's tables, waiting at most 2 seconds; warning 34 when it cannot begin.
bool BeginTransaction(const Relation& relation, std::string_view what) {
  if (DesignSession().logout(LockWaitSeconds, relation.transaction)) return true;
  SaveIntegrityError();
  ShowWarning(34, what, labelOf(*relation.parent));
  return false;
}

// COMMIT, checked: a commit that fails is reported like the write it would have made lasting
// (warning 17 for a delete, 15 for an update) and the transaction is rolled back.
bool CommitTransaction(const Relation& relation, std::int32_t warning) {
  if (COMMIT()) return true;
  SaveIntegrityError();
  WarnWithText(warning, labelOf(*relation.parent));
  return false;
}

}  // namespace

bool DeleteChildren(const ChildTable& child, std::int32_t value) {
  for (;;) {
    const int found = FirstHolding(child, value);
    if (found <= 0) return found == 0;
    if (child.beforeDelete && !child.beforeDelete()) return false;
    if (!child.table->erase()) {
      SaveIntegrityError();
      WarnWithText(17, labelOf(*child.table));
      return false;
    }
  }
}

bool MoveChildren(const ChildTable& child, std::int32_t oldValue, std::int32_t newValue) {
  for (;;) {
    const int found = FirstHolding(child, oldValue);
    if (found <= 0) return found == 0;
    child.setLink(newValue);
    if (!child.table->put()) {
      SaveIntegrityError();
      WarnWithText(15, labelOf(*child.table));
      return false;
    }
  }
}

std::int32_t DeleteWithChildren(const Relation& relation) {
  store::Table& parent = *relation.parent;
  const store::Position position = parent.position(*relation.primaryKey);
  if (!BeginTransaction(relation, "Delete")) return IntegrityFailed;

  // The parent as it stands now that the transaction holds the tables.
  if (!parent.reget(*relation.primaryKey, position)) {
    SaveIntegrityError();
    WarnWithText(35, labelOf(parent));
    return IntegrityFailed;
  }
  if (relation.number) {
    const std::int32_t number = relation.number();
    for (const ChildTable& child : relation.children) {
      if (!DeleteChildren(child, number)) {
        ROLLBACK();
        return IntegrityFailed;
      }
    }
  }
  if (!parent.erase()) {
    SaveIntegrityError();
    WarnWithText(17, labelOf(parent));
    return IntegrityFailed;
  }
  return CommitTransaction(relation, 17) ? IntegrityDone : IntegrityFailed;
}

std::int32_t UpdateWithChildren(const Relation& relation, std::int32_t showChangedWarning) {
  store::Table& parent = *relation.parent;
  if (!BeginTransaction(relation, "Update")) return IntegrityFailed;
  const store::Position position = parent.position(*relation.primaryKey);

  if (!parent.put()) {
    SaveIntegrityError();
    if (Glo_SavedErrorCode != store::RecordChanged) {
      WarnWithText(15, labelOf(parent));
      return IntegrityFailed;
    }
    if (showChangedWarning == 1) {
      WarnPlain(38);
    } else {
      // Nothing reports this error: it must not reach the next, unrelated warning.
      Glo_SavedErrorCode = 0;
      Glo_SavedError.clear();
      Glo_SavedFileErrorCode = 0;
      Glo_SavedFileError.clear();
    }
    // The other station's record, watched again so that the next write sees later changes. Its
    // number is the one its children now hold.
    parent.watch();
    parent.reget(*relation.primaryKey, position);
    if (relation.oldNumber && relation.number) **relation.oldNumber = relation.number();
    return IntegrityChangedElsewhere;
  }

  if (relation.number && relation.oldNumber) {
    const std::int32_t oldNumber = **relation.oldNumber;
    const std::int32_t newNumber = relation.number();
    if (newNumber != oldNumber) {
      for (const ChildTable& child : relation.children) {
        if (!MoveChildren(child, oldNumber, newNumber)) {
          ROLLBACK();
          return IntegrityFailed;
        }
      }
    }
  }
  return CommitTransaction(relation, 15) ? IntegrityDone : IntegrityFailed;
}

}  // namespace frame::integrity
