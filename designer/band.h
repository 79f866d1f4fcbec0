// BandClass: one band of a design (page form, page header, page footer or a detail band of the
// report type), present or not, with its box on the canvas and its controls.
// Layer: designer/ (model); reaches the canvas only through its screen controls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "designer/layout_record.h"
#include "designer/object_queue.h"
#include "designer/report_control.h"
#include "designer/screen_control.h"
#include "platform/base/fixed_string.h"

namespace designer {

// A band's controls in insertion order (after a load: in stored key order); ONECONTROL is the
// current entry's control. Owns its controls.
class BandControlsQueue : public ObjectQueue<ReportControlClass> {
 public:
  ReportControlClass* ONECONTROL() const { return current(); }
};

class BandClass {
 public:
  // The band's box and controls will live on window.
  explicit BandClass(CanvasWindow& window) : window_(&window) {}
  BandClass(const BandClass&) = delete;
  BandClass& operator=(const BandClass&) = delete;

  std::unique_ptr<ScreenControlClass> CTRL;  // the band's box on the canvas; owned
  std::uint8_t PRESENT = 0;                  // 1 when the band is present in the design
  std::int16_t BANDTYPE = 0;                 // BandType: 4 page form, 5 header, 6 footer, 7 detail
  store::FixedString<32> BANDNAME;           // "PageForm", "PageHeader", "PageFooter" or the detail name
  std::uint8_t DETAILNO = 0;                 // the detail band's number, 0 for the other bands
  std::uint8_t ABSOLUTE = 0;                 // 1 = fixed position on the page
  std::uint8_t PAGEBEFORE = 0;               // 1 = new page before the band
  std::uint8_t PAGEAFTER = 0;                // 1 = new page after the band
  std::uint8_t WITHPRIOR = 0;                // keep-with-prior count, 0 = not set
  std::uint8_t WITHNEXT = 0;                 // keep-with-next count, 0 = not set
  std::unique_ptr<BandControlsQueue> BANDCONTROLS;  // the band's controls; owned with its controls
  // Band records a loaded design held for this band beside the one it shows (an earlier import
  // stored a detail and its break bands at one place), in the order read: written back before
  // the band's own record, converted with the band, gone when the band is removed.
  std::vector<LayoutBand> EARLIERRECORDS;
  // The band's record as a load read it, kept when the designer shows it otherwise (a place below
  // 0 at 0): what the user leaves as shown is saved as stored. Gone when the band is removed.
  std::optional<LayoutBand> STOREDRECORD;

  // Builds the band: its box under the control number, its type's defaults and an empty control
  // list. Page form, header and footer are placed on the page; a detail band is placed later.
  void InitBand(std::int32_t controlNumber, std::int16_t bandType, std::int16_t detailNumber,
                std::string_view name);
  // 1 when the band holds a control with that window control number, else 0.
  std::int16_t BandHasControl(std::int32_t controlNumber) const;
  // Makes that control the current entry of BANDCONTROLS; returns it, nullptr when the band does
  // not hold it (the current entry then stays).
  ReportControlClass* FindBandControl(std::int32_t controlNumber);
  // The number of the band's control under the mouse, 0 when none: the smallest window area wins,
  // the first in queue order on equal areas. That control becomes the current entry.
  std::int32_t FindControlAtMouse();
  // The band box's area when the mouse is inside it, else 0.
  std::int64_t BandAreaAtMouse() const;
  // The largest bottom edge of the band's controls (design YPOS plus window height); 0 without any.
  std::int32_t BandControlsBottom() const;
  // A new control at the mouse through the control properties dialog (Glo_PropRequest 1), under
  // controlNumber. Confirmed: it joins the band's controls, placed relative to the band box and
  // shown, as their current entry. Cancelled: it is freed and the band is as it was.
  void AddBandControl(std::int32_t controlNumber);
  // Edits the current control of the band through the control properties dialog (Glo_PropRequest
  // becomes 2); when confirmed it is placed again relative to the band box and shown.
  void EditBandControl();
  // Edits the band's position, size and page options through the band properties dialog, run by
  // dialog over Glo_BandProperties (none: cancelled). Confirmed (Glo_PropResponse 1), the values
  // come back into the band, and a page form, header or footer is placed again on the page.
  void EditBand(const std::function<void()>& dialog);
  // Disposes and frees the control with that number and deletes its entry; nothing happens when
  // the band does not hold it.
  void RemoveBandControl(std::int32_t controlNumber);
  // Brings each control's window control in line with its object, places it relative to the band
  // box and shows it in the display mode (0 hidden, 1 normal, 2 greyed). Keeps the current entry.
  void RefreshBandControls(std::int16_t displayMode);
  // Converts the band box's, its other records' and its controls' positions and sizes to the unit
  // ("M" or "1").
  void ConvertBandUnits(char unit);
  // Makes the band absent and removes all its controls and its other records.
  void ClearBand();
  // Removes all controls, the control list, the band's box and its screen control.
  void DisposeBand();

  CanvasWindow& window() const { return *window_; }

 private:
  // Disposes and frees every control and empties the list.
  void disposeControls();

  CanvasWindow* window_;
};

}  // namespace designer
