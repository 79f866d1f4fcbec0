// The report designer as a host calls it: the designer window run on the host's own thread until it
// closes. Layer: library/; hands the designer what the library carries, then runs it.
#pragma once

namespace library {

// Runs THEREPORTDESIGNER on the calling thread with the setup layer's procedures the designer calls
// (the update merge, the paper-format browse, and what else setup offers it); the tool window and
// the paper-format browse it starts run on logical threads of their own. A call made while the
// designer runs (from a host's timer, say) brings it to the front and returns at once. A host with a Qt
// application keeps it, and the designer's waits run that application's events (no second event loop); a host
// without one gets one for the call, deleted when the call returns. Returns once every window the call opened
// has closed; Glo:Response is then 2.
void RunDesignerForHost();

}  // namespace library
