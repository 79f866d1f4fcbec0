// The select-report-type picker: the browse of report types by name, its locator entry and the
// Select, Close and Help buttons. Layer: designer/; tables through frame's browse pattern, the
// window through platform/ui.
#include "designer/select_report_type.h"

#include <string>

#include "frame/browse_window.h"
#include "frame/design_database.h"
#include "frame/design_lists.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "resources/select_report_type_window.h"

namespace designer {

namespace {

using frame::DesignerTexts;
using ui::Event;
using ui::Key;
using ui::Prop;

frame::BrowseSetup reportTypesByName() {
  frame::BrowseSetup setup = frame::ReportTypesByNameBrowse();
  setup.orders[0].locator = frame::LocatorKind::None;  // the window's own entry is the locator
  setup.menu = frame::BrowseMenu::SelectOnly;
  setup.updateKeys = false;  // the list has no New, Change or Delete
  return setup;
}

class SelectReportTypeWindow {
 public:
  SelectReportTypeWindow() : window_(resources::selectReportTypeWindow()) {}

  void run() {
    window_.open();
    setTexts();
    list_ = window_.control("?BROWSE:1");
    locator_ = window_.control("?R_T:TYPENAME");
    select_ = window_.control("?SELECT:2");
    frame::BrowseWindow browse(window_, request_);
    frame::BrowseList& types = browse.addList(reportTypesByName(), {"?BROWSE:1", "?SELECT:2"});
    window_.alert(list_, Key::Enter);  // Enter and a double click press Select
    window_.alert(locator_, Key::Enter);
    while (window_.accept()) {
      if (takeOwnEvent(types)) continue;
      if (browse.takeEvent()) afterRefresh(types);
    }
  }

 private:
  void setTexts() {
    window_.setProperty(0, Prop::Text, DesignerTexts.WinCaptionSelReportType.clipped());
    window_.setProperty(0, Prop::Hlp, DesignerTexts.HelpNewReport.clipped());
    window_.setProperty("?STRING1", Prop::Text, DesignerTexts.SODReportPrompts.clipped());
    const struct {
      const char* use;
      std::string_view text;
      std::string_view tip;
    } buttons[] = {
        {"?SELECT:2", DesignerTexts.TextButtonSelect.clipped(), DesignerTexts.TipButtonSelect.clipped()},
        {"?CLOSE", DesignerTexts.TextButtonClose.clipped(), DesignerTexts.TipButtonClose.clipped()},
        {"?HELP", DesignerTexts.TextButtonHelp.clipped(), DesignerTexts.TipButtonHelp.clipped()},
    };
    for (const auto& button : buttons) {
      window_.setProperty(button.use, Prop::Text, button.text);
      window_.setProperty(button.use, Prop::Tip, button.tip);
    }
  }

  // The window's own handling before the browse pattern's; true when it took the event.
  bool takeOwnEvent(frame::BrowseList& types) {
    const int event = window_.event();
    const int field = window_.field();
    if (field == list_ && event == Event::AlertKey) {
      const char typed = window_.keyChar();
      if (window_.keyCode() == Key::Enter || window_.keyCode() == Key::LeftDoubleClick) {
        window_.post(Event::Accepted, select_);
        return true;
      }
      if (static_cast<unsigned char>(typed) > ' ') {
        // A character typed in the list starts a name in the locator.
        window_.select(locator_);
        window_.setProperty(locator_, Prop::Text, std::string(1, typed));
        return true;
      }
      return false;
    }
    if (field == locator_ && event == Event::AlertKey && window_.keyCode() == Key::Enter) {
      locate(types);
      return true;
    }
    if (event != Event::Accepted) return false;
    if (field == select_) {
      // Without a row there is nothing to select: the answer stays cancelled.
      if (request_.received() == frame::SelectRecord && !types.rows().empty())
        types.takeButton(frame::BrowseButton::Select);
      return true;
    }
    if (field == locator_) {
      locate(types);
      return true;
    }
    if (field == window_.control("?CLOSE")) {
      types.FetchHighlighted();
      request_.response = frame::RequestCancelled;
      window_.post(Event::CloseWindow);
      return true;
    }
    if (field == window_.control("?HELP")) {
      types.FetchHighlighted();
      return true;
    }
    return false;
  }

  // The list moves to the first type whose name is at or after the locator's.
  void locate(frame::BrowseList& types) {
    const std::string name(store::clip(window_.property(locator_, Prop::Text).text()));
    if (name.empty() || types.rows().empty()) return;
    R_T->TYPENAME = name;
    types.FindRow(frame::FindMode::OnValue);
    window_.select(list_);
  }

  // The locator starts blank after each refresh of the list; with no rows it cannot be used and the
  // buffer holds no type.
  void afterRefresh(const frame::BrowseList& types) {
    const bool empty = types.rows().empty();
    if (empty)
      R_Types->clear();
    else
      R_T->TYPENAME = "";  // Select, Close and Help read the highlighted row again
    window_.setProperty(locator_, Prop::Text, "");
    window_.setProperty(locator_, Prop::Disable, empty ? 1 : 0);
  }

  frame::ProcedureRequest request_;
  TablesInUse tables_{R_Types};
  ui::Window window_;
  int list_ = 0;
  int locator_ = 0;
  int select_ = 0;
};

}  // namespace

void SelectReportType() {
  SelectReportTypeWindow window;
  window.run();
}

}  // namespace designer
