// THEREPORTDESIGNER: the report designer's window procedure, in which a person begins a design of a
// report type or opens a stored one, lays it out on the canvas, and saves, deletes, imports and
// exports designs. Layer: designer/; a window procedure over platform/ui and the design model.
#pragma once

namespace designer {

// Runs the designer window on the calling logical thread until it closes; on return Glo:Response is
// 2. Before the window opens: the table names are built from the database names, the texts loaded
// and DesignerCalls.UpdateNewReports run (a failed merge ends the designer with a message). Only
// one designer runs per program: unless Glo:Request is 4 (select), a second call while one runs
// brings the running designer to the front and returns at once.
void THEREPORTDESIGNER();

}  // namespace designer
