// tolmerin-standalone, the designer alone: opens the designer on the two databases named on its
// command line and ends when the designer closes.
//   tolmerin-standalone 1=<main database> 2=<layout database> [3=<update database>]
#include "setup/program_main.h"

int main(int argc, char** argv) {
  return setup::RunSetupProgram(argc, argv, ProgramKind::Standalone);
}
