// Design records of the layout database: finding, numbering, the standard design of a type and the
// delete of a design with what names it. Layer: designer/; store calls only.
#include "designer/stored_designs.h"

#include "frame/design_database.h"
#include "frame/tables_in_use.h"

namespace designer {

namespace {

// The session's error of the step that failed, with the transaction rolled back.
DesignDeletion failedStep(DesignDeletion::Outcome outcome) {
  DesignDeletion result{outcome, ERRORCODE(), ERROR()};
  ROLLBACK();
  return result;
}

}  // namespace

bool FindDesign(std::int32_t typeNumber, std::string_view name) {
  R_D->TYPENUMBER = typeNumber;
  R_D->DESIGNNAME = name;
  return R_Design->get(R_D_TYPEKEY);
}

std::int32_t NextDesignNumber() {
  const DesignRecord kept = *R_D;
  // The last record in design-number order is the highest number, whatever its type.
  R_Design->clear(1);
  std::int32_t number = 1;
  if (R_Design->setFromBuffer(R_D_DESIGNNUMBERKEY) && R_Design->previous()) number = R_D->DESIGNNUMBER + 1;
  *R_D = kept;
  return number;
}

std::int32_t StandardDesignOf(std::int32_t typeNumber) {
  R_StdDes->clear();
  R_S->TYPENR = typeNumber;
  return R_StdDes->get(R_S_TYPENUMBERKEY) ? R_S->STANDARDDESIGN : 0;
}

std::optional<std::string> StandardDesignName(std::int32_t typeNumber) {
  const std::int32_t design = StandardDesignOf(typeNumber);
  if (design == 0) return std::nullopt;
  // The list's record buffer stays as the list left it.
  const DesignRecord kept = *R_D;
  R_D->DESIGNNUMBER = design;
  std::optional<std::string> name;
  if (R_Design->get(R_D_DESIGNNUMBERKEY)) name = std::string(R_D->DESIGNNAME.clipped());
  *R_D = kept;
  return name;
}

bool ToggleStandardDesign(std::int32_t typeNumber, std::int32_t designNumber) {
  R_StdDes->clear();
  R_S->TYPENR = typeNumber;
  if (!R_StdDes->get(R_S_TYPENUMBERKEY)) {
    R_S->TYPENR = typeNumber;
    R_S->STANDARDDESIGN = designNumber;
    return R_StdDes->add();
  }
  if (R_S->STANDARDDESIGN == designNumber) return R_StdDes->erase();
  R_S->STANDARDDESIGN = designNumber;
  return R_StdDes->put();
}

DesignDeletion DeleteStoredDesign(std::int32_t designNumber, std::int32_t typeNumber) {
  TablesInUse tables{R_Types, R_Content, R_Design, R_StdDes};
  if (!LOGOUT(2, {&*R_Types, &*R_Content, &*R_Design, &*R_StdDes}))
    return DesignDeletion{DesignDeletion::Failed, ERRORCODE(), ERROR()};

  R_Types->clear();
  R_T->TYPENUMBER = typeNumber;
  if (!R_Types->get(R_T_TYPENUMBERKEY)) return failedStep(DesignDeletion::TypeNotRead);
  if (R_T->STANDARDDESIGN == designNumber) {
    R_T->STANDARDDESIGN = 0;
    if (!R_Types->put()) return failedStep(DesignDeletion::Failed);
  }

  R_StdDes->clear();
  R_S->TYPENR = typeNumber;
  if (R_StdDes->get(R_S_TYPENUMBERKEY) && R_S->STANDARDDESIGN == designNumber && !R_StdDes->erase())
    return failedStep(DesignDeletion::Failed);

  // The content records, from the last sequence number backwards.
  for (;;) {
    R_Content->clear(1);
    R_C->DESIGNNUMBER = designNumber;
    if (!R_Content->setFromBuffer(R_C_DESIGNNUMBERSEQ)) return failedStep(DesignDeletion::Failed);
    if (!R_Content->previous()) {
      if (ERRORCODE() != store::RecordNotAvailable) return failedStep(DesignDeletion::Failed);
      break;
    }
    if (R_C->DESIGNNUMBER != designNumber) break;
    if (!R_Content->erase()) return failedStep(DesignDeletion::Failed);
  }

  R_Design->clear();
  R_D->DESIGNNUMBER = designNumber;
  if (!R_Design->get(R_D_DESIGNNUMBERKEY)) return failedStep(DesignDeletion::DesignNotRead);
  if (!R_Design->erase()) return failedStep(DesignDeletion::Failed);

  if (!COMMIT()) return failedStep(DesignDeletion::Failed);
  return DesignDeletion{};
}

}  // namespace designer
