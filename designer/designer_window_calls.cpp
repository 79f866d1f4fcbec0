// The designer window's calls as the designer itself offers them; the program adds the setup
// layer's. Layer: designer/; plain values.
#include "designer/designer_window_calls.h"

#include "designer/band_properties_dialog.h"
#include "designer/controls_and_fields_window.h"
#include "designer/report_properties_dialog.h"
#include "designer/select_new_band_dialog.h"
#include "designer/tool_settings.h"

namespace designer {

DesignerWindowCalls DesignerOwnCalls() {
  DesignerWindowCalls calls;
  calls.dialogs.addBandControl = AddBandControlByDialog;
  calls.dialogs.selectNewBand = SelectNewBandByDialog;
  calls.dialogs.reportProperties = EditReportProperties;
  calls.dialogs.bandProperties = BandProperties;
  calls.controlPropertiesDialog = true;
  calls.ControlsAndFieldsWindow = ControlsAndFieldsWindow;
  calls.ToolSettingsChanged = ApplyToolSettings;
  return calls;
}

DesignerWindowCalls DesignerCalls = DesignerOwnCalls();

}  // namespace designer
