// The designer's process-wide globals, shared by the designer window's thread and the tool window's
// thread. Layer: designer/ (model); plain values, no windows. The program's global-data
// initialisation (frame::InitGlobalData) brings them back to their start values.
#pragma once

#include <cstdint>

#include "platform/base/fixed_string.h"

namespace ui {
class Window;
}

namespace designer {

class DesignerClass;

// Glo:Designer: the designer object of the running designer window, nullptr when none runs. The
// designer window owns the object and sets and clears this.
extern DesignerClass* Glo_Designer;
// Glo:HandleSize: the size of a sizing handle in design units (70 thousandths of an inch, 2 mm),
// set when a design begins or is loaded; 0 before.
extern std::int32_t Glo_HandleSize;

// Glo:DesignerHandle: the designer window, to which the tool window hands the focus back; nullptr
// while no designer window is open. Not owned.
extern ui::Window* Glo_DesignerHandle;
// Glo:DesignerThread: the designer window's logical thread, the target of the tool window's posts;
// 0 before a designer window opened.
extern std::int32_t Glo_DesignerThread;
// Glo:DesignerInstanceThread: the logical thread of the running designer, 0 when none runs. A
// second start of the designer only brings that one to the front.
extern std::int32_t Glo_DesignerInstanceThread;
// Glo:ToolboxThread: the tool window's logical thread while it runs, 0 otherwise.
extern std::int32_t Glo_ToolboxThread;
// Glo:ToolboxReportType: the report type whose fields the tool window lists; 0 none.
extern std::int32_t Glo_ToolboxReportType;
// GLO:CONTROL:DROPPING: the tool chosen in the tool window: 0 the arrow (none), 1 box, 2 line,
// 3 image, 4 string.
extern std::uint8_t GLO_CONTROL_DROPPING;

// Values of GLO_CONTROL_DROPPING.
enum DroppingTool : std::uint8_t {
  ToolArrow = 0,
  ToolBox = 1,
  ToolLine = 2,
  ToolImage = 3,
  ToolString = 4,
};

// Glo:ToolSettings: what the tool window hands the designer with DesignerEvent::ToolSettingsChanged.
struct ToolSettingsGroup {
  std::int32_t CONTROL = 0;         // the designer's control they were read from (its number); 0 none
  store::FixedString<40> FONTNAME;  // font face, blank = none chosen
  std::int32_t COLOR = 0;           // font colour 0BBGGRRh
  std::int16_t SIZE = 0;            // points
  std::int32_t STYLE = 0;  // weight + 1000h italic + 2000h underline; the designer takes its low 16 bits
  std::uint8_t JUSTIFICATION = 0;  // 0 none, 1 left, 2 centre, 3 right
  store::FixedString<255> TEXT;    // the control's text, picture or image file
};
extern ToolSettingsGroup Glo_ToolSettings;

}  // namespace designer
