// The variables import: report type, design name and fields of one report-structure file, and the
// import of a whole file. Layer: setup/; tables through frame/, files through platform/files.
#include "setup/import_variables.h"

#include <array>

#include "frame/design_database.h"
#include "platform/base/latin1_case.h"
#include "setup/import_layout.h"
#include "setup/report_structure_reader.h"
#include "setup/structure_attributes.h"

namespace setup {

namespace {

StoreFailure lastStoreFailure() {
  return {ERRORCODE(), ERROR()};
}

// Compares two names as the import does: in capitals, trailing blanks ignored.
bool sameName(std::string_view a, std::string_view b) {
  // For example, "cus:Name  " and "CUS:NAME" both become "CUS:NAME" and count as the same name.
  return store::upperLatin1(store::clip(a)) == store::upperLatin1(store::clip(b));
}

// The highest number of a table in its number key's order + 1, or 1 for an empty table.
template <class TableType, class Number>
std::int32_t nextNumber(TableType& table, const store::Key& key, Number number) {
  // previous() right after set() fetches the last record in that key's order, whose number the
  // callable then reads from the record buffer; with numbers 1, 2 and 5 the result is 6.
  if (table.set(key) && table.previous()) return number() + 1;
  return 1;
}

// The same list serves both the stream() before the import and the flush() after it, so every
// table that is streamed is also flushed.
std::array<store::Table*, 4> variableTables() {
  return {&R_Types.get(), &R_Design.get(), &R_Fields.get(), &R_FonT.get()};
}

// Links the field to the type unless it is linked already; false when the link cannot be added.
bool linkField(std::int32_t typeNumber, std::int32_t fieldNumber, VariablesImportResult& result,
               const std::string& fieldName) {
  // A successful get by type key means the field is already linked, which counts as success
  // without adding a link.
  R_FonT->clear();
  R_O->TYPENUMBER = typeNumber;
  R_O->FIELDNUMBER = fieldNumber;
  if (R_FonT->get(R_O_TYPEKEY)) return true;
  // The buffer is cleared and refilled before add() so that the new link record holds only the two
  // numbers.
  R_FonT->clear();
  R_O->TYPENUMBER = typeNumber;
  R_O->FIELDNUMBER = fieldNumber;
  if (R_FonT->add()) {
    ++result.linksAdded;
    return true;
  }
  // The failure is recorded in the result only; the caller then writes no log row for the field.
  result.failures.push_back({"link of field " + fieldName, lastStoreFailure()});
  return false;
}

bool isLinked(std::int32_t typeNumber, std::int32_t fieldNumber) {
  R_FonT->clear();
  R_O->TYPENUMBER = typeNumber;
  R_O->FIELDNUMBER = fieldNumber;
  return R_FonT->get(R_O_TYPEKEY);
}

}  // namespace

// Returns a single bit per known type, for example " checkbox " gives 4; an unknown or blank type
// gives 0.
std::uint8_t FieldTypeOf(std::string_view variableType) {
  const std::string type = store::upperLatin1(TrimBlanks(variableType));
  if (type == "IMAGE") return 1;
  if (type == "FIELD") return 2;
  if (type == "CHECKBOX") return 4;
  if (type == "TEXT") return 8;
  return 0;
}

// Returns the number of the type with that name, adding the type when none exists; nullopt means a
// blank name or a failed add, and no variables are then linked.
std::optional<std::int32_t> ImportReportTypeName(const ImportVariableRecord& record,
                                                 VariablesImportResult& result) {
  const std::string_view name = TrimBlanks(record.REPORTNAME.view());
  if (name.empty()) {
    result.failures.push_back({"report type", {0, "the variable records name no report type"}});
    return std::nullopt;
  }
  R_Types->clear();
  R_T->TYPENAME = name;
  if (R_Types->get(R_T_TYPENAMEKEY)) return R_T->TYPENUMBER;

  // With a highest type number of 7, the new type gets 8, one detail band and no standard design.
  const std::int32_t number = nextNumber(*R_Types, R_T_TYPENUMBERKEY, [] { return R_T->TYPENUMBER; });
  R_Types->clear();
  R_T->TYPENUMBER = number;
  R_T->TYPENAME = name;
  R_T->NUMBEROFDETAILS = 1;
  R_T->STANDARDDESIGN = 0;
  if (!R_Types->add()) {
    // Its variables are not linked to a type that does not exist.
    result.failures.push_back({"report type " + std::string(name), lastStoreFailure()});
    return std::nullopt;
  }
  result.typeAdded = true;
  return number;
}

void ImportDesignName(const ImportVariableRecord& record, std::int32_t typeNumber,
                      VariablesImportResult& result) {
  const std::string_view name = TrimBlanks(record.DESIGNNAME.view());
  if (name.empty()) return;
  R_Design->clear();
  R_D->TYPENUMBER = typeNumber;
  R_D->DESIGNNAME = name;
  // The lookup uses the type number and the name, so the same design name under another type is
  // added as a new design.
  if (R_Design->get(R_D_TYPEKEY)) return;

  const std::int32_t number = nextNumber(*R_Design, R_D_DESIGNNUMBERKEY, [] { return R_D->DESIGNNUMBER; });
  R_Design->clear();
  R_D->DESIGNNUMBER = number;
  R_D->TYPENUMBER = typeNumber;
  R_D->DESIGNNAME = name;
  if (!R_Design->add()) {
    result.failures.push_back({"design " + std::string(name), lastStoreFailure()});
    return;
  }
  // The new design becomes the type's standard design; if the type cannot be read back, the design
  // stays added but is not made standard.
  result.designAdded = true;
  R_Types->clear();
  R_T->TYPENUMBER = typeNumber;
  if (!R_Types->get(R_T_TYPENUMBERKEY)) return;
  R_T->STANDARDDESIGN = number;
  if (!R_Types->put()) result.failures.push_back({"standard design of the report type", lastStoreFailure()});
}

void ImportVariable(const ImportVariableRecord& record, std::int32_t typeNumber, const ImportOptions& options,
                    ImportLog& log, VariablesImportResult& result) {
  const std::string fieldName(TrimBlanks(record.FIELDNAME.view()));
  // The description is cut to 32 characters before it is stored and before it is compared with the
  // stored descriptions.
  const std::string_view description = record.USERFIELDNAME.view().substr(0, 32);

  // The first field of that name (in key order) with the same description or already offered by the
  // type is reused.
  std::optional<std::int32_t> reused;
  R_Fields->clear();
  R_F->FIELDNAME = fieldName;
  // The scan starts at the buffer's name and stops at the first record with another name, so only
  // fields of that name are considered.
  if (R_Fields->setFromBuffer(R_F_FIELDNAMEKEY)) {
    while (R_Fields->next() && sameName(R_F->FIELDNAME.view(), fieldName)) {
      if (sameName(R_F->USERFIELDNAME.view(), description) || isLinked(typeNumber, R_F->FIELDNUMBER)) {
        reused = R_F->FIELDNUMBER;
        break;
      }
    }
  }
  // A reused field is only linked: it is not counted in fieldsAdded and gets no row in the log.
  if (reused) {
    linkField(typeNumber, *reused, result, fieldName);
    return;
  }

  const std::int32_t number = nextNumber(*R_Fields, R_F_FIELDNUMBERKEY, [] { return R_F->FIELDNUMBER; });
  R_Fields->clear();
  R_F->FIELDNUMBER = number;
  R_F->USERFIELDNAME = description;
  // The stored name comes from the record as read, while lookups and messages use the trimmed
  // fieldName.
  R_F->FIELDNAME = record.FIELDNAME;
  R_F->FIELDTYPE = FieldTypeOf(record.FIELDTYPE.view());
  // With the default options (forms off, header, footer and detail on) this gives 2|4|8 = 14.
  R_F->BAND = static_cast<std::uint8_t>((options.onForms ? 1 : 0) | (options.onHeader ? 2 : 0) |
                                        (options.onFooter ? 4 : 0) | (options.onDetail ? 8 : 0));
  R_F->JUSTIFICATION = record.FIELDJUST;
  R_F->RESIZABLE = 1;
  R_F->PICTURE = record.FIELDPICTURE;
  if (!R_Fields->add()) {
    // A field that was not added is neither linked nor logged as imported.
    const StoreFailure failure = lastStoreFailure();
    result.failures.push_back({"field " + fieldName, failure});
    log.LogFieldError(record, failure);
    return;
  }
  ++result.fieldsAdded;
  // The field is counted as added even if linking then fails, but its log row is written only once
  // the link exists.
  if (linkField(typeNumber, number, result, fieldName)) log.LogImportedVariable(record);
}

// The first record also creates or finds the report type and writes the log header, and each
// record, the first included, becomes a field; without a type, records are still counted but no
// fields are written.
VariablesImportResult ImportVariables(const std::string& path, const ImportOptions& options, ImportLog& log,
                                      const ImportPause& pause) {
  VariablesImportResult result;
  ImportVariableReader reader;
  if (!reader.open(path)) {
    result.readFailure = {reader.errorCode(), reader.errorText()};
    return result;
  }
  result.read = true;
  for (store::Table* table : variableTables())
    table->stream();

  std::optional<std::int32_t> type;
  ImportVariableRecord record;
  while (reader.next(record)) {
    pauseImport(pause);
    if (++result.records == 1) {
      type = ImportReportTypeName(record, result);
      if (type) {
        result.typeNumber = *type;
        // The design name is left to the layout import when layouts are chosen.
        if (!options.importLayouts) ImportDesignName(record, *type, result);
      }
      log.LogImportFileHeader(record, path);
    }
    if (type) ImportVariable(record, *type, options, log, result);
  }
  // A nonzero code separates a failed read from the normal end of the records.
  if (reader.errorCode() != 0)
    result.failures.push_back({"variable records", {reader.errorCode(), reader.errorText()}});
  // The rule closes the field table and is written even when no record was read.
  log.WriteImportLogRule();
  reader.close();
  for (store::Table* table : variableTables())
    table->flush();
  return result;
}

// Variables are imported first, then the layout when one is chosen; a nesting error returns
// StructureError without writing a log line.
ImportFileResult ImportReportFile(const ImportFileEntry& file, const ImportOptions& options,
                                  const ImportPaperQueue& papers, ParsedReportStructure& parse,
                                  ImportLog& log, const ImportPause& pause) {
  ImportFileResult result;
  result.variablesChosen = options.importVariables;
  if (options.importVariables) result.variables = ImportVariables(file.path, options, log, pause);

  // A blank layout name leaves layoutChosen false, so isComplete() then judges the file by its
  // variables alone.
  result.layoutChosen = options.importLayouts && !TrimBlanks(file.layoutName).empty();
  if (!result.layoutChosen) return result;
  const StructureReadResult read = ReadReportStructure(file.path, file.listedName, papers, parse, pause);
  if (!read.read) {
    result.layout.outcome = LayoutImportResult::Outcome::NotRead;
    const StoreFailure failure{read.errorCode, read.errorText};
    result.layout.failures.push_back({"report structure " + file.listedName, failure});
    // The page break comes before the error so that it starts its own page, as LogReportError does
    // for a layout that was read.
    log.writeLine(ImportLog::kEndPage);
    log.LogLayoutError("Error reading the report structure " + file.path + ": ", failure);
    return result;
  }
  if (read.nestingError) {
    result.layout.outcome = LayoutImportResult::Outcome::StructureError;
    return result;
  }
  result.layout = ImportLayout(parse, log, pause);
  return result;
}

}  // namespace setup
