// Stores a design of many controls in the databases that designer_e2e_program --seed made: the
// design "Large" of report type 1, its controls spread over the type's bands, for
// bench/designer/open-large-design to open in the real program.
//
//   large_design_seed 1=main.db 2=layout.db CONTROLS
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/designer/large_design.h"
#include "frame/design_database.h"
#include "frame/design_names.h"
#include "frame/global_data.h"
#include "frame/tables_in_use.h"
#include "tests/designer/fake_canvas.h"

int main(int argc, char** argv) {
  std::string mainName, layoutName;
  int controls = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "1=", 2) == 0)
      mainName = argv[i] + 2;
    else if (std::strncmp(argv[i], "2=", 2) == 0)
      layoutName = argv[i] + 2;
    else
      controls = std::atoi(argv[i]);
  }
  if (mainName.empty() || layoutName.empty() || controls <= 0) {
    std::fprintf(stderr, "usage: large_design_seed 1=MAIN 2=LAYOUT CONTROLS\n");
    return 2;
  }
  // The global-data start clears the database names: they are set after it.
  setProgramKind(ProgramKind::Standalone);
  frame::InitGlobalData();
  Glo_RptDes1_Name.assign(mainName);
  Glo_Layoutfile_Name.assign(layoutName);
  SETRPTDESFILENAMES();
  TablesInUse tables{R_Design, R_Content, R_BonTypes};
  constexpr std::int32_t kType = 1, kDesign = 1;
  R_Design->clear();
  R_D->DESIGNNUMBER = kDesign;
  R_D->TYPENUMBER = kType;
  R_D->DESIGNNAME = "Large";
  if (!R_Design->add()) {
    std::fprintf(stderr, "cannot add the design\n");
    return 1;
  }
  designer::test::FakeCanvas canvas;
  designer::DesignerClass designer;
  designer.InitDesign(canvas, kType);
  designer::fillDesign(designer, controls);
  const bool saved = designer.SaveLayout(kDesign);
  designer.DisposeDesign();
  return saved ? 0 : 1;
}
