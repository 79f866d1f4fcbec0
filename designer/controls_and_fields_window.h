// ControlsAndFieldsWindow: the designer's floating tool window on a logical thread of its own. It
// shows and changes the font, colour, style, justification and text of the designer's current
// control, offers the box, line, image and string tools, and lists the report type's fields to drag
// onto the canvas. Layer: designer/ (windows); talks to the designer window only by user events,
// the shared globals and the designer object.
#pragma once

namespace designer {

// The window procedure, started by the designer window with ui::start when Glo_ToolboxThread is 0.
// While it runs Glo_ToolboxThread is its thread; it lists the fields of Glo_ToolboxReportType and
// posts DesignerEvent::ToolSettingsChanged to Glo_DesignerThread. It opens where it was last closed
// (the settings file's section "PropertiesBox") and writes its place there when it closes.
void ControlsAndFieldsWindow();

}  // namespace designer
