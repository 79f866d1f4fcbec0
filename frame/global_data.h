// The global-data initialisation and teardown, one of each, run by the programs at start-up and by
// the library when it is loaded and unloaded. Layer: frame; sets start values only: no settings
// file, command line or database is read here.
#pragma once

namespace frame {

// Gives the globals their start values, in this order: every path and table-name variable blank,
// the user-interface text table blank and not loaded, then the globals other modules register (the
// designer's); Glo:Request and Glo:Response 0; the saved error cleared; the record buffers of the fourteen
// tables cleared; the running thread's tag queues empty; the runtime's help (Help buttons, F1) set to show
// each window's page of the built-in help. Every other logical thread starts with its own empty
// tags, zero use counts, request and response, and closed, cleared tables.
void InitGlobalData();

// Frees TAG::R_D, TAG::R_O, TAG::R_F (the running thread's) and FONT:Q, in this order.
void FreeGlobalData();

// A module whose globals the initialisation must bring back to their start values registers its
// reset here once, before InitGlobalData runs (again); resets run in the order registered.
void RegisterGlobalDataReset(void (*reset)());

}  // namespace frame
