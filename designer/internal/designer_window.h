// The designer window procedure's state and steps: its window, canvas and designer object, the
// open design's number and type kept apart from the shared record buffers, and the commands, menu
// rules, context menus and drops of the window. Internal header of designer/; THEREPORTDESIGNER
// (report_designer.cpp) runs it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "designer/designer_object.h"
#include "designer/runtime_canvas.h"
#include "designer/tool_settings.h"
#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "platform/ui/window.h"
#include "resources/designer_window.h"

namespace designer {

// The window's controls by number.
using Item = resources::DesignerControl;

class DesignerWindow {
 public:
  // Takes Glo:Request and clears it and Glo:Response, as every window procedure does.
  DesignerWindow();
  ~DesignerWindow();
  DesignerWindow(const DesignerWindow&) = delete;
  DesignerWindow& operator=(const DesignerWindow&) = delete;

  // Opens the window, runs its event loop until it closes, and tears down what it set up.
  void run();

 private:
  // --- the event loop (report_designer.cpp) ---
  void takeEvent();
  bool isOffCanvas() const;
  bool isMousePress() const;
  bool takeCanvasEvent();
  void takeToolSelection();
  void takeAccepted(int control);
  void closeDown();
  void focusCanvas();

  // --- commands (designer_window_commands.cpp) ---
  void newDesign();
  void openDesign();
  void saveDesignAs();
  void saveDesign();
  void deleteDesign();
  void exchangeDesigns(const std::function<void()>& procedure);
  // The closing question, when the open design has unsaved changes; true when the command that
  // asked may go on. closing: the window closes once the save it asked for has succeeded.
  bool mayDiscardChanges(bool closing);
  // Writes the design under designNumber_; false when the store refused (the model said why).
  bool writeDesign();
  // After a picker, whose lists leave the shared buffers on other rows: the window's own type and
  // design read again, and its title and state shown as they were.
  void restoreOwnRows();
  bool readOwnType();
  bool readOwnDesign();
  void showTitle();

  // --- menus, toolbar, tool window (designer_window_menus.cpp) ---
  void setTexts();
  void setUpDesign();
  void enableDesignButtons();
  void updateMenus();
  void resetWindow();
  void enable(int control, bool enabled);
  bool isOffered(int control) const;
  void showToolWindow(int eventWhenRunning);
  void postToToolWindow(int event) const;
  void showContextMenu();
  void runCommand(int control);

  // --- drops (designer_window_drop.cpp) ---
  void dropField();
  void insertTool();
  // The band under the mouse, made current, when the mouse lies in its box; nullptr otherwise
  // (missingBand: the place of a band the hit test named but the design does not hold).
  BandClass* bandForDrop(std::int32_t* missingBand = nullptr);
  void placeNewControl(BandClass& band, std::unique_ptr<ReportControlClass> control);

  frame::ProcedureRequest request_;  // the request the designer was started with; response 2
  std::unique_ptr<TablesInUse> tables_;
  ui::Window window_;
  RuntimeCanvas canvas_;
  std::unique_ptr<DesignerClass> designer_;
  bool designOpen_ = false;        // a design is begun or loaded
  std::int32_t designNumber_ = 0;  // R_D:DESIGNNUMBER of the open design, 0 while it is not stored
  std::int32_t reportType_ = 0;    // R_T:TYPENUMBER of the open design's report type
  std::string designName_;         // the open design's name, for the title
  std::string typeName_;           // its report type's name, for the title
  bool closeAfterSave_ = false;    // the window closes when the save the closing question asked for succeeds
  // Tells the tool window about every change of the current control, after each event.
  CurrentControlAnnouncer announcer_;
};

}  // namespace designer
