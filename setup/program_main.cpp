// The programs' common main. Layer: setup/.
#include "setup/program_main.h"

#include "frame/program_start.h"
#include "frame/setup_frame.h"
#include "setup/designer_procedures.h"
#include "setup/frame_windows.h"

namespace setup {

int RunSetupProgram(int argc, char** argv, ProgramKind kind) {
  OfferSetupProceduresToDesigner();
  OfferFrameWindows();
  return frame::RunProgram(argc, argv, kind, frame::SetupFrame);
}

}  // namespace setup
