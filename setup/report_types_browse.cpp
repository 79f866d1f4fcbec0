// The report-types browse: one list by type name with a step thumb and a letter locator, whose
// New, Change and Delete run the report-type form. Layer: setup/.
#include "frame/browse_window.h"
#include "frame/design_database.h"
#include "frame/design_lists.h"
#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "platform/ui/window.h"
#include "resources/report_types_window.h"
#include "setup/report_types.h"

namespace setup {

namespace {

frame::BrowseSetup typeList() {
  frame::BrowseSetup setup = frame::ReportTypesByNameBrowse();
  setup.updateForm = UpdateReportType;
  setup.menu = frame::BrowseMenu::WithSelect;
  return setup;
}

}  // namespace

void BrowseReportTypes() {
  frame::ProcedureRequest request;
  TablesInUse tables{R_Types};
  ui::Window window(resources::reportTypesWindow());
  window.open();
  frame::BrowseWindow browse(window, request, /*resizable=*/true);
  browse.addList(typeList(), {"?BROWSE:1", "?SELECT:2", "?INSERT:3", "?CHANGE:3", "?DELETE:3"});
  browse.setSheet("?CURRENTTAB");
  browse.setCloseButton("?CLOSE");
  while (window.accept())
    browse.takeEvent();
}

}  // namespace setup
