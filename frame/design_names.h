// The design database's name variables (shared by all threads), the database names they are built
// from, SETRPTDESFILENAMES, and which tables this build may create. Layer: frame; no store I/O.
#pragma once

#include <string>
#include <string_view>

#include "platform/store/table.h"

// Database names, STRING(255), all starting blank.
extern store::NameVariable Glo_RptDes1_Name;     // main database
extern store::NameVariable Glo_Layoutfile_Name;  // layout database
extern store::NameVariable Glo_File_I_Files;     // update database
extern store::NameVariable GLO_EXPORTFILENAME;   // exchange file

// Table name variables: database path followed by "\!" and the table's name.
extern store::NameVariable Glo_R_Types_Name;
extern store::NameVariable Glo_R_Fields_Name;
extern store::NameVariable Glo_R_FonT_Name;
extern store::NameVariable Glo_R_BonTypes_Name;
extern store::NameVariable Glo_R_Pformats_Name;
extern store::NameVariable Glo_R_Design_Name;
extern store::NameVariable Glo_R_Content_Name;
extern store::NameVariable Glo_R_StdDes_Name;
extern store::NameVariable Glo_I_Types_Name;
extern store::NameVariable Glo_I_Fields_Name;
extern store::NameVariable Glo_I_FonT_Name;
extern store::NameVariable Glo_I_BonTypes_Name;
extern store::NameVariable Glo_E_Design_Name;
extern store::NameVariable Glo_E_Content_Name;

// Sets the main, layout and (when the update database name is not blank) update table names.
// A database name too long to hold its table suffixes within 255 characters is refused: its
// table names are left blank (so no other table is ever addressed) and
// RptDesFileNamesProblem() says which database name did not fit.
void SETRPTDESFILENAMES();
// Its last step alone: the four update-table names from Glo:File:I_Files (kept as they are when that
// is blank; blank, with TableNameProblem saying why, when it is too long).
void SetUpdateTableNames();
// The two exchange-table names from GLO:EXPORTFILENAME, with the same guard (blank when too long).
void SetExchangeTableNames();
// Empty when the last SETRPTDESFILENAMES set every name; otherwise a message for the user.
std::string RptDesFileNamesProblem();
// Why the table of that label ("R_Types", "I_Fields") has a blank name: the message of the
// SETRPTDESFILENAMES that last left it blank for a too-long database name; empty when that
// did not happen (its name was set, or no call sets it).
std::string TableNameProblem(std::string_view tableLabel);

// Which build runs: in the setup program every table may be created; in the standalone program
// and the library only R_StdDes, E_Design and E_Content. Set once at start-up.
enum class ProgramKind { SetupProgram, Standalone, Library };
void setProgramKind(ProgramKind kind);
ProgramKind programKind();
