// The catalogue merge and the standard-design conversion. Layer: setup/; table operations through
// platform/store, the use-count protocol of frame/.
#include "setup/catalogue_merge.h"

#include <array>
#include <vector>

#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/tables_in_use.h"

namespace setup {

namespace {

constexpr double kLockWaitSeconds = 2;

using frame::DesignerTexts;

// One run of the merge: the tables it opened, its progress counts and the first failure.
class CatalogueMergeRun {
 public:
  explicit CatalogueMergeRun(MergeProgress& progress) : progress_(progress) {}
  ~CatalogueMergeRun() {
    for (store::Table* table : opened_)
      table->close();
  }
  CatalogueMergeRun(const CatalogueMergeRun&) = delete;
  CatalogueMergeRun& operator=(const CatalogueMergeRun&) = delete;

  MergeOutcome run() {
    if (!openTables()) return outcome_;
    if (!LOGOUT(kLockWaitSeconds, {&R_Types.get(), &R_FonT.get(), &R_BonTypes.get(), &R_Fields.get()})) {
      fail();
      return outcome_;
    }
    const bool merged =
        mergeTypes() && replaceTable(R_FonT.get(), I_FonT.get(), DesignerTexts.FonTFileName.clipped()) &&
        replaceTable(R_BonTypes.get(), I_BonTypes.get(), DesignerTexts.BonTypesFileName.clipped()) &&
        replaceTable(R_Fields.get(), I_Fields.get(), DesignerTexts.FieldsFileName.clipped());
    if (!merged)
      ROLLBACK();
    else if (!COMMIT())
      fail();
    return outcome_;
  }

 private:
  // Design table first, then its update twin, in the order of the steps; the first that cannot be
  // opened stops the merge before anything is written.
  bool openTables() {
    const std::array<store::Table*, 8> order{&R_Types.get(),  &I_Types.get(),    &R_FonT.get(),
                                             &I_FonT.get(),   &R_BonTypes.get(), &I_BonTypes.get(),
                                             &R_Fields.get(), &I_Fields.get()};
    for (store::Table* table : order) {
      if (table->open(store::ReadWriteDenyNone)) {
        opened_.push_back(table);
      } else if (ERRORCODE() != store::FileAlreadyOpen) {
        // Already open on this thread (an outer procedure holds it) counts as open; it stays open.
        outcome_.errorCode = ERRORCODE();
        outcome_.errorTable = table->name();
        if (outcome_.errorTable.empty()) outcome_.errorTable = TableNameProblem(table->declaration().label);
        return false;
      }
    }
    return true;
  }

  // Keeps the current store error as the failure; answers false so that callers can return it.
  bool fail() {
    if (outcome_.errorCode == 0) outcome_.errorCode = ERRORCODE();
    return false;
  }
  // After a walk: it ended at the end of the table, or a read failed.
  bool walkedToTheEnd() { return ERRORCODE() == store::RecordNotAvailable || fail(); }

  void startStep(std::string_view caption, long total) {
    count_ = 0;
    total_ = total;
    progress_.stepStarted(caption);
  }
  void stepDone() {
    ++count_;
    progress_.progressed(total_ > 0 ? static_cast<int>(count_ * 100 / total_) : 100);
  }

  // Report types by number: a new one is added without standard design, a known one takes the
  // update's name and number of details and keeps its standard design.
  bool mergeTypes() {
    startStep(DesignerTexts.TypesFileName.clipped(), I_Types->records() + R_Types->records());
    if (!I_Types->set()) return fail();
    while (I_Types->next()) {
      R_Types->record() = I_Types->record();
      if (R_Types->get(R_T_TYPENUMBERKEY)) {
        R_T->TYPENAME = I_T->TYPENAME;
        R_T->NUMBEROFDETAILS = I_T->NUMBEROFDETAILS;
        if (!R_Types->put()) return fail();
      } else if (ERRORCODE() == store::RecordNotFound) {
        R_Types->record() = I_Types->record();
        R_T->STANDARDDESIGN = 0;
        if (!R_Types->add()) return fail();
      } else {
        return fail();
      }
      stepDone();
    }
    return walkedToTheEnd();
  }

  // The design table emptied, then filled with a copy of every record of the update table.
  template <class Record>
  bool replaceTable(store::TypedTable<Record>& design, store::TypedTable<Record>& update,
                    std::string_view caption) {
    startStep(caption, update.records() + design.records());
    if (!design.set()) return fail();
    while (design.next()) {
      if (!design.erase()) return fail();
      stepDone();
    }
    if (!walkedToTheEnd()) return false;
    if (!update.set()) return fail();
    while (update.next()) {
      design.record() = update.record();
      if (!design.add()) return fail();
      stepDone();
    }
    return walkedToTheEnd();
  }

  MergeProgress& progress_;
  MergeOutcome outcome_;
  std::vector<store::Table*> opened_;  // opened here, so closed here
  long count_ = 0;                     // records done in the step
  long total_ = 0;                     // records of both tables of the step
};

}  // namespace

MergeOutcome MergeCatalogue(MergeProgress& progress) {
  MergeOutcome outcome = CatalogueMergeRun(progress).run();
  // The conversion runs whatever the merge met; its own failure counts when the merge had none.
  const int converted = MoveStandardDesigns();
  if (outcome.errorCode == 0) outcome.errorCode = converted;
  return outcome;
}

int MoveStandardDesigns() {
  TablesInUse standardDesigns({R_StdDes}, frame::CreateMissing::Always);
  if (R_StdDes->records() != 0) return 0;
  TablesInUse types({R_Types}, frame::CreateMissing::Always);
  if (!LOGOUT(kLockWaitSeconds, {&R_StdDes.get(), &R_Types.get()})) return ERRORCODE();
  int failure = 0;
  if (!R_Types->set()) failure = ERRORCODE();
  while (failure == 0 && R_Types->next()) {
    if (R_T->STANDARDDESIGN == 0) continue;
    R_StdDes->clear();
    R_S->TYPENR = R_T->TYPENUMBER;
    R_S->STANDARDDESIGN = R_T->STANDARDDESIGN;
    if (!R_StdDes->add()) {
      failure = ERRORCODE();
      break;
    }
    R_T->STANDARDDESIGN = 0;
    if (!R_Types->put()) failure = ERRORCODE();
  }
  if (failure == 0 && ERRORCODE() != store::RecordNotAvailable) failure = ERRORCODE();
  if (failure != 0) {
    ROLLBACK();
    return failure;
  }
  return COMMIT() ? 0 : ERRORCODE();
}

}  // namespace setup
