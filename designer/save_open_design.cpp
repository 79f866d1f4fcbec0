// The open-and-save-design dialog: the designs of the highlighted report type and the report types
// as two browse lists, the name entry, OK in either mode, Delete, the standard-design check box,
// Cancel and Help. Layer: designer/; tables through frame's browse pattern and stored_designs, the
// window through platform/ui.
#include "designer/save_open_design.h"

#include <string>

#include "designer/stored_designs.h"
#include "frame/browse_window.h"
#include "frame/design_database.h"
#include "frame/design_lists.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/save_open_design_window.h"

namespace designer {

namespace {

using frame::DesignerTexts;
using ui::Event;
using ui::Key;
using ui::Prop;

class SaveOpenDesignWindow {
 public:
  explicit SaveOpenDesignWindow(std::uint8_t mode)
      : LOC_DialogType(mode), LOC_ReportType(R_T->TYPENUMBER), window_(resources::saveOpenDesignWindow()) {}

  void run() {
    window_.open();
    designs_ = window_.control("?LIST");
    types_ = window_.control("?LIST:2");
    name_ = window_.control("?R_D:DESIGNNAME");
    default_ = window_.control("?LOC:DEFAULT");
    ok_ = window_.control("?OK");
    cancel_ = window_.control("?CANCEL");
    help_ = window_.control("?HELPBUTTON");
    delete_ = window_.control("?BUTTON4");
    setTexts();
    showStandardLayout();

    frame::BrowseWindow browse(window_, request_);
    designList_ = &browse.addList(designsOfType(), {"?LIST"});
    typeList_ = &browse.addList(reportTypes(), {"?LIST:2"});
    typeList_->names().bindNumber("LOC:ReportType", LOC_ReportType);
    if (saving()) window_.setProperty(types_, Prop::Disable, 1);
    browse_ = &browse;
    while (window_.accept()) {
      if (takeOwnEvent()) continue;
      const store::Position before = highlightedDesign();
      if (!browse.takeEvent()) continue;
      afterListEvent(before);
    }
  }

 private:
  bool saving() const { return LOC_DialogType == SaveDesignMode; }

  // The designs of the type highlighted on the right, by name, with a letter locator.
  static frame::BrowseSetup designsOfType() {
    return frame::DesignsOfTypeBrowse(R_Design.get(), R_D_TYPEKEY);
  }

  // Saving: only the caller's type, in record order; opening: every type by number, with a locator
  // on the number.
  frame::BrowseSetup reportTypes() {
    frame::BrowseSetup setup = frame::ReportTypesBesideDesignsBrowse();
    frame::BrowseOrder order;
    order.thumb = frame::ThumbKind::Approximate;
    if (saving()) {
      order.filter = "R_T:TYPENUMBER = LOC:ReportType";
    } else {
      order.key = R_T_TYPENUMBERKEY;
      order.locator = frame::LocatorKind::Number;
      order.locatorField = "TYPENUMBER";
    }
    setup.orders = {order};
    return setup;
  }

  void setTexts() {
    window_.setProperty(
        0, Prop::Text,
        saving() ? DesignerTexts.SODSaveCaption.clipped() : DesignerTexts.SODOpenCaption.clipped());
    window_.setProperty(0, Prop::Hlp,
                        saving() ? DesignerTexts.HelpSODSave.clipped() : DesignerTexts.HelpSODOpen.clipped());
    window_.setProperty("?R_D:DESIGNNAME:PROMPT", Prop::Text, DesignerTexts.SODDesignPrompt.clipped());
    window_.setProperty("?STRING1", Prop::Text, DesignerTexts.SODReportPrompts.clipped());
    window_.setProperty(default_, Prop::Text, DesignerTexts.SODDefaultPrompt.clipped());
    const struct {
      int control;
      std::string_view text;
      std::string_view tip;
    } buttons[] = {
        {ok_, DesignerTexts.TextButtonOk.clipped(), DesignerTexts.TipButtonOk.clipped()},
        {cancel_, DesignerTexts.TextButtonCancel.clipped(), DesignerTexts.TipButtonCancel.clipped()},
        {help_, DesignerTexts.TextButtonHelp.clipped(), DesignerTexts.TipButtonHelp.clipped()},
        {delete_, DesignerTexts.TextButtonDelete.clipped(), DesignerTexts.TipButtonDelete.clipped()},
    };
    for (const auto& button : buttons) {
      window_.setProperty(button.control, Prop::Text, button.text);
      window_.setProperty(button.control, Prop::Tip, button.tip);
    }
    window_.setProperty(name_, Prop::Disable, saving() ? 0 : 1);
    window_.setProperty(name_, Prop::Text, R_D->DESIGNNAME.str());
  }

  // --- what the lists show --------------------------------------------------------------------

  // The position of the design the designs list highlights; blank when it shows none.
  store::Position highlightedDesign() const {
    const int row = designList_->currentRow();
    if (row < 1 || row > static_cast<int>(designList_->rows().size())) return {};
    return designList_->rows()[static_cast<std::size_t>(row - 1)].position;
  }
  bool hasDesigns() const { return !designList_->rows().empty(); }

  // After the pattern took an event: a newly highlighted design shows its name in the entry, and so
  // does a design the user clicks in the list; a name being typed stays while the same design stays
  // highlighted, also through the new selection the list posts itself when it reads its page again
  // (the window activated again, resized). The check box and the standard-design line follow the
  // highlighted design and type.
  void afterListEvent(const store::Position& before) {
    if (window_.event() == Event::OpenWindow) {
      showDesignName();
      if (saving()) window_.select(name_);
    } else if (!(highlightedDesign() == before) || clickedInDesigns()) {
      showDesignName();
    }
    if (window_.field() == types_ || window_.event() == Event::OpenWindow) showStandardLayout();
    showDefaultCheck();
  }

  // A new selection in the designs list that the user's click made: it carries the mouse button,
  // where one the list posted itself carries no key.
  bool clickedInDesigns() const {
    return window_.field() == designs_ && window_.event() == Event::NewSelection && window_.keyCode() != 0;
  }

  void showDesignName() { window_.setProperty(name_, Prop::Text, R_D->DESIGNNAME.str()); }

  // The entry is the name's use variable: what the user typed is the name.
  void takeDesignName() { R_D->DESIGNNAME = window_.property(name_, Prop::Text).text(); }

  // The check box: whether the highlighted design is its type's standard design.
  void showDefaultCheck() {
    const bool standard = hasDesigns() && StandardDesignOf(R_D->TYPENUMBER) == R_D->DESIGNNUMBER;
    LOC_DEFAULT = standard ? 1 : 0;
    window_.setProperty(default_, Prop::Checked, LOC_DEFAULT);
  }

  // The line beside the check box names the design that the type's standard-design record points to.
  void showStandardLayout() {
    const std::optional<std::string> name = StandardDesignName(R_T->TYPENUMBER);
    LOC_STANDARDLAYOUT = name ? *name : std::string(DesignerTexts.SODNoStandardText.clipped());
    window_.setProperty("?LOC:STANDARDLAYOUT", Prop::Text, LOC_STANDARDLAYOUT.clipped());
  }

  // Delete, the check box, Cancel and Help act on the rows the lists highlight.
  void fetchHighlightedRows() {
    designList_->FetchHighlighted();
    typeList_->FetchHighlighted();
  }

  // --- the window's own events ------------------------------------------------------------------

  bool takeOwnEvent() {
    const int event = window_.event();
    const int field = window_.field();
    if (field == designs_ && event == Event::AlertKey && window_.keyCode() == Key::LeftDoubleClick) {
      window_.post(Event::Accepted, ok_);
      return true;
    }
    if (event != Event::Accepted) return false;
    if (field == name_) {
      takeDesignName();
      return true;
    }
    if (field == ok_) {
      if (saving())
        saveUnderName();
      else
        openByName();
      return true;
    }
    if (field == delete_) {
      deleteDesign();
      return true;
    }
    if (field == default_) {
      toggleStandardDesign();
      return true;
    }
    if (field == cancel_) {
      fetchHighlightedRows();
      request_.response = frame::RequestCancelled;
      window_.post(Event::CloseWindow);
      return true;
    }
    if (field == help_) {
      fetchHighlightedRows();
      return true;
    }
    return false;
  }

  // The window closes at once, with the chosen design in the buffer: no event queued behind this
  // one reads another row into it.
  void complete() {
    request_.response = frame::RequestCompleted;
    window_.close();
  }

  void openByName() {
    takeDesignName();
    if (FindDesign(R_T->TYPENUMBER, R_D->DESIGNNAME.view())) {
      complete();
      return;
    }
    ui::message(R_D->DESIGNNAME.str() + "|" + DesignerTexts.SODMsgNotExistText.str(),
                DesignerTexts.SODMsgNotExistCapt.clipped(), ui::Icon::Exclamation, ui::Button::Ok);
    R_D->DESIGNNAME = "";
    showDesignName();
  }

  void saveUnderName() {
    takeDesignName();
    // The design goes under the caller's type, the only one the list offers.
    const std::int32_t type = LOC_ReportType;
    R_D->TYPENUMBER = type;
    const DesignRecord kept = *R_D;
    if (FindDesign(type, kept.DESIGNNAME.view())) {
      const int answer =
          ui::message(DesignerTexts.SODMsgExistText.clipped(), DesignerTexts.SODMsgExistCapt.clipped(),
                      ui::Icon::Stop, ui::Button::Yes | ui::Button::No, ui::Button::No);
      if (answer == ui::Button::Yes) {
        complete();  // the existing design, its number kept: the designer writes over its content
        return;
      }
      *R_D = kept;
      window_.select(name_);
      return;
    }
    const std::int32_t number = NextDesignNumber();
    *R_D = kept;
    R_D->DESIGNNUMBER = number;
    R_D->TYPENUMBER = type;
    if (R_Design->add()) {
      complete();
      return;
    }
    ui::message(DesignerTexts.SODMsgErrorAddText.str() + "||" + DesignerTexts.TextError.str() + " " +
                    std::to_string(ERRORCODE()) + ", " + ERROR(),
                DesignerTexts.SODMsgErrorAddCapt.clipped(), ui::Icon::Stop, ui::Button::Ok);
  }

  void deleteDesign() {
    // With no design listed there is nothing the user could mean.
    if (!hasDesigns()) return;
    const int answer =
        ui::message(DesignerTexts.SODMsgDelDesignText.clipped(), DesignerTexts.SODMsgDelDesignCapt.clipped(),
                    ui::Icon::Stop, ui::Button::Yes | ui::Button::No, ui::Button::No);
    if (answer != ui::Button::Yes) return;
    fetchHighlightedRows();
    const DesignDeletion deleted = DeleteStoredDesign(R_D->DESIGNNUMBER, R_T->TYPENUMBER);
    if (deleted.outcome != DesignDeletion::Deleted) showStoreError(deleted.errorCode, deleted.errorText);
    request_.forceRefresh = true;
    browse_->refresh();
    window_.select(designs_);
    showDesignName();
    showStandardLayout();
    showDefaultCheck();
  }

  void toggleStandardDesign() {
    if (hasDesigns()) {
      fetchHighlightedRows();
      if (!ToggleStandardDesign(R_T->TYPENUMBER, R_D->DESIGNNUMBER)) showStoreError(ERRORCODE(), ERROR());
      showStandardLayout();
    }
    showDefaultCheck();  // the stored record decides, whatever the click made of the box
  }

  void showStoreError(int code, const std::string& text) {
    ui::message(DesignerTexts.TextError.str() + " " + std::to_string(code) + ", " + text,
                DesignerTexts.SODMsgDelDesignCapt.clipped(), ui::Icon::Stop, ui::Button::Ok);
  }

  std::uint8_t LOC_DialogType;   // SaveOpenMode
  std::int32_t LOC_ReportType;   // the caller's report type, taken on entry
  std::uint8_t LOC_DEFAULT = 0;  // 1 when the highlighted design is its type's standard design
  store::FixedString<40> LOC_STANDARDLAYOUT;
  frame::ProcedureRequest request_;
  TablesInUse tables_{R_Design, R_StdDes, R_Types};
  ui::Window window_;
  frame::BrowseWindow* browse_ = nullptr;
  frame::BrowseList* designList_ = nullptr;
  frame::BrowseList* typeList_ = nullptr;
  int designs_ = 0, types_ = 0, name_ = 0, default_ = 0, ok_ = 0, cancel_ = 0, help_ = 0, delete_ = 0;
};

}  // namespace

void SaveOpenDesign(std::uint8_t mode) {
  SaveOpenDesignWindow window(mode);
  window.run();
}

}  // namespace designer
