// The two sides of the tool window's settings: font styles as its bold, italic and underline boxes
// show them, its size list, the designer applying what the tool window hands over, and the designer
// telling the tool window about its current control. Layer: designer/ (model); posts user events,
// opens no window.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/fixed_string.h"

namespace designer {

class DesignerClass;
class ReportControlClass;

// The designer's current control (made the current entry of its band), nullptr when no control is
// current or it is gone from its band.
ReportControlClass* CurrentReportControl(const DesignerClass& designer);

// The style handed to the designer for the three boxes: 400 plain, 700 bold, 1000h italic and
// 2000h underline added; italic or underline without bold carry no weight (italic alone is 4096).
std::int32_t StyleOfChecks(bool bold, bool italic, bool underline);

// A style read back into the three boxes: bold when every bit of 700 (2BCh) is set, italic with
// bit 1000h, underline with bit 2000h; 0 counts as 400.
struct StyleChecks {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const StyleChecks&) const = default;
};
StyleChecks ChecksOfStyle(std::int32_t style);

// The sizes the tool window offers, in points: 8 to 11, the even sizes 12 to 28, 36, 48, 72.
const std::vector<std::int16_t>& ToolFontSizes();

// The designer's side of DesignerEvent::ToolSettingsChanged, on its own thread: the control the
// settings were read from (Glo_ToolSettings.CONTROL), and only it, takes their font, style (its low
// 16 bits), size and colour, its justification (1 left, 2 centre, 3 right; 0 keeps it) and, for an
// image, string or field, the text; the design is shown again and marked changed. That control is
// shown selected when it is the current one; the selection stays as it is when another control
// became current meanwhile. Nothing happens when the control is gone.
void ApplyToolSettings(DesignerClass& designer);

// Keeps the tool window told about the designer's current control, so that it never hands stale
// settings onto a control: the designer window calls announce() after it has handled each event.
class CurrentControlAnnouncer {
 public:
  // Posts DesignerEvent::ControlSelected to the tool window when the current control, or what the
  // tool window shows of it, changed since the last announcement, and DesignerEvent::NothingSelected
  // when a control was announced and none is current now. A tool window started anew is told
  // whatever is current. Nothing while no tool window runs.
  void announce(const DesignerClass& designer);
  // After ApplyToolSettings: the tool window already shows those settings, so they are noted
  // without telling it again.
  void note(const DesignerClass& designer);

  // What the tool window shows of a control, to tell a change.
  struct Shown {
    std::int32_t number = 0;
    std::uint8_t type = 0;
    store::FixedString<64> fontName;
    std::int16_t fontStyle = 0;
    std::int16_t fontSize = 0;
    std::int32_t fontColor = 0;
    char justification = 'D';
    store::FixedString<256> picture;
    bool operator==(const Shown&) const = default;
  };

 private:
  std::int32_t toolboxThread_ = 0;  // the tool window last told; 0 none
  bool told_ = false;               // the tool window was told something since it started
  std::optional<Shown> shown_;      // the control it was last told about; nothing: no control
};

}  // namespace designer
