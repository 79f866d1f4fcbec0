// The setup layer's procedures handed to the designer window. Layer: setup/.
#include "setup/designer_procedures.h"

#include "designer/designer_window_calls.h"
#include "setup/export_designs.h"
#include "setup/import_designs.h"
#include "setup/paper_formats.h"
#include "setup/update_merge.h"

namespace setup {

void OfferSetupProceduresToDesigner() {
  designer::DesignerCalls.UpdateNewReports = UpdateNewReports;
  designer::DesignerCalls.ImportDesigns = ImportDesigns;
  designer::DesignerCalls.ExportDesigns = ExportDesigns;
  designer::DesignerCalls.BrowsePaperFormats = BrowsePaperFormats;
}

}  // namespace setup
