// tolmerin-create-databases: makes a new pair of design databases with every table empty, as the
// setup program's "New database" does, for scripts (./run.sh makes its default pair with it).
//   tolmerin-create-databases 1=<main database> 2=<layout database>
// Refuses to touch files that exist. Exit status 0 when both were made; 1 with a line on standard
// error otherwise.
#include <cstdio>

#include "frame/command_line.h"
#include "frame/design_names.h"
#include "frame/global_data.h"
#include "frame/new_design_tables.h"
#include "platform/files/file_system.h"

int main(int argc, char** argv) {
  setProgramKind(ProgramKind::SetupProgram);
  frame::InitGlobalData();
  frame::SetCommandLine(argc, argv);
  if (!frame::TakeDatabaseNames(frame::CommandLine())) {
    std::fprintf(stderr, "usage: tolmerin-create-databases 1=<main database> 2=<layout database>\n");
    return 1;
  }
  for (const store::NameVariable* name : {&Glo_RptDes1_Name, &Glo_Layoutfile_Name}) {
    if (files::isFile(name->str())) {
      std::fprintf(stderr, "tolmerin-create-databases: %s exists already; it is left as it is\n",
                   name->str().c_str());
      return 1;
    }
  }
  SETRPTDESFILENAMES();
  const std::string problem = frame::CreateDesignTables();
  frame::FreeGlobalData();
  if (problem.empty()) return 0;
  std::fprintf(stderr, "tolmerin-create-databases: %s\n", problem.c_str());
  return 1;
}
