// Start values of the program's globals and their release at the end. Layer: frame; touches
// memory only (names, buffers, queues, the runtime's answer to a window's help), never a file.
#include "frame/global_data.h"

#include <vector>

#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/font_faces.h"
#include "frame/help_pages.h"
#include "frame/request_response.h"
#include "frame/saved_error.h"
#include "frame/tag_queues.h"
#include "platform/ui/help_window.h"

namespace frame {
namespace {

std::vector<void (*)()>& registeredResets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void RegisterGlobalDataReset(void (*reset)()) {
  registeredResets().push_back(reset);
}

void InitGlobalData() {
  for (store::NameVariable* name :
       {&Glo_RptDes1_Name, &Glo_Layoutfile_Name, &Glo_File_I_Files, &GLO_EXPORTFILENAME, &Glo_R_Types_Name,
        &Glo_R_Fields_Name, &Glo_R_FonT_Name, &Glo_R_BonTypes_Name, &Glo_R_Pformats_Name, &Glo_R_Design_Name,
        &Glo_R_Content_Name, &Glo_R_StdDes_Name, &Glo_I_Types_Name, &Glo_I_Fields_Name, &Glo_I_FonT_Name,
        &Glo_I_BonTypes_Name, &Glo_E_Design_Name, &Glo_E_Content_Name})
    name->clear();
  DesignerTexts = DesignerTextTable{};  // every text blank, not loaded
  for (void (*reset)() : registeredResets())
    reset();

  *Glo_Request = 0;
  *Glo_Response = 0;
  // No warning of an earlier run in this process may report its error now.
  Glo_SavedErrorCode = 0;
  Glo_SavedError.clear();
  Glo_SavedFileErrorCode = 0;
  Glo_SavedFileError.clear();

  // Every record buffer cleared (numbers 0, texts blank); each instance is bound to the store and
  // its name variable when the thread first uses it.
  for (store::Table* table : AllDesignTables())
    table->clear();

  TAG::R_F->free();
  TAG::R_O->free();
  TAG::R_D->free();

  // Every window's Help button and F1 show the window's page of the program's own help.
  ui::setHelpHandler(ShowWindowHelp);
}

void FreeGlobalData() {
  TAG::R_D->free();
  TAG::R_O->free();
  TAG::R_F->free();
  FONT_Q.free();
}

}  // namespace frame
