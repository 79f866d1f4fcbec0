// The designer window's File commands: New, Open, Save as, Save, Delete, Import and Export layout,
// the closing question, and the window's own type and design rows kept apart from the shared
// record buffers. Layer: designer/; pickers and stored designs through their procedures, the
// window through platform/ui.
#include <string>

#include "designer/designer_events.h"
#include "designer/designer_globals.h"
#include "designer/designer_window_calls.h"
#include "designer/save_open_design.h"
#include "designer/select_report_type.h"
#include "designer/stored_designs.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/request_response.h"
#include "internal/designer_window.h"
#include "platform/ui/message.h"

namespace designer {

using frame::DesignerTexts;
using ui::Event;
using ui::Prop;

bool DesignerWindow::mayDiscardChanges(bool closing) {
  if (!designOpen_ || designer_->DESIGNCHANGED != 1) return true;
  const int answer =
      ui::message(DesignerTexts.MsgLayoutNotSaved.clipped(), DesignerTexts.MsgLayoutNotSavedCaption.clipped(),
                  ui::Icon::Question, ui::Button::Yes | ui::Button::No | ui::Button::Cancel, ui::Button::Yes);
  if (answer == ui::Button::No) return true;
  if (answer == ui::Button::Yes) {
    // The save runs as its own command; the one that asked is not carried out.
    window_.post(Event::Accepted, designNumber_ != 0 ? Item::Save : Item::SaveAs);
    if (closing) closeAfterSave_ = true;
  }
  return false;
}

bool DesignerWindow::readOwnType() {
  R_Types->clear();
  R_T->TYPENUMBER = reportType_;
  if (!R_Types->get(R_T_TYPENUMBERKEY)) return false;
  typeName_ = R_T->TYPENAME.str();
  return true;
}

bool DesignerWindow::readOwnDesign() {
  R_Design->clear();
  if (designNumber_ == 0) {
    R_D->TYPENUMBER = reportType_;
    return false;
  }
  R_D->DESIGNNUMBER = designNumber_;
  if (!R_Design->get(R_D_DESIGNNUMBERKEY)) return false;
  designName_ = R_D->DESIGNNAME.str();
  return true;
}

void DesignerWindow::restoreOwnRows() {
  if (!designOpen_) {
    resetWindow();
    return;
  }
  readOwnType();
  readOwnDesign();
  showTitle();
}

void DesignerWindow::showTitle() {
  if (!designOpen_) {
    window_.setProperty(0, Prop::Text, "Report Designer");
    return;
  }
  const std::string name =
      designNumber_ != 0 ? designName_ : std::string(DesignerTexts.WinCaptionRDesignerNew.clipped());
  window_.setProperty(0, Prop::Text, "Report Designer (" + typeName_ + " / " + name + ")");
}

void DesignerWindow::newDesign() {
  if (!mayDiscardChanges(false)) return;
  if (designOpen_) readOwnType();  // the picker opens on the window's type
  *Glo_Request = frame::SelectRecord;
  SelectReportType();
  if (*Glo_Response == frame::RequestCompleted) {
    reportType_ = R_T->TYPENUMBER;
    designNumber_ = 0;
    designName_.clear();
    readOwnType();
    setUpDesign();
    designer_->ShowAllBands();
    showTitle();
  } else {
    restoreOwnRows();
  }
  if (!designOpen_) return;
  updateMenus();
  enableDesignButtons();
  Glo_ToolboxReportType = reportType_;
  showToolWindow(DesignerEvent::ReportTypeChanged);
  window_.post(Event::Maximize);
}

void DesignerWindow::openDesign() {
  if (!mayDiscardChanges(false)) return;
  if (designOpen_) {
    readOwnType();
    readOwnDesign();
  }
  *Glo_Request = frame::SelectRecord;
  SaveOpenDesign(OpenDesignMode);
  if (*Glo_Response == frame::RequestCompleted) {
    reportType_ = R_D->TYPENUMBER;
    designNumber_ = R_D->DESIGNNUMBER;
    designName_ = R_D->DESIGNNAME.str();
    Glo_ToolboxReportType = reportType_;
    readOwnType();
    setUpDesign();
    // A design that does not read back whole is not shown: saving what was read would write over
    // the rest of it.
    if (!designer_->LoadLayout(designNumber_)) {
      designer_->DisposeDesign();
      designOpen_ = false;
      designNumber_ = 0;
      resetWindow();
      return;
    }
    showTitle();
  } else {
    restoreOwnRows();
  }
  if (!designOpen_) return;
  showToolWindow(DesignerEvent::ReportTypeChanged);
  updateMenus();
  enableDesignButtons();
  window_.post(Event::Maximize);
}

void DesignerWindow::saveDesignAs() {
  if (!designOpen_) return;
  readOwnType();
  if (!readOwnDesign()) R_D->DESIGNNAME = designName_;
  *Glo_Request = frame::SelectRecord;
  SaveOpenDesign(SaveDesignMode);
  if (*Glo_Response != frame::RequestCompleted) {
    closeAfterSave_ = false;  // the close waited for this save: it does not happen after all
    restoreOwnRows();
    return;
  }
  designNumber_ = R_D->DESIGNNUMBER;
  designName_ = R_D->DESIGNNAME.str();
  readOwnType();
  if (!writeDesign()) {
    closeAfterSave_ = false;
    showTitle();
    return;
  }
  if (closeAfterSave_) {
    window_.post(Event::CloseWindow);
  } else {
    enable(Item::Save, true);
    enable(Item::Delete, true);
    enable(Item::SaveButton, true);
  }
  showTitle();
}

void DesignerWindow::saveDesign() {
  if (!designOpen_) return;
  // A design whose row another window deleted meanwhile is not stored any more: it is saved as a
  // new one.
  if (designNumber_ == 0 || !readOwnDesign()) {
    designNumber_ = 0;
    enable(Item::Save, false);
    enable(Item::Delete, false);
    enable(Item::SaveButton, false);
    saveDesignAs();
    return;
  }
  reportType_ = R_D->TYPENUMBER;
  if (!writeDesign()) {
    closeAfterSave_ = false;
    return;
  }
  if (closeAfterSave_) window_.post(Event::CloseWindow);
}

bool DesignerWindow::writeDesign() {
  return designer_->SaveLayout(designNumber_);
}

void DesignerWindow::deleteDesign() {
  if (!designOpen_) return;
  const int answer =
      ui::message(DesignerTexts.MsgLayoutDelete.clipped(), DesignerTexts.MsgLayoutDeleteCaption.clipped(),
                  ui::Icon::Question, ui::Button::Yes | ui::Button::No, ui::Button::No);
  if (answer != ui::Button::Yes) return;
  designer_->DisposeDesign();
  designOpen_ = false;
  const std::int32_t number = designNumber_;
  designNumber_ = 0;
  if (number != 0) {
    const DesignDeletion deleted = DeleteStoredDesign(number, reportType_);
    if (deleted.outcome != DesignDeletion::Deleted) {
      ui::message(
          "Error " + std::to_string(deleted.errorCode) + "=" + deleted.errorText,
          deleted.outcome == DesignDeletion::TypeNotRead ? "Unexpected error 1" : "Unexpected error 2");
    }
  }
  resetWindow();
  enable(Item::ImportLayout, true);
  enable(Item::ExportLayout, true);
}

void DesignerWindow::exchangeDesigns(const std::function<void()>& procedure) {
  if (!procedure) return;
  procedure();
  // The exchange moved the shared buffers: the open design's rows are read again.
  if (designOpen_) {
    readOwnType();
    readOwnDesign();
  }
  window_.display();
}

}  // namespace designer
