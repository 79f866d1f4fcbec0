// The report designer as a host calls it: the designer window run on the host's own thread until it
// closes. Layer: library/; hands the designer what the library carries, then runs it.
#pragma once

namespace library {

// Runs THEREPORTDESIGNER on the calling thread with the update merge, the exchange of designs and
// the paper formats of the setup layer; the tool window and the paper-format browse it starts run
// on logical threads of their own and close with it. A host with a Qt application keeps it, and the
// designer's waits run that application's events (no second event loop); a host without one gets
// one for the call, deleted when the call returns. Returns once every window the call opened has
// closed; Glo:Response is then 2.
void RunDesignerForHost();

}  // namespace library
