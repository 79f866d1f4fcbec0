// The parts the export and import windows of designs share. Layer: setup/.
#include "setup/exchange_window_parts.h"

#include <optional>
#include <utility>

#include "frame/design_database.h"
#include "platform/ui/window.h"

namespace setup {

namespace {

// A list's one order: by a key whose last part is a name, with an approximate thumb and a letter
// locator on that name; no buttons, so the keys are never updated from the list.
void orderByName(frame::BrowseSetup& setup, const store::Key& key, std::string nameField,
                 std::optional<frame::BrowseRange> range = {}, std::string filter = {}) {
  frame::BrowseOrder byName;
  byName.key = key;
  byName.range = std::move(range);
  byName.filter = std::move(filter);
  byName.thumb = frame::ThumbKind::Approximate;
  byName.locator = frame::LocatorKind::Text;
  byName.locatorField = std::move(nameField);
  setup.orders = {byName};
  setup.updateKeys = false;
}

}  // namespace

frame::BrowseSetup ReportTypesBrowse() {
  frame::BrowseSetup setup;
  setup.prefix = "BRW2";
  setup.table = &R_Types.get();
  setup.label = "R_Types";
  setup.fields = {
      {&R_Types.get(), "TYPENAME"}, {&R_Types.get(), "STANDARDDESIGN"}, {&R_Types.get(), "TYPENUMBER"}};
  setup.columns = {{0, {}}};
  orderByName(setup, R_T_TYPENAMEKEY, "TYPENAME");
  return setup;
}

frame::BrowseSetup DesignsOfTypeBrowse(store::Table& designs, const store::Key& byTypeAndName,
                                       std::string filter) {
  frame::BrowseSetup setup;
  setup.prefix = "BRW1";  // the filters name the range value BRW1::Sort1:Reset:R_T:TypeNumber
  setup.table = &designs;
  setup.label = designs.declaration().label;
  setup.fields = {{&designs, "DESIGNNAME"}, {&designs, "TYPENUMBER"}, {&designs, "DESIGNNUMBER"}};
  setup.columns = {{0, {}}};
  orderByName(setup, byTypeAndName, "DESIGNNAME",
              frame::BrowseRange{"TYPENUMBER", "R_T:TypeNumber", [] { return R_T->TYPENUMBER; }},
              std::move(filter));
  return setup;
}

void ShownExchangeProgress::recordCopied(std::int32_t counter) {
  window_.setProperty("?LOC:COUNTER", ui::Prop::Text, std::to_string(counter));
  pauses_.maybePause();
}

void ShownExchangeProgress::designDone(std::int32_t percent) {
  window_.setProperty("?LOC:PERCENT", ui::Prop::Progress, percent);
  pauses_.maybePause();
}

void SetControlTexts(ui::Window& window, std::initializer_list<ControlText> texts) {
  for (const ControlText& t : texts)
    window.setProperty(window.control(t.use), t.prop, t.text);
}

}  // namespace setup
