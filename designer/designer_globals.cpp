// The designer's process-wide globals and their start values, brought back by the program's
// global-data initialisation. Layer: designer/ (model); plain values, no windows.
#include "designer/designer_globals.h"

#include "frame/global_data.h"

namespace designer {

DesignerClass* Glo_Designer = nullptr;
std::int32_t Glo_HandleSize = 0;
ui::Window* Glo_DesignerHandle = nullptr;
std::int32_t Glo_DesignerThread = 0;
std::int32_t Glo_DesignerInstanceThread = 0;
std::int32_t Glo_ToolboxThread = 0;
std::int32_t Glo_ToolboxReportType = 0;
std::uint8_t GLO_CONTROL_DROPPING = ToolArrow;
ToolSettingsGroup Glo_ToolSettings;

namespace {

void resetDesignerGlobals() {
  Glo_Designer = nullptr;
  Glo_HandleSize = 0;
  Glo_DesignerHandle = nullptr;
  Glo_DesignerThread = 0;
  Glo_DesignerInstanceThread = 0;
  Glo_ToolboxThread = 0;
  Glo_ToolboxReportType = 0;
  GLO_CONTROL_DROPPING = ToolArrow;
  Glo_ToolSettings = ToolSettingsGroup{};
}

// Registered when the program starts: the globals above live in this file, so any program that
// uses them links it, and with it this registration.
const bool registered = (frame::RegisterGlobalDataReset(resetDesignerGlobals), true);

}  // namespace

}  // namespace designer
