// Fuzz target: a report-structure file imported into a design database, variables and layout, as
// the import window imports one file (on a logical thread of its own in test mode, every message
// answered OK, the import log written). Whatever the file holds, nothing may crash, hang or end the
// program; the file must keep its bytes, and the database must stay sound: every table opens and
// reads through to its end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "fuzz/damaged_file.h"
#include "fuzz/window_run.h"
#include "setup/font_color_equates.h"
#include "setup/import_log.h"
#include "setup/import_paper_sizes.h"
#include "setup/import_variables.h"

namespace {

std::string folder;
std::string structurePath;
std::string mainPath;
std::string layoutPath;
std::string mainImage;  // the empty design database
std::string layoutImage;

std::vector<store::Table*> importTables() {
  return {&R_Types.get(),  &R_Fields.get(),  &R_FonT.get(),  &R_BonTypes.get(),
          &R_Design.get(), &R_Content.get(), &R_StdDes.get()};
}

bool makeFiles(const std::string& scratch) {
  folder = scratch;
  frame::DesignerTexts.load(folder + "/no-translation.ini");
  setup::BindFontAndColorEquates();
  mainPath = folder + "/main.db";
  layoutPath = folder + "/layout.db";
  structurePath = folder + "/REPORT01.RDF";
  Glo_RptDes1_Name.assign(mainPath);
  Glo_Layoutfile_Name.assign(layoutPath);
  SETRPTDESFILENAMES();
  for (store::Table* table : importTables())
    if (!table->create()) return false;
  mainImage = fuzzing::ReadWholeFile(mainPath);
  layoutImage = fuzzing::ReadWholeFile(layoutPath);
  return !mainImage.empty() && !layoutImage.empty();
}

// Imports the structure file, variables and layout, with the log open; on the running logical thread.
void importTheFile() {
  static const setup::ImportPaperQueue papers = [] {
    setup::ImportPaperQueue queue;
    setup::FillPaperSizes(queue);
    return queue;
  }();
  for (store::Table* table : importTables())
    if (!table->open()) __builtin_trap();
  setup::ImportLog log;
  log.open(folder + "/NIVAKLOG.TXT", true);
  setup::ImportOptions options;
  options.importLayouts = true;
  options.onForms = true;
  setup::ParsedReportStructure parse;
  setup::ImportReportFile({structurePath, "REPORT01.RDF", "Standard"}, options, papers, parse, log);
  log.close();
  // Every table reads through to its end: the import left nothing damaged.
  for (store::Table* table : importTables()) {
    if (!table->set()) __builtin_trap();
    while (table->next()) {
    }
    if (table->errorCode() != store::RecordNotAvailable) __builtin_trap();
    table->close();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::PrepareWindowFuzzing(makeFiles);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string handedIn(reinterpret_cast<const char*>(data), size);
  fuzzing::WriteWholeFile(structurePath, handedIn);
  fuzzing::WriteDatabaseFile(mainPath, mainImage);
  fuzzing::WriteDatabaseFile(layoutPath, layoutImage);

  ui::test::TestRuntime rt;
  bool ended = false;
  fuzzing::WithoutHalt([&] {
    rt.start([&] {
      importTheFile();
      ended = true;
    });
  });
  fuzzing::RunUntil(rt, [&] { return ended; });
  if (fuzzing::ReadWholeFile(structurePath) != handedIn) __builtin_trap();
  return 0;
}
