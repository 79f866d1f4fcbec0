// The referential-integrity procedures of the catalogue: which children each parent has, through
// which key, and which tables each transaction covers. Layer: frame; the steps are in
// integrity_cascade.cpp.
#include "frame/referential_integrity.h"

#include "frame/design_database.h"
#include "frame/integrity_cascade.h"
#include "frame/saved_error.h"
#include "frame/store_error.h"
#include "frame/tables_in_use.h"

ui::PerThread<std::int32_t> Glo_OldTypeNumber;
ui::PerThread<std::int32_t> Glo_OldFieldNumber;

using frame::integrity::ChildTable;
using frame::integrity::Relation;

namespace {

// A design's content records go before the design itself.
bool DeleteDesignContent() {
  // Reads the design number from R_D's buffer, so it relies on the design in hand being loaded
  // there; its content records, found through R_C_DESIGNNUMBERKEY, are removed first.
  const ChildTable content{&*R_Content, &R_C_DESIGNNUMBERKEY, [] { return R_C->DESIGNNUMBER; },
                           [](std::int32_t n) { R_C->DESIGNNUMBER = n; }};
  return frame::integrity::DeleteChildren(content, R_D->DESIGNNUMBER);
}

// R_Types: its bands, designs (with their content records on delete), field links and standard
// design. Content records keep their design numbers when the type is renumbered.
Relation ReportTypeRelation(bool deleting) {
  // On delete each design carries DeleteDesignContent; on update the hook is null, so a renumbered
  // type changes only the designs' type numbers and leaves their content records untouched.
  std::vector<ChildTable> children{
      {&*R_BonTypes, &R_B_TYPENUMBERKEY, [] { return R_B->TYPENUMBER; },
       [](std::int32_t n) { R_B->TYPENUMBER = n; }},
      {&*R_Design, &R_D_TYPEKEY, [] { return R_D->TYPENUMBER; }, [](std::int32_t n) { R_D->TYPENUMBER = n; },
       deleting ? &DeleteDesignContent : nullptr},
      {&*R_FonT, &R_O_TYPEKEY, [] { return R_O->TYPENUMBER; }, [](std::int32_t n) { R_O->TYPENUMBER = n; }},
      {&*R_StdDes, &R_S_TYPENUMBERKEY, [] { return R_S->TYPENR; }, [](std::int32_t n) { R_S->TYPENR = n; }},
  };
  // R_Content is among the transaction's tables though no child entry names it, because the design
  // hook deletes from it; Glo_OldTypeNumber is the number an update compares the buffer's number
  // against.
  return Relation{&*R_Types,
                  &R_T_TYPENUMBERKEY,
                  {&*R_Types, &*R_BonTypes, &*R_Content, &*R_Design, &*R_FonT, &*R_StdDes},
                  [] { return R_T->TYPENUMBER; },
                  &Glo_OldTypeNumber,
                  std::move(children)};
}

// R_Fields: its links to report types.
Relation FieldRelation() {
  return Relation{&*R_Fields,
                  &R_F_FIELDNUMBERKEY,
                  {&*R_Fields, &*R_FonT},
                  [] { return R_F->FIELDNUMBER; },
                  &Glo_OldFieldNumber,
                  {{&*R_FonT, &R_O_FIELDKEY, [] { return R_O->FIELDNUMBER; },
                    [](std::int32_t n) { R_O->FIELDNUMBER = n; }}}};
}

// No children and no remembered number: the transaction covers the paper-format table alone, which
// is why SavePaperFormatLinkValue is empty.
Relation PaperFormatRelation() {
  return Relation{&*R_Pformats, &R_P_FORMATKEY, {&*R_Pformats}};
}

// A band likewise stands alone, located through its type-number key.
Relation BandRelation() {
  return Relation{&*R_BonTypes, &R_B_TYPENUMBERKEY, {&*R_BonTypes}};
}

}  // namespace

void SaveTypeLinkValue() {
  *Glo_OldTypeNumber = R_T->TYPENUMBER;
}

void SaveFieldLinkValue() {
  *Glo_OldFieldNumber = R_F->FIELDNUMBER;
}

void SavePaperFormatLinkValue() {}

// The error is copied before ROLLBACK so that what is saved is the failed step's, whatever the
// rollback leaves as the current error.
void SaveIntegrityError() {
  const frame::ErrorState error = frame::CurrentStoreError();
  Glo_SavedErrorCode = error.code;
  Glo_SavedError.assign(error.text);
  Glo_SavedFileErrorCode = error.fileCode;
  Glo_SavedFileError.assign(error.fileText);
  ROLLBACK();
}

std::int32_t DeleteReportTypeCascade() {
  // The local keeps the five child tables open by use count until the cascade returns; R_Types
  // itself is the calling form's to hold open.
  TablesInUse tables{R_BonTypes, R_Content, R_Design, R_FonT, R_StdDes};
  return frame::integrity::DeleteWithChildren(ReportTypeRelation(true));
}

std::int32_t DeleteFieldCascade() {
  TablesInUse tables{R_FonT};
  return frame::integrity::DeleteWithChildren(FieldRelation());
}

// No TablesInUse here, because a paper format has no child tables to open.
std::int32_t DeletePaperFormatChecked() {
  return frame::integrity::DeleteWithChildren(PaperFormatRelation());
}

std::int32_t DeleteBandRecord() {
  return frame::integrity::DeleteWithChildren(BandRelation());
}

// Same tables as the delete, but the relation is built without the content hook, so content
// records keep their design numbers.
std::int32_t UpdateReportTypeCascade(std::int32_t showChangedWarning) {
  TablesInUse tables{R_BonTypes, R_Content, R_Design, R_FonT, R_StdDes};
  return frame::integrity::UpdateWithChildren(ReportTypeRelation(false), showChangedWarning);
}

// Only R_FonT holds field numbers, so it is the one table opened to carry a changed number.
std::int32_t UpdateFieldCascade(std::int32_t showChangedWarning) {
  TablesInUse tables{R_FonT};
  return frame::integrity::UpdateWithChildren(FieldRelation(), showChangedWarning);
}

std::int32_t UpdatePaperFormatChecked(std::int32_t showChangedWarning) {
  return frame::integrity::UpdateWithChildren(PaperFormatRelation(), showChangedWarning);
}

std::int32_t UpdateBandRecord(std::int32_t showChangedWarning) {
  return frame::integrity::UpdateWithChildren(BandRelation(), showChangedWarning);
}
