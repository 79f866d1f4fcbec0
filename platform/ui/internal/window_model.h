// The model of a window: its numbered controls with what the program wrote to them, its groups
// and stacking order, and its event queue. Internal header of platform/ui: Window forwards to
// it and a WindowView shows it. No Qt here.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ui/list_rows.h"
#include "platform/ui/property.h"
#include "platform/ui/window_spec.h"

namespace ui {

// A drag in progress or just dropped: what the source offers and the datum it set.
struct DragSession {
  int sourceControl = 0;
  std::vector<std::string> ids;  // the source's drag identifiers
  std::string datum;             // set by setDropId during Dragging
};

struct EventRecord {
  int event = 0;
  int field = 0;
  int keyCode = 0;
  char keyChar = 0;  // the character a key typed (Latin-1); 0 none
  int mouseX = 0;    // window units
  int mouseY = 0;
  long sequence = 0;
  bool posted = false;                // posted by a program (the runtime acts on delivery)
  std::string dropId;                 // Drop: the identifier that matched
  std::shared_ptr<DragSession> drag;  // Drop and Dragging: the session
  std::function<void()> ownAction;    // PreAlert consumed: the key's own action
  // What the user's input left in the control (a click's choice, an entry's text), taken again
  // when the procedure takes the event: the procedure may have shown its own older value over it
  // while it handled earlier events (an entry accepted by the same click), and the input is the
  // user's last word.
  std::vector<std::pair<Prop, Value>> input;
};

// A font as its name, size in points and style (weight + 1000h italic + 2000h underline).
using FontSpec = std::tuple<std::string, int, int>;

// One control: what the program wrote to it and where it sits.
struct ControlModel {
  int number = 0;
  std::string use;
  ControlKind kind = ControlKind::String;
  int parent = 0;    // the group, option, sheet or tab it sits in (0: the window)
  long stacked = 0;  // its place in the stacking order (higher is on top); 0 for menus
  bool inToolbar = false;
  std::map<Prop, Value> values;                   // what the program wrote, read back as is
  std::map<std::pair<Prop, int>, Value> indexed;  // the same for properties with an index (IconList)
  std::set<int> alerts;                           // key codes alerted on it
  std::vector<ListRow> rows;                      // a list's or drop list's page of rows
};

// What a model asks of the view that shows it. Places and sizes are in the window's unit.
class WindowView {
 public:
  virtual ~WindowView() = default;
  // The window's place and size (Xpos, Ypos, Width, Height of its client area), Maximize and
  // Active as the screen has them now; nullopt while the window is not shown.
  virtual std::optional<long> shownValue(Prop prop) const = 0;
  // Width and height of a control that has none written.
  virtual std::pair<long, long> naturalSize(const ControlModel& control) = 0;
  // The rows a list shows at once in its height.
  virtual long itemCount(const ControlModel& control) = 0;
  // A control made at run time, or one about to go.
  virtual void controlMade(ControlModel& control) = 0;
  virtual void controlDestroyed(ControlModel& control) = 0;
  // The program wrote prop of a control (From: its rows), or of the window (index: the status
  // zone).
  virtual void controlChanged(ControlModel& control, Prop prop) = 0;
  virtual void windowChanged(Prop prop, int index) = 0;
  // A posted runtime event was delivered: the runtime does what the user would have done.
  virtual void actOnPosted(const EventRecord& record) = 0;
  // The procedure let a CloseWindow or CloseDown close the window: true when it may close now. An
  // application frame first closes down the other threads' windows and stays open when one of them
  // stays; any other window closes at once.
  virtual bool mayClose() = 0;
  // The window closed: it leaves the screen.
  virtual void closed() = 0;
  // The procedure refused a CloseDown: a child hidden with its frame shows again on its own.
  virtual void keptOpen() = 0;
};

class WindowModel {
 public:
  explicit WindowModel(const WindowSpec& spec) : spec_(spec) {}
  WindowModel(const WindowModel&) = delete;
  WindowModel& operator=(const WindowModel&) = delete;

  void setView(WindowView* view) { view_ = view; }
  const WindowSpec& spec() const { return spec_; }

  // Opening starts again from the declared structure, on the running logical thread; after a
  // close the last values stay readable until then.
  void reset(int thread);
  // The view shows the window: events are taken from now on, OpenWindow first.
  void markOpen();
  void close();  // at once, no event
  bool isOpen() const { return open_; }
  int thread() const { return thread_; }

  // --- events ---
  bool accept();
  void consume() { consumed_ = true; }
  const EventRecord& current() const { return current_; }
  std::string dropId() const;
  void setDropId(std::string_view datum);
  // Queues an event. A program's post makes the runtime act when it is delivered.
  void post(int event, int control);
  void enqueue(EventRecord record);
  // An event of the user's input, at the last mouse position.
  EventRecord inputEvent(int event, int field, int keyCode = 0) const;
  void noteMouse(int x, int y) { mouseX_ = x, mouseY_ = y; }
  bool isQueued(int event) const;
  bool hasQueuedEvents() const { return !queue_.empty(); }
  std::shared_ptr<DragSession>& activeDrag() { return activeDrag_; }

  // --- controls ---
  int control(std::string_view use) const;
  bool hasControl(int number) const { return state(number) != nullptr; }
  ControlModel* state(int number);
  const ControlModel* state(int number) const;
  const std::map<int, ControlModel>& controls() const { return controls_; }
  std::map<int, ControlModel>& controls() { return controls_; }
  // Stacking place -> control number, bottom first. Regions stack above every other control,
  // whenever each was made: they are the hot areas over what they cover (a sizing handle over the
  // control it sizes). Within each layer a control made later lies over the earlier ones.
  const std::map<long, int>& stackingOrder() const { return zOrder_; }
  // The stacking place from which regions begin.
  static constexpr long regionLayer = 1L << 40;
  // The controls made inside a group; empty when it has none.
  const std::set<int>& members(int group) const;
  // The number the declared menu or item was given.
  int menuNumber(const MenuSpec& menu) const;

  void create(int number, ControlKind kind, int parent);
  void destroy(int number);
  void alert(int control, int keyCode);
  bool isAlerted(int control, int keyCode) const;
  // The window's help, as F1 and a Help button give it: at control's help key, or the window's
  // when the control has none (control 0: the window's).
  void requestHelp(int control) const;

  // --- properties ---
  Value property(int control, Prop prop, int index) const;
  // What property() answers for a control.
  Value controlProperty(const ControlModel& state, Prop prop) const;
  void setProperty(int control, Prop prop, const Value& value, int index);
  // The user changed a control's value (typed, clicked): kept without showing it back.
  void takeInput(int control, Prop prop, Value value);
  // A list's or drop list's page of rows.
  void setRows(int control, std::vector<ListRow> rows);
  const std::vector<ListRow>& rows(int control) const;
  // A drop list's items as the program holds them: From's "|" parts, else its rows' first cells.
  std::vector<std::string> dropItems(const ControlModel& state) const;
  // The user moved or sized the window: reading these answers the real place or size again.
  void forgetWritten(Prop first, Prop second);

  // --- accepting every control (window_accept_all.cpp) ---
  // Accept-all: every value control (entry, text, spin, check box, option, drop list) that is shown
  // and enabled gets Accepted in turn, in number order, each once the procedure has taken the one
  // before; after the last, Completed. A control that fails its checks gets Rejected instead and ends it.
  void setAcceptAll(bool on);
  bool isAcceptingAll() const { return acceptAll_; }
  // A control's value fails its checks: out of the range written to an entry (RangeLow and
  // RangeHigh), or, with requiredToo, blank where it is required (Req).
  bool failsChecks(int control, bool requiredToo) const;

  Unit unit() const;
  // The font a control shows its text in: its own properties over the window's font.
  FontSpec controlFontSpec(int number) const;
  // The colour a control's text shows in: its own FontColor, else the window's; -1 the default.
  long textColor(int number) const;
  // Hidden itself or in a hidden group, however deep; a control on a tab is hidden too while
  // another tab of its sheet is shown.
  bool isHidden(const ControlModel& state) const;
  // Disabled itself or in a disabled group, option, sheet or tab, however deep. A control keeps its
  // own Disable (read back as written): enabling the group gives it back its own state.
  bool isDisabled(const ControlModel& state) const;
  // A tab's place among its sheet's tabs, a radio's among its option's radios (1-based, in number
  // order); 0 for any other control.
  int placeInParent(int control) const;
  // The tab or radio at that place in parent; 0 when none.
  int memberAt(int parent, int place) const;

 private:
  void populate();
  void addControl(const ControlSpec& spec, bool inToolbar);
  void addMenu(const MenuSpec& item, bool topLevel);
  void finishCurrent();
  void closeNow();
  // The values an input event carries, taken again and shown where the program wrote over them.
  void retakeInput(const EventRecord& record);
  // A drop list's chosen item and its value follow each other: after a write of Selected the
  // value is that item's text, after a write of Text (or new items) the item that text names.
  void matchDropChoice(ControlModel& state, Prop written);
  // Accept-all's next event for the queue: Accepted or Rejected for the next value control, or
  // Completed after the last.
  void queueNextAccept();

  WindowSpec spec_;
  WindowView* view_ = nullptr;
  int thread_ = 0;
  bool open_ = false;
  bool consumed_ = false;
  bool sizedByUser_ = false;  // unwritten Width/Height then read the client area's real size
  bool acceptAll_ = false;    // accepting every control in turn
  int acceptedLast_ = 0;      // during accept-all: the control last given Accepted, 0 none yet
  int lastNumber_ = 0;        // the highest control number given so far
  std::deque<EventRecord> queue_;
  EventRecord current_;
  std::map<int, ControlModel> controls_;
  // The control looked up last: a program writes and reads one control many times in a row.
  mutable const ControlModel* recent_ = nullptr;
  std::map<Prop, Value> windowValues_;
  std::map<int, Value> statusTexts_;
  std::set<int> windowAlerts_;
  std::map<long, int> zOrder_;  // stacking place -> control number, bottom first
  long lastStacked_ = 0;
  // The next stacking place of a control of that kind, in its layer.
  long nextStackingPlace(ControlKind kind) {
    return ++lastStacked_ + (kind == ControlKind::Region ? regionLayer : 0);
  }
  std::map<int, std::set<int>> members_;  // group number -> the controls made inside it
  std::map<const MenuSpec*, int> menuNumbers_;
  int mouseX_ = 0;
  int mouseY_ = 0;
  std::shared_ptr<DragSession> activeDrag_;
};

}  // namespace ui
