// The parts the export and import windows of designs share. Layer: setup/.
#include "setup/exchange_window_parts.h"

#include "frame/design_database.h"
#include "platform/ui/window.h"

namespace setup {

frame::BrowseSetup ReportTypesBrowse() {
  frame::BrowseSetup setup;
  setup.prefix = "BRW2";
  setup.table = &R_Types.get();
  setup.label = "R_Types";
  setup.fields = {
      {&R_Types.get(), "TYPENAME"}, {&R_Types.get(), "STANDARDDESIGN"}, {&R_Types.get(), "TYPENUMBER"}};
  setup.columns = {{0, {}}};
  frame::BrowseOrder byName;
  byName.key = R_T_TYPENAMEKEY;
  byName.thumb = frame::ThumbKind::Approximate;
  byName.locator = frame::LocatorKind::Text;
  byName.locatorField = "TYPENAME";
  setup.orders = {byName};
  setup.updateKeys = false;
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
  frame::BrowseOrder byName;
  byName.key = byTypeAndName;
  byName.range = frame::BrowseRange{"TYPENUMBER", "R_T:TypeNumber", [] { return R_T->TYPENUMBER; }};
  byName.filter = std::move(filter);
  byName.thumb = frame::ThumbKind::Approximate;
  byName.locator = frame::LocatorKind::Text;
  byName.locatorField = "DESIGNNAME";
  setup.orders = {byName};
  setup.updateKeys = false;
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
