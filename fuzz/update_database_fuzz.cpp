// Fuzz target: an update database handed to the update merge, in test mode, as the designer does
// at its start. The file is a sound update database (report types, fields, fields per type, bands
// per type) with the input's edits anywhere (fuzzing::Damaged); the merge runs with its window
// over a sound design database, every message answered OK. Whatever the file holds, nothing may
// crash, hang or end the program, and the file handed in must keep its bytes (a merge that succeeds
// deletes it, as it should).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "fuzz/damaged_file.h"
#include "fuzz/window_run.h"
#include "setup/update_merge.h"

namespace {

std::string updatePath;
std::string mainPath;
std::string layoutPath;
std::string updateImage;  // the sound update database
std::string mainImage;    // the design database before the merge
std::string layoutImage;

// Adds a few records of each kind to the four tables given (a design database's or an update's).
void fill(store::TypedTable<TypesRecord>& types, store::TypedTable<FieldsRecord>& fields,
          store::TypedTable<FonTRecord>& links, store::TypedTable<BonTypesRecord>& bands, int first) {
  for (int n = first; n < first + 3; ++n) {
    types.clear();
    types.record().TYPENUMBER = n;
    types.record().TYPENAME.assign("Type " + std::to_string(n));
    types.record().NUMBEROFDETAILS = 2;
    types.record().STANDARDDESIGN = n % 2;
    types.add();
    fields.clear();
    fields.record().FIELDNUMBER = n;
    fields.record().FIELDNAME.assign("FIELD" + std::to_string(n));
    fields.record().USERFIELDNAME.assign("Field " + std::to_string(n));
    fields.record().PICTURE.assign("@s20");
    fields.add();
    links.clear();
    links.record().TYPENUMBER = n;
    links.record().FIELDNUMBER = n;
    links.add();
    bands.clear();
    bands.record().TYPENUMBER = n;
    bands.record().DETAILNUMBER = 1;
    bands.record().DETAILNAME.assign("Lines");
    bands.record().HEIGHT = 250;
    bands.add();
  }
}

bool makeFiles(const std::string& folder) {
  frame::DesignerTexts.load(folder + "/no-translation.ini");
  mainPath = folder + "/main.db";
  layoutPath = folder + "/layout.db";
  updatePath = folder + "/update.db";
  Glo_RptDes1_Name.assign(mainPath);
  Glo_Layoutfile_Name.assign(layoutPath);
  Glo_File_I_Files.assign(updatePath);
  SETRPTDESFILENAMES();
  for (store::Table* table : std::initializer_list<store::Table*>{
           &R_Types.get(), &R_Fields.get(), &R_FonT.get(), &R_BonTypes.get(), &R_StdDes.get(), &I_Types.get(),
           &I_Fields.get(), &I_FonT.get(), &I_BonTypes.get()})
    if (!table->create() || !table->open()) return false;
  fill(R_Types.get(), R_Fields.get(), R_FonT.get(), R_BonTypes.get(), 1);
  fill(I_Types.get(), I_Fields.get(), I_FonT.get(), I_BonTypes.get(), 2);
  for (store::Table* table : AllDesignTables())
    table->close();
  mainImage = fuzzing::ReadWholeFile(mainPath);
  layoutImage = fuzzing::ReadWholeFile(layoutPath);
  updateImage = fuzzing::ReadWholeFile(updatePath);
  return !mainImage.empty() && !layoutImage.empty() && !updateImage.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::PrepareWindowFuzzing(makeFiles);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string handedIn = fuzzing::Damaged(updateImage, data, size);
  fuzzing::WriteDatabaseFile(mainPath, mainImage);
  fuzzing::WriteDatabaseFile(layoutPath, layoutImage);
  fuzzing::WriteDatabaseFile(updatePath, handedIn);

  ui::test::TestRuntime rt;
  bool ended = false;
  fuzzing::WithoutHalt([&] {
    rt.start([&] {
      setup::UpdateNewReports();
      ended = true;
    });
  });
  fuzzing::RunUntil(rt, [&] { return ended; });
  std::error_code ignored;
  if (std::filesystem::exists(updatePath, ignored) && fuzzing::ReadWholeFile(updatePath) != handedIn)
    __builtin_trap();
  return 0;
}
