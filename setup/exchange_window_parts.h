// What the export and import windows of designs share: the list of report types, the progress of a
// copy shown in the window, and the texts set on their controls at opening (their design lists are
// frame::DesignsOfTypeBrowse).
// Layer: setup/; over frame's browse lists and the window runtime.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "frame/browse_list.h"
#include "platform/ui/property.h"
#include "setup/exchange_file.h"
#include "setup/work_pauses.h"

namespace ui {
class Window;
}

namespace setup {

// The report types by name (R_Types, its name shown, its standard design and number kept), with an
// approximate thumb and a letter locator, no buttons and no menu.
frame::BrowseSetup ReportTypesBrowse();

// Shows a copy's progress: the content records copied in ?LOC:COUNTER and the share of designs
// done in ?LOC:PERCENT, pausing now and then so that the window is drawn meanwhile.
class ShownExchangeProgress : public ExchangeProgress {
 public:
  explicit ShownExchangeProgress(ui::Window& window) : window_(window), pauses_(window) {}
  void recordCopied(std::int32_t counter) override;
  void designDone(std::int32_t percent) override;

 private:
  ui::Window& window_;
  WorkPauses pauses_;
};

// A text for a control's property (its text or tip).
struct ControlText {
  const char* use;
  ui::Prop prop;
  std::string text;
};
void SetControlTexts(ui::Window& window, std::initializer_list<ControlText> texts);

}  // namespace setup
