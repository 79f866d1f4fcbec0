// ReportControlClass: one control placed in a band of a design (string, field, image, box, line,
// group, check box, text field) and the window control that shows it on the canvas.
// Layer: designer/ (model); reaches the canvas only through its ScreenControlClass.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "designer/canvas_window.h"
#include "designer/layout_record.h"
#include "designer/screen_control.h"
#include "platform/base/fixed_string.h"

namespace designer {

// Colour of a greyed control (a page-form control seen in band view).
inline constexpr std::int32_t GreyedColor = 0xC0C0C0;

// The window control kind that shows a control type; ControlKind::None for an unknown type.
ControlKind WindowKindForControlType(std::uint8_t controlType);

class ReportControlClass {
 public:
  // The control's window control will live on window.
  explicit ReportControlClass(CanvasWindow& window) : window_(&window) {}
  ReportControlClass(const ReportControlClass&) = delete;
  ReportControlClass& operator=(const ReportControlClass&) = delete;

  std::unique_ptr<ScreenControlClass> CTRL;  // the control's window control; owned
  store::FixedString<32> USERFIELDNAME;      // the catalogue field's user name
  store::FixedString<32> FIELDNAME;          // the host variable the control shows
  std::uint8_t CONTROLTYPE = 0;              // ControlType
  char JUSTIFICATION = 'D';                  // 'L', 'C', 'R' or 'D' (default)
  std::uint8_t RESIZABLE = 0;                // text field grows with its contents
  store::FixedString<256> PICTURE;           // image file, text, caption or display picture, by type
  std::uint8_t TRANSPARENT = 0;              // transparent background
  std::int32_t LINECOLOR = 0;                // line colour, box border colour
  std::int32_t BOXCOLOR = 0;                 // box fill colour
  std::uint8_t BOXROUND = 0;                 // box with rounded corners
  store::FixedString<64> FONTNAME;           // blank = the report's
  std::int16_t FONTSTYLE = 0;                // 0 = the report's
  std::int16_t FONTSIZE = 0;                 // 0 = the report's
  std::int32_t FONTCOLOR = 0;                // text colour
  // The control's record as a load read it, kept when the designer shows it otherwise (a place
  // below 0 at 0, a check box's default justification on the right): what the user leaves as
  // shown is saved as stored. Null for a control shown as stored and for a new one.
  std::unique_ptr<LayoutControl> STOREDRECORD;

  // The defaults of a new control (a string, justification "D", resizable, transparent, black
  // line, blue box fill) and a new screen control, not yet a window control.
  void InitReportControl();
  // Creates the window control for CONTROLTYPE under CTRL's number; an unknown type creates nothing.
  void CreateControlWindow();
  // Copies the object's properties to its window control (only those that differ).
  void ApplyControlProperties();
  // 0 the window control matches, 1 it is missing or of the wrong kind, 2 a property differs.
  // The colours are compared with those ShowControlState gives in displayMode, so a greyed
  // control matches its greyed window control.
  std::int16_t CompareControlWindow(std::int16_t displayMode = 1) const;
  // 0 hides the window control, 1 shows it in its own colours, 2 greyed.
  void ShowControlState(std::int16_t displayMode);
  // MouseInsideArea of the control's window control; 0 without one.
  std::int64_t ControlAreaAtMouse() const;
  // Destroys the window control and frees the screen control.
  void DisposeReportControl();
  // The control properties dialog round trip. Glo_PropRequest 1 (insert): the dialog starts at
  // (x, y) with the default size; 2 (change): at the control's own place and size. bandType is the
  // type of the band the control lies in. Confirmed: the values come back into the object (a field
  // control's first comma in PICTURE becomes a grave accent), and for an insert the window control
  // is created under controlNumber with the properties applied; for a change a window control of
  // the wrong kind is made again (the refresh that follows applies its properties) and one that
  // differs gets its properties. Cancelled: nothing changes.
  void EditReportControl(std::int32_t x, std::int32_t y, std::int32_t controlNumber, std::int16_t bandType);
  // Types 4 to 8: destroys the window control, creates it again under the same number and applies
  // the properties; images, boxes and lines are left as they are.
  void RecreateControlWindow();

  // Converts XPOS, YPOS, WIDTH, HEIGHT (those greater than 0) to the unit ("M" or "1").
  void ConvertControlUnits(char unit);

  // The text a field control shows on the canvas for its display picture.
  std::string FieldSampleText() const;

 private:
  CanvasWindow* window_;
};

}  // namespace designer
