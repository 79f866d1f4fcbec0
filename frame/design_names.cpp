// The design database's name variables and SETRPTDESFILENAMES; which tables this build may create.
// Layer: frame; sets texts and one store setting, opens nothing.
#include "frame/design_names.h"

#include <map>
#include <string_view>

store::NameVariable Glo_RptDes1_Name;
store::NameVariable Glo_Layoutfile_Name;
store::NameVariable Glo_File_I_Files;
store::NameVariable GLO_EXPORTFILENAME;

store::NameVariable Glo_R_Types_Name;
store::NameVariable Glo_R_Fields_Name;
store::NameVariable Glo_R_FonT_Name;
store::NameVariable Glo_R_BonTypes_Name;
store::NameVariable Glo_R_Pformats_Name;
store::NameVariable Glo_R_Design_Name;
store::NameVariable Glo_R_Content_Name;
store::NameVariable Glo_R_StdDes_Name;
store::NameVariable Glo_I_Types_Name;
store::NameVariable Glo_I_Fields_Name;
store::NameVariable Glo_I_FonT_Name;
store::NameVariable Glo_I_BonTypes_Name;
store::NameVariable Glo_E_Design_Name;
store::NameVariable Glo_E_Content_Name;

namespace {

std::string namesProblem;
// Per table label, why its name was left blank by the SETRPTDESFILENAMES that last set it.
std::map<std::string, std::string, std::less<>> tableNameProblems;
ProgramKind currentKind = ProgramKind::SetupProgram;

struct TableSuffix {
  store::NameVariable* name;
  std::string_view suffix;
  std::string_view label;  // the table's label, for its warnings
};

// Sets each name to the database name followed by its suffix. A database name so long that a
// name would be cut at 255 characters (and so address another table, or another file) is
// refused: all its names are left blank and each table remembers why. Answers the problem, empty
// when the names fit.
template <std::size_t N>
std::string setNames(const store::NameVariable& database, const TableSuffix (&tables)[N]) {
  const std::string_view base = database.clipped();
  bool fits = true;
  for (const TableSuffix& t : tables)
    fits = fits && base.size() + t.suffix.size() <= store::NameVariable::size();
  const std::string problem = fits ? std::string()
                                   : "The database name is too long to address its tables (at most " +
                                         std::to_string(store::NameVariable::size() - 11) +
                                         " characters): " + std::string(base);
  for (const TableSuffix& t : tables) {
    *t.name = fits ? std::string(base) + std::string(t.suffix) : std::string();
    if (fits)
      tableNameProblems.erase(std::string(t.label));
    else
      tableNameProblems.insert_or_assign(std::string(t.label), problem);
  }
  return problem;
}

void rememberProblem(const std::string& problem) {
  if (!problem.empty()) namesProblem += (namesProblem.empty() ? "" : "\n") + problem;
}

std::string setUpdateNames() {
  if (Glo_File_I_Files.isBlank()) return {};
  const TableSuffix updateTables[] = {
      {&Glo_I_Types_Name, "\\!LTypes", "I_Types"},
      {&Glo_I_FonT_Name, "\\!FonTypes", "I_FonT"},
      {&Glo_I_Fields_Name, "\\!AllFields", "I_Fields"},
      {&Glo_I_BonTypes_Name, "\\!BonTypes", "I_BonTypes"},
  };
  return setNames(Glo_File_I_Files, updateTables);
}

}  // namespace

void SETRPTDESFILENAMES() {
  namesProblem.clear();
  const TableSuffix mainTables[] = {
      {&Glo_R_BonTypes_Name, "\\!BonTypes", "R_BonTypes"},
      {&Glo_R_Fields_Name, "\\!AllFields", "R_Fields"},
      {&Glo_R_FonT_Name, "\\!FonTypes", "R_FonT"},
      {&Glo_R_Pformats_Name, "\\!PaperFor", "R_Pformats"},
      {&Glo_R_Types_Name, "\\!LTypes", "R_Types"},
  };
  rememberProblem(setNames(Glo_RptDes1_Name, mainTables));
  const TableSuffix layoutTables[] = {
      {&Glo_R_Content_Name, "\\!Contents", "R_Content"},
      {&Glo_R_Design_Name, "\\!Layouts", "R_Design"},
      {&Glo_R_StdDes_Name, "\\!StdDesign", "R_StdDes"},
  };
  rememberProblem(setNames(Glo_Layoutfile_Name, layoutTables));
  rememberProblem(setUpdateNames());
}

void SetUpdateTableNames() {
  setUpdateNames();
}

void SetExchangeTableNames() {
  const TableSuffix exchangeTables[] = {
      {&Glo_E_Content_Name, "\\!E_Content", "E_Content"},
      {&Glo_E_Design_Name, "\\!E_Design", "E_Design"},
  };
  setNames(GLO_EXPORTFILENAME, exchangeTables);
}

std::string RptDesFileNamesProblem() {
  return namesProblem;
}

std::string TableNameProblem(std::string_view tableLabel) {
  const auto found = tableNameProblems.find(tableLabel);
  return found == tableNameProblems.end() ? std::string() : found->second;
}

void setProgramKind(ProgramKind kind) {
  currentKind = kind;
  store::setCreateRestricted(kind != ProgramKind::SetupProgram);
}

ProgramKind programKind() {
  return currentKind;
}
