// The runtime's side of a window: its controls' logical properties, its event queue, and the Qt
// widgets that show them. Internal header of platform/ui; Window forwards to it, the Qt
// widgets (window_widgets) feed it input.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/property.h"
#include "platform/ui/window_spec.h"

#include <QFont>
#include <QFontMetrics>
#include <QPointF>
#include <QSize>

class QWidget;
class QTimer;
class QAction;
class QMdiArea;
class QMenu;
class QLabel;
class QPlainTextEdit;
class QRect;

namespace ui {

// Logical pixels per inch: thousandths and millimetres convert at this density, and font points too.
constexpr double screenDpi = 96.0;

// The Qt font of a font name, size in points and style (weight + 1000h italic + 2000h underline).
QFont fontFrom(const std::string& name, int size, int style);

namespace widgets {
class WindowWidget;
class InputFilter;
}  // namespace widgets

// A drag in progress or just dropped: what the source offers and the datum it set.
struct DragSession {
  class WindowHost* source = nullptr;
  int sourceControl = 0;
  std::vector<std::string> ids;  // the source's drag identifiers
  std::string datum;             // set by setDropId during Dragging
};

struct EventRecord {
  int event = 0;
  int field = 0;
  int keyCode = 0;
  int mouseX = 0;  // window units
  int mouseY = 0;
  long sequence = 0;
  bool posted = false;                // posted by a program (the runtime acts on delivery)
  std::string dropId;                 // Drop: the identifier that matched
  std::shared_ptr<DragSession> drag;  // Drop and Dragging: the session
  std::function<void()> ownAction;    // PreAlert consumed: the key's own action
};

struct ControlState {
  int number = 0;
  std::string use;
  ControlKind kind = ControlKind::String;
  int parent = 0;    // a group it sits in (0: the window)
  long stacked = 0;  // its place in the stacking order (higher is on top)
  bool inToolbar = false;
  std::map<Prop, Value> values;  // what the program wrote, read back as is
  std::set<int> alerts;
  QWidget* widget = nullptr;
  QAction* action = nullptr;  // menu items
  QMenu* menu = nullptr;      // menus
  // The font the widget was last given, so that a write leaving it as it was skips the costly
  // font change.
  std::optional<std::tuple<std::string, int, int>> shownFont;
  // The natural size it measured last, with what it measured: the text and font, or for an
  // image its file name and the file's time and length.
  struct Measured {
    std::string text;
    std::tuple<std::string, int, int> font;
    long long stamp = 0;
    long long length = 0;
    QSize size;
  };
  mutable std::optional<Measured> measured;
};

class Window;

class WindowHost {
 public:
  Window* owner = nullptr;  // the window procedure's handle

  explicit WindowHost(const WindowSpec& spec);
  ~WindowHost();

  void open();
  void close();  // at once, no event
  bool isOpen() const { return open_; }
  int thread() const { return thread_; }
  const WindowSpec& spec() const { return spec_; }

  bool accept();
  void consume() { consumed_ = true; }
  const EventRecord& current() const { return current_; }
  std::string dropId() const;

  // Queues an event. A program's post makes the runtime act when it is delivered.
  void post(int event, int control);
  void enqueue(EventRecord record);
  bool hasPendingEvents() const { return !queue_.empty(); }

  int control(std::string_view use) const;
  bool hasControl(int number) const { return controls_.count(number) != 0; }
  ControlState* state(int number);
  const ControlState* state(int number) const;

  Value property(int control, Prop prop, int index) const;
  // What property() answers for a control, from its state.
  Value controlProperty(const ControlState& state, Prop prop) const;
  void setProperty(int control, Prop prop, const Value& value, int index);
  // The user moved or sized the window: reading these answers the real place or size again.
  void forgetWritten(Prop first, Prop second);

  void create(int number, ControlKind kind, int parent);
  void destroy(int number);
  void alert(int control, int keyCode, bool on);
  bool isAlerted(int control, int keyCode) const;
  void select(int control);
  void display();
  void setDropId(std::string_view datum);

  // Unit conversions of this window (its unit and font), used when painting and for input.
  double pixelsX(double units) const;
  double pixelsY(double units) const;
  int unitsX(double pixels) const;
  int unitsY(double pixels) const;
  Unit unit() const;
  // The font a control paints with: its own properties over the window's font.
  QFont controlFont(int number) const;
  // The same as name, size in points and style.
  std::tuple<std::string, int, int> controlFontSpec(int number) const;
  // The colour a control's text shows in: its own FontColor, else the window's; -1 the default.
  long textColor(int number) const;
  // The control's rectangle in pixels, from its logical position and size.
  QRect pixelRect(int number) const;
  // Natural size in pixels of a control with no width or height.
  QSize naturalPixels(int number) const;

  // Qt side.
  widgets::WindowWidget* widget() const { return widget_; }
  QWidget* client() const { return client_; }
  QWidget* controlWidget(int number) const;
  int controlAt(QWidget* widget) const;  // the control a widget shows, 0 for the client area
  void setBlocked(bool blocked);         // thread-modal disabling
  // A text control's editor, made in place of its painted stand-in when first needed.
  QWidget* textEditor(int number);
  // The window's hidden editor that paints text controls still without one.
  QPlainTextEdit* textRenderer() const;
  std::shared_ptr<DragSession>& activeDrag() { return activeDrag_; }
  void noteMouse(int x, int y) { mouseX_ = x, mouseY_ = y; }
  EventRecord inputEvent(int event, int field, int keyCode = 0) const;
  // The control (0: the window) that accepts one of ids at a global point, with the id that
  // matched; an empty id when nothing there accepts the drag.
  std::pair<int, std::string> dropTargetAt(QPointF global, const std::vector<std::string>& ids) const;

 private:
  void finishCurrent();
  void actOnPosted(const EventRecord& record);
  void buildWidget();
  void buildMenus();
  void runStandardAction(StandardAction action);
  void addControl(const ControlSpec& spec, bool inToolbar);
  void createWidget(ControlState& state);
  void adopt(QWidget* widget, int number);  // tags a control's widget and filters its input
  void applyAll(ControlState& state);
  // Shows on the widget only what a write of prop changed.
  void applyProperty(ControlState& state, Prop prop);
  void applyWindowProperty(Prop prop, int index);
  void closeNow();

  WindowSpec spec_;
  int thread_ = 0;
  bool open_ = false;
  bool consumed_ = false;
  bool sizedByUser_ = false;  // unwritten Width/Height then read the client area's real size
  int blockDepth_ = 0;
  int lastNumber_ = 0;  // the highest control number given so far
  std::deque<EventRecord> queue_;
  EventRecord current_;
  std::map<int, ControlState> controls_;
  std::map<Prop, Value> windowValues_;
  std::map<int, Value> statusTexts_;
  std::set<int> windowAlerts_;
  std::map<long, int> zOrder_;  // stacking place -> control number, bottom first
  long lastStacked_ = 0;
  std::map<int, std::set<int>> members_;  // group number -> the controls made inside it
  std::vector<WindowHost*> blocked_;      // a dialog's blocking of its thread's other windows
  std::unique_ptr<widgets::InputFilter> filter_;
  int mouseX_ = 0;
  int mouseY_ = 0;
  std::shared_ptr<DragSession> activeDrag_;
  widgets::WindowWidget* widget_ = nullptr;
  QWidget* client_ = nullptr;
  QWidget* toolbar_ = nullptr;
  QMdiArea* mdiArea_ = nullptr;
  QTimer* timer_ = nullptr;
  mutable QPlainTextEdit* textRenderer_ = nullptr;
  // Measuring with a font made afresh looks it up in the font database each time: one font and
  // its metrics kept per name, size and style.
  struct FontMeasure {
    QFont font;
    QFontMetrics metrics;
  };
  mutable std::map<std::tuple<std::string, int, int>, FontMeasure> fontMeasures_;
  std::vector<QLabel*> statusZones_;
  friend class widgets::WindowWidget;
};

}  // namespace ui
