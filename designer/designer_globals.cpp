// The designer's process-wide globals and their start values, brought back by the program's
// global-data initialisation. Layer: designer/ (model); plain values, no windows.
#include "designer/designer_globals.h"

#include "frame/global_data.h"

namespace designer {

DesignerClass* Glo_Designer = nullptr;
std::int32_t Glo_HandleSize = 0;

namespace {

void resetDesignerGlobals() {
  Glo_Designer = nullptr;
  Glo_HandleSize = 0;
}

// Registered when the program starts: the globals above live in this file, so any program that
// uses them links it, and with it this registration.
const bool registered = (frame::RegisterGlobalDataReset(resetDesignerGlobals), true);

}  // namespace

}  // namespace designer
