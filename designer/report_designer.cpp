// The designer window procedure: its start (names, texts, the update merge, the single instance),
// the event loop with the canvas, the tool window's events, the drops and the menu items, and its
// closing. Layer: designer/; the window through platform/ui, the design through DesignerClass.
#include "designer/report_designer.h"

#include "designer/canvas_keys.h"
#include "designer/designer_events.h"
#include "designer/designer_globals.h"
#include "designer/designer_window_calls.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/rejected_entry.h"
#include "frame/request_response.h"
#include "internal/designer_window.h"
#include "platform/ui/message.h"
#include "platform/ui/threads.h"
#include "resources/designer_window.h"

namespace designer {

using frame::DesignerTexts;
using ui::Event;
using ui::Key;
using ui::Prop;

DesignerWindow::DesignerWindow() : window_(resources::designerWindow()), canvas_(window_) {}

DesignerWindow::~DesignerWindow() = default;

void DesignerWindow::run() {
  tables_ = std::make_unique<TablesInUse>(std::initializer_list<frame::TableInUse>{
      R_BonTypes, R_Content, R_Design, R_Fields, R_FonT, R_Pformats, R_Types});
  window_.open();
  window_.setProperty(Item::Panel, Prop::Width,
                      window_.property(Item::HelpButton, Prop::Xpos).number() +
                          window_.property(Item::HelpButton, Prop::Width).number() + 1);
  setTexts();
  for (int key : CanvasAlertKeys)
    window_.alert(0, key);
  window_.alert(0, Key::RightButton);
  designer_ = std::make_unique<DesignerClass>();
  designer_->dialogs = DesignerCalls.dialogs;
  Glo_Designer = designer_.get();
  Glo_DesignerHandle = &window_;
  Glo_DesignerThread = ui::currentThread();
  resetWindow();

  while (window_.accept()) {
    takeEvent();
    announcer_.announce(*designer_);
  }

  // The window has really closed: only now do the tool window and the running mark go.
  postToToolWindow(Event::CloseWindow);
  if (Glo_DesignerInstanceThread == ui::currentThread()) Glo_DesignerInstanceThread = 0;
  if (designOpen_) designer_->DisposeDesign();
  designOpen_ = false;
  Glo_Designer = nullptr;
  Glo_DesignerHandle = nullptr;
  ui::setCursor(ui::Cursor::Normal);
  tables_.reset();
}

// Events from the toolbar's buttons and the spin box, and presses above the client area, are not
// the canvas's.
bool DesignerWindow::isOffCanvas() const {
  const int field = window_.field();
  return (field >= 1 && field <= Item::Last) || window_.mouseY() < 0;
}

void DesignerWindow::takeEvent() {
  const int event = window_.event();
  const bool onCanvas = !isOffCanvas();
  if (event == Event::PreAlert && (!designOpen_ || !onCanvas)) {
    window_.consume();  // the press does what it would do unalerted (a toolbar button works)
    return;
  }
  if (onCanvas) {
    if (designOpen_ && takeCanvasEvent()) return;
    takeToolSelection();
  }
  switch (event) {
    case Event::AlertKey:
      if (window_.keyCode() == Key::RightButton && designOpen_ && onCanvas) {
        showContextMenu();
        focusCanvas();
      }
      return;
    case Event::Drop:
      if (designOpen_) dropField();
      focusCanvas();
      return;
    case Event::Rejected:
      frame::AnswerRejectedEntry(window_);
      return;
    case Event::CloseWindow:
    case Event::CloseDown:
      closeDown();
      return;
    case Event::OpenWindow:
      window_.display();
      focusCanvas();  // the window's first control: the canvas has the keyboard from the start
      return;
    case Event::GainFocus:
      if (!window_.property(0, Prop::Active).number()) window_.setProperty(0, Prop::Active, 1);
      window_.display();
      return;
    case Event::Moved:
      postToToolWindow(DesignerEvent::ShowToolbox);
      return;
    case Event::Maximize:
    case Event::Sized:
      // The client area moved with the window's size: the tool window's place counts from it.
      window_.display();
      postToToolWindow(DesignerEvent::ShowToolbox);
      return;
    case DesignerEvent::InsertTool:
      if (designOpen_) insertTool();
      GLO_CONTROL_DROPPING = ToolArrow;
      postToToolWindow(DesignerEvent::ToolConsumed);
      focusCanvas();
      return;
    case DesignerEvent::ToolSettingsChanged:
      if (designOpen_ && DesignerCalls.ToolSettingsChanged) {
        DesignerCalls.ToolSettingsChanged(*designer_);
        announcer_.note(*designer_);  // the tool window shows these settings already
      }
      focusCanvas();  // the tool window hands the keyboard back after each of its actions
      return;
    case Event::Accepted:
      takeAccepted(window_.field());
      // After a command, and after the dialogs and boxes it showed, the keys reach the canvas again;
      // the step box keeps them while the user types a step there.
      if (window_.field() != Item::StepSize) focusCanvas();
      return;
    case Event::NewSelection:
      if (window_.field() == Item::StepSize && designOpen_)
        designer_->SetStepSize(
            static_cast<std::int32_t>(window_.property(Item::StepSize, Prop::Text).number()));
      return;
    default:
      return;
  }
}

// The canvas's handling: a click that places the tool chosen in the tool window, or the design
// model's own (selection, tags, drags, keys); true when the event ends there.
bool DesignerWindow::takeCanvasEvent() {
  const int event = window_.event();
  // A press on the canvas gives it the keyboard: the arrow keys then move what it selected.
  const int key = window_.keyCode() & ~(Key::Ctrl | Key::Shift);
  if (event == Event::PreAlert && key >= Key::LeftButton && key <= Key::RightDoubleClick) window_.select(0);
  const bool placesTool =
      window_.keyCode() == Key::LeftButton && Glo_ToolboxThread != 0 && GLO_CONTROL_DROPPING != ToolArrow;
  // With a tool chosen the press always comes back as AlertKey and places the tool: the designer
  // would keep a press on what is selected for a drag, and the tool would not be placed there.
  if (event == Event::PreAlert && placesTool) return true;
  if (event == Event::AlertKey && placesTool) {
    window_.post(DesignerEvent::InsertTool);
    return true;
  }
  if (designer_->HandleCanvasEvent() == 1) {
    window_.consume();
    return true;
  }
  updateMenus();
  return false;
}

// A left click while the tool window runs without a tool chosen makes the clicked control the
// current entry of its band and shows it; the announcer tells the tool window after the event.
void DesignerWindow::takeToolSelection() {
  if (window_.event() != Event::AlertKey || window_.keyCode() != Key::LeftButton || Glo_ToolboxThread == 0 ||
      GLO_CONTROL_DROPPING != ToolArrow || !designOpen_ || !designer_->IsControlSelected())
    return;
  if (BandClass* band = designer_->band(static_cast<std::size_t>(designer_->CURRENTBAND)))
    band->FindBandControl(designer_->CURRENTCONTROL);
  designer_->SELECTEDCTRL = SelectedControl;
  designer_->ShowSelectionStatus();
}

void DesignerWindow::closeDown() {
  if (mayDiscardChanges(true)) return;
  window_.consume();  // the window stays open
  focusCanvas();
}

// The keyboard to the canvas (the arrows, Tab, Delete and Enter are its keys). A modal box or dialog
// takes the focus away from the window it disables, and Qt does not give it back when the window
// takes input again.
void DesignerWindow::focusCanvas() {
  window_.select(0);
}

}  // namespace designer

void designer::THEREPORTDESIGNER() {
  // The request is kept before the update merge, which takes and clears it as every procedure does.
  const std::int32_t request = *Glo_Request;
  SETRPTDESFILENAMES();
  frame::LoadDesignerTexts();
  if (DesignerCalls.UpdateNewReports) {
    DesignerCalls.UpdateNewReports();
    if (*Glo_Response == frame::RequestCancelled) {
      ui::message(DesignerTexts.MsgImportFailure.clipped(), DesignerTexts.MsgCapImportError.clipped(),
                  ui::Icon::Stop, ui::Button::Ok);
      *Glo_Response = frame::RequestCancelled;
      return;
    }
  }
  if (request != frame::SelectRecord && Glo_DesignerInstanceThread != 0 &&
      ui::isThreadRunning(Glo_DesignerInstanceThread)) {
    ui::post(Event::GainFocus, 0, Glo_DesignerInstanceThread);
    *Glo_Response = frame::RequestCancelled;
    return;
  }
  Glo_DesignerInstanceThread = ui::currentThread();
  *Glo_Request = request;
  DesignerWindow window;
  window.run();
}
