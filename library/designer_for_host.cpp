// The host's designer call. Layer: library/; the designer window is designer/'s.
#include "library/designer_for_host.h"

#include "designer/report_designer.h"
#include "library/library_startup.h"
#include "platform/ui/threads.h"
#include "setup/designer_procedures.h"

namespace library {

void RunDesignerForHost() {
  const bool madeForCall = EnsureApplicationForCall();
  setup::OfferSetupProceduresToDesigner();
  designer::THEREPORTDESIGNER();
  // The tool window has been asked to close with the designer; a browse the designer started closes
  // when its user closes it. The call returns when they have gone.
  ui::run();
  ReleaseApplicationMadeForCall(madeForCall);
}

}  // namespace library
