// The frame's windows: one line per window, added as each window is built. Layer: setup/.
#include "setup/frame_windows.h"

#include "designer/report_designer.h"
#include "frame/setup_frame.h"
#include "setup/about_window.h"
#include "setup/fields.h"
#include "setup/import_window.h"
#include "setup/paper_formats.h"
#include "setup/printer_setup.h"
#include "setup/report_types.h"
#include "setup/translation_editor.h"

namespace setup {

void OfferFrameWindows() {
  // Writes into the frame's shared FrameProcedures by reference; each field set here is what the
  // matching menu item calls, and running this again only stores the same functions again.
  frame::FrameWindows& windows = frame::FrameProcedures;
  // The designer's window comes from designer/, yet is offered here with setup's own.
  windows.THEREPORTDESIGNER = designer::THEREPORTDESIGNER;
  windows.AboutWindow = AboutWindow;
  windows.BrowseFields = BrowseFields;
  windows.BrowseFieldsOnReportType = BrowseFieldsOnReportType;
  windows.EditTranslationFile = EditTranslationFile;
  windows.ImportReportFiles = ImportReportFiles;
  windows.PrinterSetup = PrinterSetup;
  windows.BrowseReportTypes = BrowseReportTypes;
  windows.BrowsePaperFormats = BrowsePaperFormats;
}

}  // namespace setup
