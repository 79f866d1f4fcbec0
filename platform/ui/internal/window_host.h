// The Qt view of a window: the widgets that show a WindowModel, its units and fonts in pixels,
// and the input that becomes its events. Internal header of platform/ui; Window opens and closes
// it, the widgets (window_widgets, input_filter) feed it input.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "internal/window_model.h"
#include "platform/ui/window.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;
class QAbstractButton;
class QTimer;
class QAction;
class QMdiArea;
class QScrollArea;
class QMenu;
class QLabel;
class QPlainTextEdit;
class QCheckBox;
class QPalette;

namespace ui {

// Logical pixels per inch: thousandths and millimetres convert at this density, and font points too.
constexpr double screenDpi = 96.0;

// The Qt font of a font name, size in points and style (weight + 1000h italic + 2000h underline).
QFont fontFrom(const std::string& name, int size, int style);
QFont fontFrom(const FontSpec& font);

namespace widgets {
class WindowWidget;
class InputFilter;
class ItemView;
}  // namespace widgets

// What shows one control: its widget, or for menus its action and menu.
struct ControlView {
  QWidget* widget = nullptr;
  QAction* action = nullptr;  // menu items and menus
  QMenu* menu = nullptr;      // menus
  int menuOwner = 0;          // menus and menu items: the menu they are in; 0 the menu bar
  // The font the widget was last given, so that a write leaving it as it was skips the costly
  // font change.
  std::optional<FontSpec> shownFont;
  // A control made during a batch (WindowHost::beginBatch) and not yet shown: its place among the
  // controls the batch made.
  std::optional<std::size_t> heldAt;
  // A control the window's item view draws (WindowSpec::itemView) instead of a widget of its own:
  // its number, whether it shows (not hidden), and its rectangle on the view in pixels.
  bool item = false;
  int number = 0;
  bool shown = false;
  QRect place;
  // An item moved, shown or hidden since the view last painted it: where the view shows it still
  // (empty when it showed nothing).
  bool moving = false;
  QRect drawnAt;
};

class Window;

class WindowHost : public WindowView {
 public:
  Window* owner = nullptr;  // the window procedure's handle

  explicit WindowHost(WindowModel& model);
  ~WindowHost() override;

  WindowModel& model() const { return model_; }

  void open();
  void close();  // at once, no event

  // Controls made between beginBatch and the matching endBatch get their widgets when the last
  // batch ends, in the order they were made, each shown in one pass with everything written to it
  // meanwhile; one that something needs sooner (to measure itself, to take the focus) is shown at
  // once with those made before it (control_batch.cpp).
  void beginBatch();
  void endBatch();

  // SELECT: focus to a control, an entry with the caret before the character at position (from
  // 1; 0 leaves the caret to the entry); DISPLAY: repaint. A child of the frame behind another one
  // (a window it has just started) keeps its keyboard where it was and stays behind: the focus
  // moving into it would make it the frame's active child, in front.
  void select(int control, int position = 0);
  void display();

  // Unit conversions of this window (its unit and font), used when painting and for input.
  double pixelsX(double units) const;
  double pixelsY(double units) const;
  double pixelsX(double units, Unit unit) const;  // in a unit other than the window's own now
  double pixelsY(double units, Unit unit) const;
  int unitsX(double pixels) const;
  int unitsY(double pixels) const;
  // The font a control paints with: its own properties over the window's font.
  QFont controlFont(int number) const;
  // The Qt font of a name, size and style, made once for the window.
  const QFont& fontOf(const FontSpec& font) const;
  // The control's rectangle in pixels, from its logical position and size.
  QRect pixelRect(int number) const;
  // Natural size in pixels of a control with no width or height.
  QSize naturalPixels(int number) const;
  // A list cell's place in the window's unit (Window::cellPlace).
  std::optional<Window::Place> cellPlace(int list, int row, int column);

  widgets::WindowWidget* widget() const { return widget_; }
  QWidget* client() const { return client_; }
  // The client area when it draws the controls as items of one view; nullptr otherwise.
  widgets::ItemView* itemView() const { return itemView_; }
  // The controls the item view draws, by their stacking places, bottom first (control_items.cpp).
  const std::map<long, ControlView*>& items() const { return items_; }
  // Whether an item takes the mouse itself: the controls the runtime paints do, whether disabled or
  // not (they have no enabled state of their own); check boxes and text controls, items only while
  // disabled, leave it to the window.
  bool takesInput(int item) const;
  // What a test's or a drop's input at a control meets: its widget, or for an item the item view,
  // with the item's top left corner there.
  QWidget* inputWidget(int number, QPoint* origin = nullptr) const;
  // What shows the client area: the client area itself, or the viewport of a scrolled canvas.
  QWidget* clientView() const;
  // The part of the client area in the window now (its own pixels): all of it, or what the scroll
  // area of a scrolled canvas shows of it.
  QRect clientInView() const;
  // What shows a control; nullptr when nothing does.
  ControlView* state(int number);
  const ControlView* state(int number) const;
  QWidget* controlWidget(int number) const;
  int controlAt(QWidget* widget) const;  // the control a widget shows, 0 for the client area
  void setBlocked(bool blocked);         // thread-modal disabling
  // The dialogs and boxes that block the window, newest last; the newest still shown, or nullptr.
  void noteBlockingBox(QWidget* box);
  QWidget* blockingBox() const;
  // Whether the window has the keyboard now; making it the active window (in its frame too).
  bool isActive() const;
  // A child of the frame while another child is the frame's current one.
  bool isBehindInFrame() const;
  void activate();
  // A text control's editor, made in place of its painted stand-in when first needed.
  QWidget* textEditor(int number);
  // The window's hidden editor that paints text controls still without one.
  QPlainTextEdit* textRenderer() const;
  // A text control without its editor as the editor would show it: at size, in the text colours of
  // colours (its current group), enabled or not, at the device pixel ratio. Kept for the text
  // controls that look the same (text_control.cpp).
  QImage textPicture(int number, QSize size, const QPalette& colours, bool enabled, qreal ratio) const;
  // The window's hidden check box that measures check boxes, whether they have their widget yet
  // or not.
  QCheckBox* checkMeasurer() const;
  // Tags a control's widget (and its parts) with its number and filters its input.
  void adopt(QWidget* widget, int number);
  // The button Enter presses when it began at control (0 the client area) and no control took
  // it: that control when it is a button the user can press, else the window's default button
  // (the first shown and enabled one); nullptr when there is none.
  QAbstractButton* buttonForEnter(int control) const;
  // Pictures given to image controls in memory (Window::setImage): kept until the control's Text
  // is written, the control goes or the window closes. imageGiven is nullptr when it has none.
  void setImage(int control, const QImage& image);
  const QImage* imageGiven(int control) const;
  // The user's input on a control, queued as its event (at the last mouse position).
  void queueInput(int event, int control, int keyCode = 0, char keyChar = 0);
  // The same for input the model has taken (WindowModel::takeInput): the event carries the values
  // of props as taken, which the procedure finds again when it takes the event.
  void queueTakenInput(int event, int control, std::initializer_list<Prop> props, int keyCode = 0);
  // Shows again what a change of prop on a control affects, as when the program writes it (for a
  // choice the user made, which the model took as input).
  void showChanged(int control, Prop prop);
  // Shows again what a write of prop changed on every control lying in group, however deep (a
  // hidden or disabled group, a sheet showing another tab, an option choosing another radio).
  void applyToMembers(int group, Prop prop);

  // WindowView.
  std::optional<long> shownValue(Prop prop) const override;
  std::pair<long, long> naturalSize(const ControlModel& control) override;
  long itemCount(const ControlModel& control) override;
  void controlMade(ControlModel& control) override;
  void controlDestroyed(ControlModel& control) override;
  void controlChanged(ControlModel& control, Prop prop) override;
  void windowChanged(Prop prop, int index) override;
  void actOnPosted(const EventRecord& record) override;
  bool mayClose() override;  // frame_closing.cpp
  void closed() override;
  void keptOpen() override;

 private:
  void buildWidget();
  // The client area: an item view when the window's controls are its items, else a plain widget.
  QWidget* newClient();
  // An MDI child: its sub-window in the frame's area, at the window's size and declared place.
  void openInFrame(QMdiArea& area);
  // An MDI child's sub-window moved back inside the frame's client area where it strays out.
  void keepInsideFrame();
  // A window of its own moved back onto the screen where it strays out (scrolled_canvas.cpp).
  void keepOnScreen();
  // A scrolled canvas's window sized to show it whole, within its room (scrolled_canvas.cpp).
  void fitScrolledWindow();
  QSize roomForWindow() const;
  // Where the window's place (Xpos, Ypos) counts from on the screen: the client area a floating
  // window floats over, else the screen's (or the frame's) own corner.
  QPoint placeOrigin() const;
  void buildMenus();
  void runStandardAction(StandardAction action);
  // A menu item the user can choose now: it and every menu it is in are enabled, and no dialog
  // blocks the window.
  bool isChoosable(int item) const;
  // Makes what shows a control: its widget, or in an item view, when the view draws it, its item.
  void makeView(ControlModel& state);
  void createWidget(ControlModel& state);
  // --- items (control_items.cpp) ---
  // Whether the item view draws the control as an item: one the runtime paints itself, or a check
  // box or text control while disabled (enabled, its widget takes the keyboard and the mouse).
  bool drawsAsItem(const ControlModel& state) const;
  void makeItem(ControlModel& state);
  // An item's place and whether it shows, from the model, its area painted again where they change.
  void showItem(const ControlModel& state, ControlView& view, bool placed);
  void removeItem(const ControlModel& state, ControlView& view);
  // A control whose kind is drawn as an item only in some states (see drawsAsItem) given the other
  // way of showing it, when a write of prop changed which one it needs. True when it changed.
  bool reshape(const ControlModel& state, Prop prop);
  // A control's widget gone from the window: deleted once the event loop has delivered what was
  // posted to it.
  void retireWidget(QWidget* widget);
  // A control made at run time, its widget made, gets its prompts and everything it shows.
  void showMade(ControlModel& state);
  // The controls a batch holds back are shown now, in the order they were made.
  void showHeld();
  // Shows the held controls when control is one of them.
  void showWhenHeld(int control);
  // For its length, widgets shown in parents are shown as their parents show their children
  // (control_batch.cpp).
  class ShowingTogether {
   public:
    explicit ShowingTogether(std::initializer_list<QWidget*> parents);
    ~ShowingTogether();
    ShowingTogether(const ShowingTogether&) = delete;
    ShowingTogether& operator=(const ShowingTogether&) = delete;

   private:
    std::vector<QWidget*> parents_;
  };
  // The mouse entered the control of made under it, told as Qt tells a widget shown under it.
  void enterUnderMouse(const std::vector<int>& made);
  // Gives each prompt the control its access key moves to (its buddy): the first control after it,
  // in the order of their numbers, that can take the focus; prompts with none after them have no
  // key (prompt_links.cpp).
  void linkPrompts();
  // Only the prompts that a control made, or about to be destroyed, takes or leaves as their buddy
  // (a window's many controls made one by one each cost the same), their texts shown again: a
  // prompt's text shows whether it has a buddy.
  void relinkPrompts(int number, bool destroyed);
  void applyAll(const ControlModel& state);
  // Shows on the widget only what a write of prop changed.
  void applyProperty(const ControlModel& state, Prop prop);
  void applyWindowProperty(Prop prop, int index);
  // A control's widget painted again, when any of it is in view.
  void repaintInView(QWidget* widget) const;

  WindowModel& model_;
  int blockDepth_ = 0;
  int leastWidth_ = 60;  // pixels: the window is never made narrower than its toolbar, every tool in view
  std::map<int, ControlView> views_;
  std::map<long, QWidget*> regionWidgets_;  // the regions' widgets, bottom first
  int batchDepth_ = 0;
  std::vector<int> held_;             // the controls made during the batch, in the order they were made
  std::vector<WindowHost*> blocked_;  // a dialog's blocking of its thread's other windows
  WindowHost* openedFrom_ = nullptr;  // a dialog: the window that had the keyboard when it opened
  std::unique_ptr<widgets::InputFilter> filter_;
  widgets::WindowWidget* widget_ = nullptr;
  QWidget* client_ = nullptr;
  widgets::ItemView* itemView_ = nullptr;  // client_ when it is an item view
  std::map<long, ControlView*> items_;     // the item view's items by stacking place, bottom first
  QWidget* toolbar_ = nullptr;
  QMdiArea* mdiArea_ = nullptr;
  QScrollArea* scroll_ = nullptr;  // a scrolled canvas's area, its client_ the canvas
  QPointer<QWidget> floatsOver_;   // a floating window: the client area its place counts from
  // A frame or a child in it: the control that had the keyboard when a dialog of its thread blocked it.
  QPointer<QWidget> keyboardBeforeBlock_;
  std::vector<QPointer<QWidget>> blockingBoxes_;
  QTimer* timer_ = nullptr;
  mutable std::unique_ptr<QPlainTextEdit> textRenderer_;  // a hidden window of its own
  // Pictures of text controls by what they show: text, font, size, colours, enabled; a few dozen
  // at most.
  using TextLook = std::tuple<QString, FontSpec, int, int, QRgb, QRgb, QRgb, bool, int>;
  mutable std::map<TextLook, QImage> textPictures_;
  mutable QCheckBox* checkMeasurer_ = nullptr;
  // Measuring with a font made afresh looks it up in the font database each time: one font and
  // its metrics kept per name, size and style.
  struct FontMeasure {
    QFont font;
    QFontMetrics metrics;
  };
  mutable std::map<FontSpec, FontMeasure> fontMeasures_;
  const FontMeasure& fontMeasure(const FontSpec& font) const;
  // The natural size each control measured last, with what it measured: the text and font, or
  // for an image its file name and the file's time and length.
  struct Measured {
    std::string text;
    FontSpec font;
    long long stamp = 0;
    long long length = 0;
    QSize size;
  };
  mutable std::map<int, Measured> measured_;
  std::map<int, QImage> images_;  // Window::setImage's pictures by control number
  std::vector<QLabel*> statusZones_;
  Value statusBeforeMenu_;    // the status bar's first zone when a menu opened
  std::set<int> prompts_;     // the prompts shown, by number
  std::set<int> focusables_;  // the other controls shown whose widgets can take the focus, by number
};

}  // namespace ui
