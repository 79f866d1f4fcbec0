// The fields browse: one list over the field catalogue, by field name on the sheet's first tab and
// by user field name on its second, each order with its step thumb and letter locator; New,
// Change and Delete call the field form. Layer: setup/.
#include "frame/browse_window.h"
#include "frame/design_database.h"
#include "frame/design_lists.h"
#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "platform/ui/window.h"
#include "resources/fields_window.h"
#include "setup/fields.h"

namespace setup {

namespace {

frame::BrowseSetup fieldList(const frame::BrowseWindow& window) {
  frame::BrowseSetup setup;
  setup.prefix = "BRW1";
  setup.table = &R_Fields.get();
  setup.label = "R_Fields";
  setup.fields = {
      {&R_Fields.get(), "FIELDNAME"}, {&R_Fields.get(), "USERFIELDNAME"}, {&R_Fields.get(), "FIELDNUMBER"}};
  setup.columns = {{0, {}}, {1, {}}};
  // Order 1 by field name, order 2 by user field name; any tab but the second runs on order 1.
  setup.orders = {frame::StepOrderByName(R_F_FIELDNAMEKEY, "FIELDNAME"),
                  frame::StepOrderByName(R_F_USERFIELDKEY, "USERFIELDNAME")};
  setup.chooseOrder = [&window] { return window.chosenTab() == 2 ? 2 : 1; };
  setup.updateForm = UpdateField;
  setup.menu = frame::BrowseMenu::WithSelect;
  return setup;
}

}  // namespace

void BrowseFields() {
  frame::ProcedureRequest request;
  TablesInUse tables{R_Fields};
  ui::Window window(resources::fieldsWindow());
  window.open();
  frame::BrowseWindow browse(window, request, /*resizable=*/true);
  browse.setSheet("?CURRENTTAB");
  browse.addList(fieldList(browse), {"?BROWSE:1", "?SELECT:2", "?INSERT:3", "?CHANGE:3", "?DELETE:3"});
  browse.setCloseButton("?CLOSE");
  while (window.accept())
    browse.takeEvent();
}

}  // namespace setup
