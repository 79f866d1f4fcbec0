// Referential integrity between the catalogue tables: deleting a report type, field, band or paper
// format with its dependent records, and writing a changed one with its number carried to them, each
// in one transaction over both database files. Layer: frame; store calls and numbered warnings only.
//
// Every procedure acts on the parent record in its table's buffer on the running logical thread; the
// calling form has the parent's table open. The child tables are opened and closed here by use count.
#pragma once

#include <cstdint>

#include "platform/base/thread_context.h"

// The report type's and the field's number as the form loaded them, before the user changed them
// (per logical thread, 0 when it starts). The update procedures carry a changed number from this
// one to the children.
extern ui::PerThread<std::int32_t> Glo_OldTypeNumber;
extern ui::PerThread<std::int32_t> Glo_OldFieldNumber;

// Glo:OldTypeNumber := R_T:TYPENUMBER, Glo:OldFieldNumber := R_F:FIELDNUMBER; called by the forms
// when they load the record to change.
void SaveTypeLinkValue();
void SaveFieldLinkValue();
// The paper-format form's twin of the two above: a paper format has no dependents, so nothing is
// remembered.
void SavePaperFormatLinkValue();

// Keeps the store's current error (code, text, file-system code and text) in the saved error of the
// warnings, then rolls back this thread's transaction: the next warning reports the failed step.
void SaveIntegrityError();

// Result of a delete or update procedure.
enum IntegrityResult : std::int32_t {
  IntegrityDone = 0,
  IntegrityFailed = 1,            // a warning has been shown, nothing changed
  IntegrityChangedElsewhere = 2,  // update only: another station changed the record; its values are
                                  // now in the buffer, nothing changed
};

// Deletes the parent with its children: a report type with its bands, designs (each with its
// content records first), field links and standard design; a field with its links to report types;
// a paper format or a band alone. The transaction waits at most 2 seconds for other stations'
// locks; warnings 34 (cannot begin), 35 (read failed), 17 (delete or commit failed).
std::int32_t DeleteReportTypeCascade();
std::int32_t DeleteFieldCascade();
std::int32_t DeletePaperFormatChecked();
std::int32_t DeleteBandRecord();

// Writes the parent's buffer back to its record; for a report type or field whose number differs
// from Glo:OldTypeNumber / Glo:OldFieldNumber, every child holding the old number gets the new one
// (content records keep their design numbers). Warnings 34, 35, 15 (write or commit failed), and,
// when showChangedWarning is 1, 38 for a record another station changed since it was read.
std::int32_t UpdateReportTypeCascade(std::int32_t showChangedWarning = 1);
std::int32_t UpdateFieldCascade(std::int32_t showChangedWarning = 1);
std::int32_t UpdatePaperFormatChecked(std::int32_t showChangedWarning = 1);
std::int32_t UpdateBandRecord(std::int32_t showChangedWarning = 1);
