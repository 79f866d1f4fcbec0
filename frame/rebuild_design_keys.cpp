// The key-rebuild window's procedure. Layer: frame; the rebuild of each table is RebuildFileKeys's.
#include "frame/rebuild_design_keys.h"

#include <cstddef>

#include "frame/design_database.h"
#include "frame/open_file_checked.h"
#include "frame/procedure_request.h"
#include "frame/rejected_entry.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/rebuild_keys_window.h"

namespace frame {

namespace {

using ui::Event;
using ui::Prop;

template <auto& table>
store::Table& instance() {
  return table.get();
}

class KeyRebuildWindow {
 public:
  KeyRebuildWindow() : window_(resources::rebuildKeysWindow()) {}

  void run() {
    window_.open();
    while (window_.accept()) {
      switch (window_.event()) {
        case Event::OpenWindow:
        case Event::GainFocus:
          window_.display();
          break;
        case Event::Rejected:
          frame::AnswerRejectedEntry(window_);
          break;
        case Event::Accepted:
          if (window_.field() == window_.control("?BUTTON1")) {
            BuildDesignKeys();
          } else if (window_.field() == window_.control("?CLOSE")) {
            window_.close();
          }
          break;
        case Event::Timer:
          if (running_) rebuildNext();
          break;
        default:
          break;
      }
    }
    if (running_) ui::setCursor(ui::Cursor::Normal);
  }

 private:
  // The start of a run: the names built, the label shown for the first table; the timer does the rest.
  void BuildDesignKeys() {
    if (running_) return;
    SETRPTDESFILENAMES();
    running_ = true;
    next_ = 0;
    window_.setProperty("?BUTTON1", Prop::Disable, 1);
    window_.setProperty("?FINISHED", Prop::Hide, 1);
    window_.setProperty("?STRING2", Prop::Hide, 0);
    window_.setProperty("?LOC:FILENAME", Prop::Hide, 0);
    showLabel();
    ui::setCursor(ui::Cursor::Wait);
    window_.setProperty(0, Prop::Timer, 1);
  }

  void showLabel() {
    window_.setProperty("?LOC:FILENAME", Prop::Text, DesignKeyTables()[next_].label);
    window_.display();
  }

  // One table per tick: the label of the table was shown at the tick before, so it is on the screen
  // while its keys are rebuilt.
  void rebuildNext() {
    RebuildFileKeys(DesignKeyTables()[next_].table());
    if (++next_ < DesignKeyTables().size()) return showLabel();
    running_ = false;
    window_.setProperty(0, Prop::Timer, 0);
    window_.setProperty("?STRING2", Prop::Hide, 1);
    window_.setProperty("?LOC:FILENAME", Prop::Hide, 1);
    window_.setProperty("?FINISHED", Prop::Hide, 0);  // the user sees that it is done
    window_.setProperty("?BUTTON1", Prop::Disable, 0);
    ui::setCursor(ui::Cursor::Normal);
    window_.display();
  }

  ui::Window window_;
  ProcedureRequest request_;  // the response stays cancelled
  bool running_ = false;
  std::size_t next_ = 0;  // the table rebuilt at the next tick
};

}  // namespace

const std::array<DesignKeyTable, 8>& DesignKeyTables() {
  static const std::array<DesignKeyTable, 8> tables{{
      {"R_PFormats", instance<R_Pformats>},
      {"R_Types", instance<R_Types>},
      {"R_Content", instance<R_Content>},
      {"R_FonT", instance<R_FonT>},
      {"R_Design", instance<R_Design>},
      {"R_Fields", instance<R_Fields>},
      {"R_BonTypes", instance<R_BonTypes>},
      {"R_StdDes", instance<R_StdDes>},
  }};
  return tables;
}

void RebuildDesignKeys() {
  KeyRebuildWindow().run();
}

}  // namespace frame
