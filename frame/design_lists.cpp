// Browse lists over the design database shared by several windows. Layer: frame.
#include "frame/design_lists.h"

#include <utility>

#include "frame/design_database.h"

namespace frame {

BrowseOrder OrderByName(const store::Key& key, std::string nameField) {
  BrowseOrder byName;
  byName.key = key;
  byName.thumb = ThumbKind::Approximate;
  byName.locator = LocatorKind::Text;
  byName.locatorField = std::move(nameField);
  return byName;
}

BrowseSetup DesignsOfTypeBrowse(store::Table& designs, const store::Key& byTypeAndName, std::string filter) {
  BrowseSetup setup;
  setup.prefix = "BRW1";  // filters may name the range value BRW1::Sort1:Reset:R_T:TypeNumber
  setup.table = &designs;
  setup.label = designs.declaration().label;
  setup.fields = {{&designs, "DESIGNNAME"}, {&designs, "TYPENUMBER"}, {&designs, "DESIGNNUMBER"}};
  setup.columns = {{0, {}}};
  BrowseOrder byName = OrderByName(byTypeAndName, "DESIGNNAME");
  byName.range = BrowseRange{"TYPENUMBER", "R_T:TypeNumber", [] { return R_T->TYPENUMBER; }};
  byName.filter = std::move(filter);
  setup.orders = {byName};
  setup.updateKeys = false;
  return setup;
}

}  // namespace frame
