// One exchange design copied into the layout database in one transaction. Layer: setup/; tables
// through platform/store, the walk over a design's records through designer/.
#include "setup/design_import.h"

#include <limits>

#include "designer/layout_record_walker.h"
#include "frame/design_database.h"

namespace setup {

namespace {

constexpr double kLockWaitSeconds = 2;

DesignImport failed() {
  DesignImport result;
  result.errorCode = ERRORCODE();
  result.errorText = ERROR();
  return result;
}

// The number after the highest design number in use; 0, with the store's error current, when the
// highest cannot be read (or no number is left).
std::int32_t nextDesignNumber() {
  R_Design->clear(1);
  if (!R_Design->setFromBuffer(R_D_DESIGNNUMBERKEY)) return 0;
  if (!R_Design->previous()) return ERRORCODE() == store::RecordNotAvailable ? 1 : 0;
  if (R_D->DESIGNNUMBER == std::numeric_limits<std::int32_t>::max()) {
    DesignSession().setError(store::DuplicateKey);
    return 0;
  }
  return R_D->DESIGNNUMBER + 1;
}

// Adds the design record and its content; false, with the store's error current, on any failure.
bool copyDesign(const std::string& name, DesignImport& result, ExchangeProgress& progress) {
  const std::int32_t source = E_D->DESIGNNUMBER;
  const std::int32_t number = nextDesignNumber();
  if (number == 0) return false;
  R_Design->clear();
  R_D->DESIGNNUMBER = number;
  R_D->TYPENUMBER = E_D->TYPENUMBER;
  R_D->DESIGNNAME = name;
  if (!R_Design->add()) return false;
  designer::LayoutRecordWalker walk(*E_Content, E_C_DESIGNNUMBERSEQ, source);
  std::int32_t counter = 0;
  while (walk.next()) {
    progress.recordCopied(++counter);
    *R_C = *E_C;  // sequence number, record type, band or control type and data as exported
    R_C->DESIGNNUMBER = number;
    if (!R_Content->add()) return false;
  }
  if (walk.errorCode() != 0 && walk.errorCode() != store::RecordNotAvailable) {
    DesignSession().setError(walk.errorCode());
    return false;
  }
  result.designNumber = number;
  result.records = counter;
  return true;
}

}  // namespace

DesignImport CopyExchangeDesign(std::string_view newName, ExchangeProgress& progress) {
  while (!newName.empty() && newName.back() == ' ')
    newName.remove_suffix(1);
  const std::string name = newName.empty() ? E_D->DESIGNNAME.str() : std::string(newName);
  R_Design->clear();
  R_D->TYPENUMBER = E_D->TYPENUMBER;
  R_D->DESIGNNAME = name;
  if (R_Design->get(R_D_TYPEKEY)) {
    DesignImport taken;
    taken.outcome = DesignImport::Outcome::NameTaken;
    return taken;
  }
  if (ERRORCODE() != store::RecordNotFound) return failed();

  if (!LOGOUT(kLockWaitSeconds, {&R_Design.get(), &R_Content.get()})) return failed();
  DesignImport result;
  if (!copyDesign(name, result, progress)) {
    result = failed();
    ROLLBACK();
    return result;
  }
  if (!COMMIT()) return failed();
  result.outcome = DesignImport::Outcome::Imported;
  return result;
}

}  // namespace setup
