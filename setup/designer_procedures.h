// The setup layer's procedures that the designer window calls: handed to it once, by the program
// that links both (the setup program, the standalone program, the library). Layer: setup/.
#pragma once

namespace setup {

// Fills designer::DesignerCalls with what this layer offers: the update merge at the designer's
// start, the exchange of designs and the paper-format browse.
void OfferSetupProceduresToDesigner();

}  // namespace setup
