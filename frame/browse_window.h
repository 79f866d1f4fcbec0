// A browse window: its lists bound to their controls, and the window events every browse window
// treats alike (opening, gaining the focus, a new size, the sheet's tabs, a rejected entry, Close).
// Layer: frame; reaches the window through platform/ui's Window only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/browse_list.h"
#include "frame/procedure_request.h"
#include "platform/ui/resize_support.h"
#include "platform/ui/window.h"

namespace frame {

// The use labels of one list's controls; empty where the window has none.
struct BrowseControls {
  std::string list;
  std::string select;
  std::string insert;
  std::string change;
  std::string remove;  // the Delete button
};

// Usage, in a window procedure after its window has opened:
//   BrowseWindow browse(window, request, /*resizable=*/true);
//   browse.addList(setup, {"?BROWSE:1", "?SELECT:2", "?INSERT:3", "?CHANGE:3", "?DELETE:3"});
//   browse.setSheet("?CURRENTTAB");  browse.setCloseButton("?CLOSE");
//   while (window.accept()) { if (browse.takeEvent()) continue; ...the window's own events... }
class BrowseWindow {
 public:
  // Right after the window opened. A resizable window starts the resize support: its opening size
  // is its least size; larger, its list takes the room and its buttons keep their size.
  BrowseWindow(ui::Window& window, ProcedureRequest& request, bool resizable = false);
  ~BrowseWindow();
  BrowseWindow(const BrowseWindow&) = delete;
  BrowseWindow& operator=(const BrowseWindow&) = delete;

  // Binds a list to its controls: the Select button shows (as the default button) only in select
  // mode; the list's keys are alerted (double click, and with updateKeys Insert, Delete and
  // Ctrl+Enter).
  BrowseList& addList(BrowseSetup setup, const BrowseControls& controls);
  // The sheet whose tab events refresh the lists; chosenTab() answers its chosen tab.
  void setSheet(const std::string& use);
  int chosenTab() const;
  // Close: response 2 and the window closes.
  void setCloseButton(const std::string& use);

  // RefreshBrowse over every list of the window.
  void refresh();
  // Acts on the window's current event when it is the pattern's; false leaves it to the window.
  bool takeEvent();

 private:
  class ListBinding;

  ui::Window& window_;
  ProcedureRequest& request_;
  std::optional<ui::ResizeSupport> resize_;
  std::vector<std::unique_ptr<ListBinding>> lists_;
  int sheet_ = 0;
  int close_ = 0;
};

}  // namespace frame
