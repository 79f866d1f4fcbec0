// tolmerin, the setup program: maintains the design database and opens the designer.
//   tolmerin [1=<main database>] [2=<layout database>] [3=<update database>]
#include "setup/program_main.h"

int main(int argc, char** argv) {
  return setup::RunSetupProgram(argc, argv, ProgramKind::SetupProgram);
}
