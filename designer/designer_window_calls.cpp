// The designer window's calls as the designer itself offers them; the program adds the setup
// layer's. Layer: designer/; plain values.
#include "designer/designer_window_calls.h"

namespace designer {

DesignerWindowCalls DesignerOwnCalls() {
  DesignerWindowCalls calls;
  calls.dialogs.addBandControl = AddBandControlByDialog;
  calls.controlPropertiesDialog = true;
  return calls;
}

DesignerWindowCalls DesignerCalls = DesignerOwnCalls();

}  // namespace designer
