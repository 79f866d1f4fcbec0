// The parts the export and import windows of designs share. Layer: setup/.
#include "setup/exchange_window_parts.h"

#include "frame/design_database.h"
#include "frame/design_lists.h"
#include "platform/ui/window.h"

namespace setup {

// One order by type name on R_T_TYPENAMEKEY; only column 0, the name, is shown, while the standard
// design and number are still fetched into each row.
frame::BrowseSetup ReportTypesBrowse() {
  frame::BrowseSetup setup;
  setup.prefix = "BRW2";
  setup.table = &R_Types.get();
  setup.label = "R_Types";
  setup.fields = {
      {&R_Types.get(), "TYPENAME"}, {&R_Types.get(), "STANDARDDESIGN"}, {&R_Types.get(), "TYPENUMBER"}};
  setup.columns = {{0, {}}};
  setup.orders = {frame::OrderByName(R_T_TYPENAMEKEY, "TYPENAME")};
  setup.updateKeys = false;
  return setup;
}

void ShownExchangeProgress::recordCopied(std::int32_t counter) {
  // The counter goes in as text; maybePause after each update lets the window be drawn during a
  // long copy.
  window_.setProperty("?LOC:COUNTER", ui::Prop::Text, std::to_string(counter));
  pauses_.maybePause();
}

void ShownExchangeProgress::designDone(std::int32_t percent) {
  window_.setProperty("?LOC:PERCENT", ui::Prop::Progress, percent);
  pauses_.maybePause();
}

// Entries are applied in the order given, so one control can take both its text and its tip from
// two entries.
void SetControlTexts(ui::Window& window, std::initializer_list<ControlText> texts) {
  for (const ControlText& t : texts)
    window.setProperty(window.control(t.use), t.prop, t.text);
}

}  // namespace setup
