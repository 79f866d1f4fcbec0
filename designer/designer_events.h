// The user events between the designer window and the controls-and-fields tool window, posted
// between their logical threads. Layer: designer/; plain event numbers of the runtime's user range
// (ui::Event::User and up), no window here.
#pragma once

#include "platform/ui/events.h"

namespace designer {

struct DesignerEvent {
  enum : int {
    ToolSettingsChanged = ui::Event::User,    // 1025 tool window -> designer: apply Glo_ToolSettings
    ControlSelected = ui::Event::User + 1,    // designer -> tool window: show the current control
    ReportTypeChanged = ui::Event::User + 2,  // designer -> tool window: list Glo_ToolboxReportType's fields
    NothingSelected = ui::Event::User + 3,    // designer -> tool window: no control is current
    ShowToolbox = ui::Event::User + 4,        // designer -> tool window: back to its remembered place
    ToolConsumed = ui::Event::User + 5,       // designer -> tool window: the chosen tool was placed
    InsertTool = 1281,  // designer -> itself: a click on the canvas while a tool is chosen
  };
};

// The drag identifier of a field dragged from the tool window's field list; the drop datum is the
// field number.
inline constexpr const char* DragFromFieldList = "DragFromFieldList";

}  // namespace designer
