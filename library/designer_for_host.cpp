// The host's designer call. Layer: library/; the designer window is designer/'s.
#include "library/designer_for_host.h"

#include <cstdio>

#include "designer/report_designer.h"
#include "library/library_startup.h"
#include "platform/ui/threads.h"
#include "setup/designer_procedures.h"

namespace library {

namespace {
bool designerRunning = false;  // a host's call is inside the designer
}  // namespace

void RunDesignerForHost() {
  if (designerRunning) {
    // The designer itself brings its running window to the front; the outer call finishes the rest.
    designer::THEREPORTDESIGNER();
    return;
  }
  if (OnlyAnUnseenApplicationCanBeMade()) {
    // The designer returns only when its user closes it: offscreen nobody could, and the host
    // would wait for ever. A platform the host named (offscreen for its tests) is kept.
    std::fputs("THEREPORTDESIGNER: there is no display to show the designer on\n", stderr);
    return;
  }
  designerRunning = true;
  const bool madeForCall = EnsureApplicationForCall();
  setup::OfferSetupProceduresToDesigner();
  designer::THEREPORTDESIGNER();
  // The tool window has been asked to close with the designer; a browse the designer started closes
  // when its user closes it. The call returns when they have gone.
  ui::run();
  designerRunning = false;
  ReleaseApplicationMadeForCall(madeForCall);
}

}  // namespace library
