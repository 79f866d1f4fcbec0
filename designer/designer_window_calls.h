// What the designer window calls beyond the designer's own model: the procedures of the setup
// layer above it (the update merge, the exchange of designs, the paper formats), the windows and
// dialogs built elsewhere in the designer, and the designer's side of the tool window's settings.
// Layer: designer/; plain callables that the program fills, no window here.
//
// An empty entry (or a flag left false) is a part the program does not offer: its menu item,
// toolbar button and context-menu entry stay disabled and the designer never calls it. Each part
// enables itself where it is built: the setup layer's procedures are filled by the program that
// links them (setup::OfferSetupProceduresToDesigner), the designer's own by the issue that builds
// them, in DesignerOwnCalls (designer_window_calls.cpp).
#pragma once

#include <functional>

#include "designer/designer_dialogs.h"

namespace designer {

class DesignerClass;

struct DesignerWindowCalls {
  // At every start, before the window opens: merges an update database. Leaves Glo:Response 2 when
  // the merge failed; the designer then says so and does not open.
  std::function<void()> UpdateNewReports;
  // File, Import layout and Export layout: the exchange of designs, on the designer's thread.
  std::function<void()> ImportDesigns;
  std::function<void()> ExportDesigns;
  // Report, Paper formats: the paper-format browse, started on a logical thread of its own.
  std::function<void()> BrowsePaperFormats;
  // The controls-and-fields tool window, started on a logical thread of its own.
  std::function<void()> ControlsAndFieldsWindow;
  // The designer's side of the tool window's ToolSettingsChanged: applies Glo_ToolSettings to the
  // control they were read from.
  std::function<void(DesignerClass& designer)> ToolSettingsChanged;
  // The dialogs the editing commands open (the new band, the new control, the report and band
  // properties), given to the designer object of each window.
  DesignerDialogs dialogs;
  // The control properties dialog that DesignerClass::EditSelectedControl opens is part of the
  // program.
  bool controlPropertiesDialog = false;
};

// What the designer offers of itself: the dialogs built so far. A part that is built adds itself here.
DesignerWindowCalls DesignerOwnCalls();

// The calls of every designer window of the process, starting as DesignerOwnCalls(). Fill the rest
// before THEREPORTDESIGNER runs.
extern DesignerWindowCalls DesignerCalls;

}  // namespace designer
