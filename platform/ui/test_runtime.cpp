// Test mode of the window runtime: an offscreen application, scripted dialog answers, input
// sent through Qt as a user would give it, and screenshots. Layer: platform/ui, test-only library.
#include "platform/ui/test_runtime.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "internal/canvas_control.h"
#include "internal/item_view.h"
#include "internal/list_control.h"
#include "internal/qt_values.h"
#include "internal/runtime.h"
#include "internal/scheduler.h"
#include "internal/test_hooks.h"
#include "internal/text_control.h"
#include "internal/window_host.h"
#include "internal/window_widgets.h"
#include "platform/ui/window.h"

// QtGui's entry for a key from the keyboard, exported for tests: ShortcutOverride to o, then the
// shortcut map; true when a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace ui::test {

namespace {

using detail::Runtime;
using detail::Scheduler;

// Waits on the calling thread for the test's next answer from queue.
template <class Queue>
typename Queue::value_type nextAnswer(Queue& queue, int& pending, std::string_view what) {
  Scheduler& scheduler = Scheduler::instance();
  if (queue.empty() && scheduler.isOnMainStack())
    throw std::logic_error("test: " + std::string(what) + " on the main stack needs a scripted answer first");
  long asked = scheduler.nextSequence();
  ++pending;
  // Like a shown box, the waiting call keeps the thread's own windows from taking input.
  struct Done {
    int& pending;
    std::vector<WindowHost*> blocked;
    ~Done() {
      --pending;
      Runtime::instance().unblock(blocked);
    }
  } done{pending, Runtime::instance().blockThread(scheduler.currentThread())};
  scheduler.waitUntil(std::function<long()>([&queue, asked] { return queue.empty() ? -1L : asked; }));
  auto answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

// What a test has scripted and what the program asked; answers the runtime's modal calls.
class Script : public detail::TestHooks {
 public:
  bool realDialogs = false;  // show message boxes, menus and dialogs as Qt windows instead
  std::deque<int> messageAnswers;
  std::deque<int> popupAnswers;
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<std::optional<FontChoice>> fontAnswers;
  std::deque<std::optional<long>> colorAnswers;
  std::deque<std::optional<PrintChoice>> printAnswers;
  std::vector<AskedMessage> messages;
  std::vector<AskedPopup> popups;
  std::vector<AskedDialog> dialogs;
  int pendingMessages = 0;
  int pendingPopups = 0;
  int pendingDialogs = 0;

  bool answersDialogs() const override { return !realDialogs; }

  int message(std::string_view text, std::string_view caption, std::string_view icon, int buttons,
              int defaultButton) override {
    messages.push_back({Scheduler::instance().currentThread(), std::string(text), std::string(caption),
                        std::string(icon), buttons, defaultButton, 0});
    std::size_t index = messages.size() - 1;
    int answer = nextAnswer(messageAnswers, pendingMessages, "message \"" + std::string(text) + "\"");
    if (!(answer & buttons) || (answer & (answer - 1)))
      throw std::logic_error("test: answer " + std::to_string(answer) + " is not a button of message \"" +
                             std::string(text) + "\"");
    messages[index].answer = answer;
    return answer;
  }

  int popup(std::string_view items, const std::vector<PopupEntry>& entries) override {
    popups.push_back({Scheduler::instance().currentThread(), std::string(items), 0});
    std::size_t index = popups.size() - 1;
    int answer = nextAnswer(popupAnswers, pendingPopups, "pop-up menu \"" + std::string(items) + "\"");
    if (answer != 0) {
      auto chosen = std::find_if(entries.begin(), entries.end(),
                                 [&](const PopupEntry& e) { return e.number == answer; });
      if (chosen == entries.end() || chosen->disabled)
        throw std::logic_error("test: item " + std::to_string(answer) + " cannot be chosen in \"" +
                               std::string(items) + "\"");
    }
    popups[index].answer = answer;
    return answer;
  }

  std::optional<std::string> file(std::string_view caption, std::string_view filter) override {
    return dialog(fileAnswers, "file", caption, filter);
  }
  std::optional<FontChoice> font(std::string_view caption) override {
    return dialog(fontAnswers, "font", caption, {});
  }
  std::optional<long> color(std::string_view caption) override {
    return dialog(colorAnswers, "colour", caption, {});
  }
  std::optional<PrintChoice> print(std::string_view caption, int pageCount) override {
    return dialog(printAnswers, "print", caption, std::to_string(pageCount));
  }

  void halting(std::string_view text) override {
    messages.push_back({Scheduler::instance().currentThread(), std::string(text), "Halt",
                        std::string(Icon::Stop), Button::Ok, 0, Button::Ok});
  }

 private:
  template <class Queue>
  typename Queue::value_type dialog(Queue& queue, std::string kind, std::string_view caption,
                                    std::string_view detail) {
    dialogs.push_back(
        {Scheduler::instance().currentThread(), kind, std::string(caption), std::string(detail)});
    return nextAnswer(queue, pendingDialogs, kind + " dialog");
  }
};

// The running TestRuntime's script; one at a time.
std::optional<Script> running;

Script& script() {
  return *running;
}

WindowHost* hostOf(int thread) {
  Runtime& runtime = Runtime::instance();
  WindowHost* host = thread ? runtime.topWindow(thread) : runtime.newestWindow();
  if (!host) throw std::logic_error("test: thread " + std::to_string(thread) + " has no open window");
  return host;
}

// What input at a control meets: its widget, or for an item the item view, with the control's top
// left corner there; aimed, the view takes input at the point for the item's even where another
// item lies over it, as input sent to a widget is that widget's.
struct InputAt {
  QWidget* widget = nullptr;
  QPoint corner;
  int item = 0;  // the item aimed at; 0 when the control is a widget (or the client area)
};

InputAt inputAt(WindowHost* host, int control) {
  InputAt at;
  at.widget = control ? host->inputWidget(control, &at.corner) : host->client();
  if (!at.widget) throw std::logic_error("test: no control " + std::to_string(control));
  if (control && at.widget == host->itemView()) at.item = control;
  return at;
}

QWidget* widgetOf(WindowHost* host, int control) {
  return inputAt(host, control).widget;
}

// The item of an item view that input from the test is given at, for its length.
class Aimed {
 public:
  Aimed(WindowHost* host, int item) : view_(item ? host->itemView() : nullptr) {
    if (view_) view_->aimAt(item);
  }
  ~Aimed() {
    if (view_) view_->aimAt(0);
  }
  Aimed(const Aimed&) = delete;
  Aimed& operator=(const Aimed&) = delete;

 private:
  widgets::ItemView* view_;
};

// The part of a control that takes its keys (a list's rows, not its frame).
QWidget* keyTarget(QWidget* widget) {
  return widget->focusProxy() ? widget->focusProxy() : widget;
}

template <class T>
T* controlOf(WindowHost* host, int control, const char* kind) {
  auto* widget = dynamic_cast<T*>(widgetOf(host, control));
  if (!widget) throw std::logic_error("test: control " + std::to_string(control) + " is no " + kind);
  return widget;
}

Qt::KeyboardModifiers modifiersOf(int code) {
  Qt::KeyboardModifiers modifiers;
  if (code & Key::Shift) modifiers |= Qt::ShiftModifier;
  if (code & Key::Ctrl) modifiers |= Qt::ControlModifier;
  if (code & Key::Alt) modifiers |= Qt::AltModifier;
  return modifiers;
}

int qtKeyOf(int code) {
  int key = code & 0xFF;
  switch (key) {
    case Key::Tab:
      return (code & Key::Shift) ? Qt::Key_Backtab : Qt::Key_Tab;
    case Key::Backspace:
      return Qt::Key_Backspace;
    case Key::Enter:
      return Qt::Key_Return;
    case Key::Esc:
      return Qt::Key_Escape;
    case Key::Space:
      return Qt::Key_Space;
    case Key::PageUp:
      return Qt::Key_PageUp;
    case Key::PageDown:
      return Qt::Key_PageDown;
    case Key::End:
      return Qt::Key_End;
    case Key::Home:
      return Qt::Key_Home;
    case Key::Left:
      return Qt::Key_Left;
    case Key::Up:
      return Qt::Key_Up;
    case Key::Right:
      return Qt::Key_Right;
    case Key::Down:
      return Qt::Key_Down;
    case Key::Insert:
      return Qt::Key_Insert;
    case Key::Delete:
      return Qt::Key_Delete;
    case Key::Quote:
      return Qt::Key_Apostrophe;
    default:
      break;
  }
  if (key >= Key::F1 && key < Key::F1 + 12) return Qt::Key_F1 + (key - Key::F1);
  return key;  // letters and digits
}

// A point of a control in its window's unit, in pixels of what its input meets.
QPointF localPixels(WindowHost* host, const InputAt& at, int x, int y) {
  return QPointF(at.corner) + QPointF(host->pixelsX(x), host->pixelsY(y));
}

// A press moves the focus as a real mouse's does (Qt does it only for the window system's own
// events): to the first widget from the one under the mouse outwards that takes the focus by a
// click, unless one on the way has it already. The control that loses it finishes its editing first.
void focusAsAMousePress(QWidget* widget) {
  for (QWidget* at = widget; at; at = at->parentWidget()) {
    if (at->isEnabled() && (at->focusPolicy() & Qt::ClickFocus)) {
      at->setFocus(Qt::MouseFocusReason);
      return;
    }
    QWidget* focused = at->focusProxy() ? at->focusProxy() : at;
    if (at->isWindow() || focused->hasFocus()) return;
  }
}

void sendMouse(QWidget* widget, QEvent::Type type, QPointF local, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF global) {
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) focusAsAMousePress(widget);
  QMouseEvent event(type, local, global, button, buttons, modifiers);
  QCoreApplication::sendEvent(widget, &event);
}

// A click (or a double click) of the button keyCode names, as a mouse gives it.
void sendClick(QWidget* widget, QPointF local, QPointF global, int keyCode) {
  const int plain = keyCode & 0xFF;
  const Qt::MouseButton button =
      (plain == Key::RightButton || plain == Key::RightDoubleClick) ? Qt::RightButton : Qt::LeftButton;
  const Qt::KeyboardModifiers modifiers = modifiersOf(keyCode);
  sendMouse(widget, QEvent::MouseButtonPress, local, button, button, modifiers, global);
  sendMouse(widget, QEvent::MouseButtonRelease, local, button, Qt::NoButton, modifiers, global);
  if (plain == Key::LeftDoubleClick || plain == Key::RightDoubleClick) {
    sendMouse(widget, QEvent::MouseButtonDblClick, local, button, button, modifiers, global);
    sendMouse(widget, QEvent::MouseButtonRelease, local, button, Qt::NoButton, modifiers, global);
  }
}

// The widget a test's mouse button went down on, which receives the moves until it goes up.
QPointer<QWidget> pressedWidget;
Qt::MouseButton pressedButton = Qt::LeftButton;

// The offscreen platform cannot raise windows (and more) and says so each time; that says
// nothing to a test.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("This plugin does not support")) return;
  if (previousHandler) previousHandler(type, context, text);
}

}  // namespace

TestRuntime::TestRuntime() {
  if (!qApp) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tolmerin-test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives for the test process
  }
  // Once per process: a second install (an application made again after another one ended)
  // would make the handler its own previous one and loop on the next warning.
  static const bool quiet = [] {
    previousHandler = qInstallMessageHandler(quietHandler);
    return true;
  }();
  (void)quiet;
  if (running) throw std::logic_error("test: one TestRuntime at a time");
  Scheduler::instance().endAllThreads();  // none should run; this numbers the first thread 2
  running.emplace();
  Runtime::instance().setTestHooks(&*running);
  Runtime::instance().prepareApplication();
}

TestRuntime::~TestRuntime() {
  pressedWidget = nullptr;
  Scheduler::instance().endAllThreads();
  setCursor(Cursor::Normal);
  Runtime::instance().setTestHooks(nullptr);
  running.reset();
}

int TestRuntime::start(std::function<void()> procedure) {
  int thread = ui::start(std::move(procedure));
  runUntilIdle();
  return thread;
}

void TestRuntime::runUntilIdle() {
  Scheduler::instance().runUntilIdle();
}

void TestRuntime::post(int event, int control, int thread) {
  hostOf(thread)->model().post(event, control);
  runUntilIdle();
}

void TestRuntime::post(int event, std::string_view use, int thread) {
  WindowHost* host = hostOf(thread);
  int control = host->model().control(use);
  if (!control) throw std::logic_error("test: the window has no control " + std::string(use));
  host->model().post(event, control);
  runUntilIdle();
}

void TestRuntime::withThreadValues(int thread, const std::function<void()>& code) {
  ThreadContext* context = Scheduler::instance().context(thread);
  if (!context) throw std::logic_error("test: thread " + std::to_string(thread) + " has ended");
  if (!Scheduler::instance().isOnMainStack())
    throw std::logic_error("test: withThreadValues is for the main stack");
  setCurrentContext(context);
  struct Restore {
    ~Restore() { setCurrentContext(nullptr); }
  } restore;
  code();
}

Window* TestRuntime::window(int thread) const {
  Runtime& runtime = Runtime::instance();
  WindowHost* host = thread ? runtime.topWindow(thread) : runtime.newestWindow();
  return host ? host->owner : nullptr;
}

void TestRuntime::answerMessage(int button) {
  script().messageAnswers.push_back(button);
  runUntilIdle();
}

void TestRuntime::answerPopup(int item) {
  script().popupAnswers.push_back(item);
  runUntilIdle();
}

void TestRuntime::answerFile(std::optional<std::string> path) {
  script().fileAnswers.push_back(std::move(path));
  runUntilIdle();
}

void TestRuntime::answerFont(std::optional<FontChoice> font) {
  script().fontAnswers.push_back(std::move(font));
  runUntilIdle();
}

void TestRuntime::answerColor(std::optional<long> color) {
  script().colorAnswers.push_back(color);
  runUntilIdle();
}

void TestRuntime::answerPrint(std::optional<PrintChoice> choice) {
  script().printAnswers.push_back(std::move(choice));
  runUntilIdle();
}

void TestRuntime::showRealDialogs() {
  script().realDialogs = true;
}

const std::vector<AskedMessage>& TestRuntime::messages() const {
  return script().messages;
}
const std::vector<AskedPopup>& TestRuntime::popups() const {
  return script().popups;
}
const std::vector<AskedDialog>& TestRuntime::dialogs() const {
  return script().dialogs;
}
bool TestRuntime::isMessagePending() const {
  return script().pendingMessages > 0;
}
bool TestRuntime::isPopupPending() const {
  return script().pendingPopups > 0;
}
bool TestRuntime::isDialogPending() const {
  return script().pendingDialogs > 0;
}

void TestRuntime::pressKey(int thread, int control, int keyCode) {
  WindowHost* host = hostOf(thread);
  QWidget* widget = keyTarget(widgetOf(host, control));
  // Letters, digits and the space type themselves, as a keyboard's would.
  int plain = keyCode & 0xFF;
  QString text;
  if (!(keyCode & (Key::Ctrl | Key::Alt)) &&
      ((plain >= 'A' && plain <= 'Z') || (plain >= '0' && plain <= '9') || plain == Key::Space))
    text = (keyCode & Key::Shift) ? QString(QChar(plain)) : QString(QChar(plain)).toLower();
  QKeyEvent press(QEvent::KeyPress, qtKeyOf(keyCode), modifiersOf(keyCode), text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKeyOf(keyCode), modifiersOf(keyCode), text);
  QCoreApplication::sendEvent(widget, &release);
  runUntilIdle();
}

void TestRuntime::pressKeyboardKey(int keyCode) {
  QWidget* widget = QApplication::activePopupWidget();
  if (!widget) widget = QApplication::focusWidget();
  if (!widget) throw std::logic_error("test: no widget has the keyboard");
  const int plain = keyCode & 0xFF;
  QString text;
  if ((plain >= 'A' && plain <= 'Z') || (plain >= '0' && plain <= '9'))
    text = (keyCode & Key::Shift) ? QString(QChar(plain)) : QString(QChar(plain)).toLower();
  const int key = qtKeyOf(keyCode);
  const Qt::KeyboardModifiers modifiers = modifiersOf(keyCode);
  if (!qt_sendShortcutOverrideEvent(widget, 0, key, modifiers, text, false, 1)) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
  }
  runUntilIdle();
}

void TestRuntime::click(int thread, int control, int x, int y, int keyCode) {
  WindowHost* host = hostOf(thread);
  const InputAt at = inputAt(host, control);
  QPointF local = localPixels(host, at, x, y);
  {
    const Aimed aimed(host, at.item);
    sendClick(at.widget, local, at.widget->mapToGlobal(local), keyCode);
  }
  runUntilIdle();
}

void TestRuntime::clickAt(int thread, int x, int y, int keyCode) {
  WindowHost* host = hostOf(thread);
  QWidget* client = host->client();
  const QPointF point(host->pixelsX(x), host->pixelsY(y));
  QWidget* under = client->childAt(point.toPoint());
  QWidget* widget = under ? under : client;
  const QPointF local = widget->mapFrom(client, point);
  sendClick(widget, local, widget->mapToGlobal(local), keyCode);
  runUntilIdle();
}

// Where a point of a control lies for the widget that holds the mouse: whole-pixel offsets
// between widgets, so that fractions of a pixel (a thousandth is a tenth of one) survive.
struct MousePoint {
  QPointF local;   // in the receiving widget
  QPointF global;  // on the screen
};

MousePoint pointFor(QWidget* receiver, WindowHost* host, const InputAt& at, int x, int y) {
  QPointF inWidget = localPixels(host, at, x, y);
  QPoint origin = at.widget->mapToGlobal(QPoint(0, 0));
  return {QPointF(receiver->mapFromGlobal(origin)) + inWidget, QPointF(origin) + inWidget};
}

void TestRuntime::moveMouse(int thread, int control, int x, int y) {
  WindowHost* host = hostOf(thread);
  const InputAt target = inputAt(host, control);
  // While a button is down the widget it went down on receives the moves, as under a real mouse.
  QWidget* receiver = pressedWidget ? pressedWidget.data() : target.widget;
  MousePoint at = pointFor(receiver, host, target, x, y);
  Qt::MouseButtons held = pressedWidget ? Qt::MouseButtons(pressedButton) : Qt::MouseButtons(Qt::NoButton);
  {
    const Aimed aimed(host, pressedWidget ? 0 : target.item);
    sendMouse(receiver, QEvent::MouseMove, at.local, Qt::NoButton, held, Qt::NoModifier, at.global);
  }
  runUntilIdle();
}

void TestRuntime::mouseDown(int thread, int control, int x, int y, int keyCode) {
  WindowHost* host = hostOf(thread);
  const InputAt target = inputAt(host, control);
  MousePoint at = pointFor(target.widget, host, target, x, y);
  int plain = keyCode & 0xFF;
  pressedButton = plain == Key::RightButton ? Qt::RightButton : Qt::LeftButton;
  pressedWidget = target.widget;
  {
    const Aimed aimed(host, target.item);
    sendMouse(target.widget, QEvent::MouseButtonPress, at.local, pressedButton, pressedButton,
              modifiersOf(keyCode), at.global);
  }
  runUntilIdle();
}

void TestRuntime::mouseUp(int thread, int control, int x, int y) {
  WindowHost* host = hostOf(thread);
  const InputAt target = inputAt(host, control);
  QWidget* receiver = pressedWidget ? pressedWidget.data() : target.widget;
  MousePoint at = pointFor(receiver, host, target, x, y);
  Qt::MouseButton button = pressedButton;
  pressedWidget = nullptr;
  sendMouse(receiver, QEvent::MouseButtonRelease, at.local, button, Qt::NoButton, Qt::NoModifier, at.global);
  runUntilIdle();
}

void TestRuntime::drag(int fromThread, int fromControl, int toThread, int toControl, int toX, int toY) {
  // Down on the source, a first step that starts the drag (the source may set its datum), then
  // over the target and up.
  mouseDown(fromThread, fromControl, 1, 1);
  const InputAt from = inputAt(hostOf(fromThread), fromControl);
  QPointF step = QPointF(from.corner) + QPointF(6, 6);
  sendMouse(from.widget, QEvent::MouseMove, step, Qt::NoButton, pressedButton, Qt::NoModifier,
            from.widget->mapToGlobal(step));
  runUntilIdle();
  moveMouse(toThread, toControl, toX, toY);
  mouseUp(toThread, toControl, toX, toY);
}

std::string TestRuntime::shownText(int thread, int control, int zone) const {
  WindowHost* host = hostOf(thread);
  QString text;
  if (control == 0) {
    QList<QLabel*> zones = host->widget()->statusBar()->findChildren<QLabel*>();
    if (zone == 0)
      text = host->widget()->windowTitle();
    else if (zone <= zones.size())
      text = zones[zone - 1]->text();
  } else if (const ControlView* view = host->state(control); view && view->action) {
    text = view->action->text();
  } else if (view && view->item) {
    text = toQt(host->model().property(control, Prop::Text, 0).text());
  } else {
    QWidget* widget = widgetOf(host, control);
    if (auto* label = qobject_cast<QLabel*>(widget))
      text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      text = button->text();
    else if (auto* entry = qobject_cast<QLineEdit*>(widget))
      text = entry->text();
    else if (auto* editor = qobject_cast<QPlainTextEdit*>(widget))
      text = editor->toPlainText();
    else if (auto* painted = dynamic_cast<widgets::CanvasWidget*>(widget))
      text = painted->text();
    else if (auto* standIn = dynamic_cast<widgets::TextStandIn*>(widget))
      text = standIn->text();
  }
  return text.toStdString();
}

std::string TestRuntime::textOverflow(int thread, int control) const {
  WindowHost* host = hostOf(thread);
  QWidget* widget = host->controlWidget(control);
  const ControlModel* state = host->model().state(control);
  const ControlView* view = host->state(control);
  const bool item = view && view->item;
  if ((!widget && !item) || !state) return {};
  // The text as shown: access-key marks are drawn as underlines, "&&" as one "&".
  QString text = toQt(host->model().property(control, Prop::Text, 0).text());
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
  if (text.trimmed().isEmpty()) return {};
  const QFontMetrics metrics(host->controlFont(control));
  const QSize has = item ? view->place.size() : widget->size();
  QSize needs;
  switch (state->kind) {
    case ControlKind::Prompt: {
      auto* label = static_cast<QLabel*>(widget);
      needs = label->wordWrap()
                  ? metrics.boundingRect(QRect(0, 0, has.width(), 1 << 20), Qt::TextWordWrap, text).size()
                  : QSize(metrics.horizontalAdvance(text), metrics.height());
      break;
    }
    case ControlKind::String:
    case ControlKind::SString:
      needs = QSize(metrics.horizontalAdvance(text), metrics.height());
      break;
    case ControlKind::Button: {
      auto* button = static_cast<QPushButton*>(widget);
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      needs = QSize(metrics.horizontalAdvance(text) + icon + 6, metrics.height());
      break;
    }
    case ControlKind::Check:
    case ControlKind::Radio:
      needs =
          QSize(item ? host->naturalPixels(control).width() : widget->sizeHint().width(), metrics.height());
      break;
    case ControlKind::Group:
    case ControlKind::Option:
      needs = QSize(metrics.horizontalAdvance(text) + 16, metrics.height());
      break;
    default:
      return {};
  }
  if (needs.width() <= has.width() && needs.height() <= has.height()) return {};
  return "needs " + std::to_string(needs.width()) + " by " + std::to_string(needs.height()) +
         " pixels, has " + std::to_string(has.width()) + " by " + std::to_string(has.height());
}

std::vector<std::string> TestRuntime::textOverflows(int thread) const {
  std::vector<std::string> overflows;
  for (const auto& [number, state] : hostOf(thread)->model().controls())
    if (std::string overflow = textOverflow(thread, number); !overflow.empty())
      overflows.push_back(state.use + " \"" + hostOf(thread)->model().property(number, Prop::Text, 0).text() +
                          "\": " + overflow);
  return overflows;
}

int TestRuntime::shownFontPixels(int thread, int control) const {
  WindowHost* host = hostOf(thread);
  if (const ControlView* view = host->state(control); view && view->item)
    return host->controlFont(control).pixelSize();
  return widgetOf(host, control)->font().pixelSize();
}

bool TestRuntime::shownEnabled(int thread, int control) const {
  WindowHost* host = hostOf(thread);
  const ControlView* view = host->state(control);
  // An item shows enabled as its widget would: with its window, unless it is one of the kinds that
  // are items only while disabled.
  if (view && view->item) return host->client()->isEnabled() && host->takesInput(control);
  if (!view || !view->action) return widgetOf(host, control)->isEnabled();
  for (; view; view = view->menuOwner ? host->state(view->menuOwner) : nullptr) {
    if (!view->action->isEnabled() || (view->menu && !view->menu->isEnabled())) return false;
    if (!view->menuOwner) break;
  }
  return true;
}

int TestRuntime::shownMenu(int thread) const {
  WindowHost* host = hostOf(thread);
  int shown = 0;  // an inner menu has a higher number than the menu it lies in
  for (const auto& [number, state] : host->model().controls())
    if (const ControlView* view = host->state(number); view && view->menu && view->menu->isVisible())
      shown = number;
  return shown;
}

std::vector<std::vector<std::string>> TestRuntime::shownRows(int thread, int control) const {
  WindowHost* host = hostOf(thread);
  std::vector<std::vector<std::string>> rows;
  if (auto* drop = qobject_cast<QComboBox*>(widgetOf(host, control))) {
    for (int i = 0; i < drop->count(); ++i)
      rows.push_back({drop->itemText(i).toStdString()});
    return rows;
  }
  for (const QStringList& cells : controlOf<widgets::ListWidget>(host, control, "list")->shownRows()) {
    rows.emplace_back();
    for (const QString& cell : cells)
      rows.back().push_back(cell.toStdString());
  }
  return rows;
}

int TestRuntime::shownHighlight(int thread, int control) const {
  WindowHost* host = hostOf(thread);
  if (auto* drop = qobject_cast<QComboBox*>(widgetOf(host, control))) return drop->currentIndex() + 1;
  return controlOf<widgets::ListWidget>(host, control, "list")->shownHighlight();
}

int TestRuntime::focusedControl(int thread) const {
  WindowHost* host = hostOf(thread);
  QWidget* focus = QApplication::focusWidget();
  QWidget* outer = host->widget() ? host->widget()->outer() : nullptr;
  if (!focus || !outer || (focus != outer && !outer->isAncestorOf(focus))) return -1;
  return host->controlAt(focus);
}

std::string TestRuntime::shownSelection(int thread, int control) const {
  return controlOf<QLineEdit>(hostOf(thread), control, "entry")->selectedText().toStdString();
}

void TestRuntime::clickRow(int thread, int control, int row, int keyCode) {
  auto* list = controlOf<widgets::ListWidget>(hostOf(thread), control, "list");
  QWidget* area = list->rowsArea();
  QPointF local;
  if (row == 0) {
    // Just above the bottom edge, where no row lies unless the rows fill the list.
    local = QPointF(area->width() / 2.0, area->height() - 2);
    const int rows = static_cast<int>(list->shownRows().size());
    if (rows > 0 && list->rowRect(rows).bottom() >= area->mapTo(list, local.toPoint()).y())
      throw std::logic_error("test: list " + std::to_string(control) + " has no space below its rows");
  } else {
    const QRect at = list->rowRect(row);
    if (at.isEmpty())
      throw std::logic_error("test: list " + std::to_string(control) + " shows no row " +
                             std::to_string(row));
    local = area->mapFrom(list, at.center());
  }
  sendClick(area, local, area->mapToGlobal(local), keyCode);
  runUntilIdle();
}

void TestRuntime::dragThumb(int thread, int control, int position) {
  QScrollBar* bar = controlOf<widgets::ListWidget>(hostOf(thread), control, "list")->scrollBar();
  if (!bar->isVisible())
    throw std::logic_error("test: list " + std::to_string(control) + " shows no scroll bar");
  bar->setSliderDown(true);
  bar->setSliderPosition(position);
  bar->triggerAction(QAbstractSlider::SliderMove);
  bar->setSliderDown(false);
  runUntilIdle();
}

void TestRuntime::clickScrollBar(int thread, int control, int event) {
  if (control == 0) {
    // The vertical scroll bar of a scrolled client area, its arrow pressed with the mouse: the
    // arrows lie at the bar's ends, each as long as the bar is wide.
    WindowHost* host = hostOf(thread);
    auto* area =
        host->clientView() ? qobject_cast<QAbstractScrollArea*>(host->clientView()->parentWidget()) : nullptr;
    QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
    if (!bar || !bar->isVisible())
      throw std::logic_error("test: the client area shows no vertical scroll bar");
    if (event != Event::ScrollUp && event != Event::ScrollDown)
      throw std::logic_error("test: only the arrows of a client area's scroll bar are clicked");
    const double middle = bar->width() / 2.0;
    const QPointF arrow(middle, event == Event::ScrollUp ? middle : bar->height() - middle);
    sendClick(bar, arrow, bar->mapToGlobal(arrow), Key::LeftButton);
    runUntilIdle();
    return;
  }
  QScrollBar* bar = controlOf<widgets::ListWidget>(hostOf(thread), control, "list")->scrollBar();
  if (!bar->isVisible())
    throw std::logic_error("test: list " + std::to_string(control) + " shows no scroll bar");
  static const std::pair<int, QAbstractSlider::SliderAction> actions[] = {
      {Event::ScrollUp, QAbstractSlider::SliderSingleStepSub},
      {Event::ScrollDown, QAbstractSlider::SliderSingleStepAdd},
      {Event::PageUp, QAbstractSlider::SliderPageStepSub},
      {Event::PageDown, QAbstractSlider::SliderPageStepAdd},
      {Event::ScrollTop, QAbstractSlider::SliderToMinimum},
      {Event::ScrollBottom, QAbstractSlider::SliderToMaximum},
  };
  for (auto [given, action] : actions)
    if (given == event) {
      bar->triggerAction(action);
      runUntilIdle();
      return;
    }
  throw std::logic_error("test: no click on a scroll bar gives event " + std::to_string(event));
}

void TestRuntime::highlightMenuItem(int thread, int item) {
  WindowHost* host = hostOf(thread);
  const ControlView* view = host->state(item);
  QMenu* menu = nullptr;
  for (QObject* holder : view && view->action ? view->action->associatedObjects() : QObjectList{})
    if (!menu) menu = qobject_cast<QMenu*>(holder);
  QMenuBar* bar = host->widget() ? host->widget()->menuBar() : nullptr;
  if (!menu || !bar || !bar->actions().contains(menu->menuAction()))
    throw std::logic_error("test: control " + std::to_string(item) + " is no item of a menu on the menu bar");
  if (!menu->isVisible()) bar->setActiveAction(menu->menuAction());  // as a click on its title
  menu->setActiveAction(view->action);
  runUntilIdle();
}

void TestRuntime::closeMenus() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) menu->hide();
  // A menu bar that took the keyboard for a menu opened by its access key gives it back, as at a
  // second Esc.
  if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
  }
  runUntilIdle();
}

void TestRuntime::chooseTab(int thread, int control, int tab) {
  auto* sheet = controlOf<QTabWidget>(hostOf(thread), control, "sheet");
  if (tab < 1 || tab > sheet->count() || !sheet->isTabVisible(tab - 1))
    throw std::logic_error("test: sheet " + std::to_string(control) + " shows no tab " + std::to_string(tab));
  sheet->tabBar()->setCurrentIndex(tab - 1);  // as a click on the tab does
  runUntilIdle();
}

void TestRuntime::chooseItem(int thread, int control, int item) {
  auto* drop = controlOf<QComboBox>(hostOf(thread), control, "drop list");
  if (item < 1 || item > drop->count())
    throw std::logic_error("test: drop list " + std::to_string(control) + " has no item " +
                           std::to_string(item));
  focusAsAMousePress(drop);  // the click that opens its list
  drop->setCurrentIndex(item - 1);
  emit drop->activated(item - 1);  // what the drop list says when the user picks an item
  runUntilIdle();
}

void TestRuntime::typeText(int thread, int control, std::string_view latin1) {
  QWidget* widget = keyTarget(widgetOf(hostOf(thread), control));
  for (QChar typed : toQt(latin1)) {
    // Letters and digits come from their keys, as a keyboard's do; other characters only as text.
    const QChar upper = typed.toUpper();
    const int key =
        (upper >= u'A' && upper <= u'Z') || (upper >= u'0' && upper <= u'9') ? upper.unicode() : 0;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(typed));
    QCoreApplication::sendEvent(widget, &press);
  }
  runUntilIdle();
}

void TestRuntime::turnWheel(int thread, int control, int x, int y, int steps) {
  WindowHost* host = hostOf(thread);
  const InputAt target = inputAt(host, control);
  QWidget* widget = target.widget;
  MousePoint at = pointFor(widget, host, target, x, y);
  // Qt passes a wheel event on to the parents of a widget that leaves it only when it came from the
  // system: here the test passes it on itself.
  for (QWidget* to = widget; to; to = to->parentWidget()) {
    QWheelEvent wheel(to->mapFromGlobal(at.global), at.global, QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(to, &wheel);
    if (wheel.isAccepted() || to->isWindow()) break;
  }
  runUntilIdle();
}

void TestRuntime::resizeWindow(int thread, int width, int height) {
  WindowHost* host = hostOf(thread);
  QWidget* outer = host->widget()->outer();
  const QSize extra = outer->size() - host->clientView()->size();
  const QSize size(int(std::lround(host->pixelsX(width))) + extra.width(),
                   int(std::lround(host->pixelsY(height))) + extra.height());
  // A child in the frame is sized by its sub-window's border, which has no window of its own.
  if (outer->isWindow())
    outer->windowHandle()->resize(size);
  else
    outer->resize(size);
  runUntilIdle();
}

void TestRuntime::switchAwayAndBack(int thread) {
  QWidget* window = hostOf(thread)->widget()->outer()->window();
  QWidget other;
  other.setWindowTitle("Another program");
  other.show();
  other.activateWindow();
  runUntilIdle();
  window->activateWindow();
  runUntilIdle();
}

bool TestRuntime::screenshot(int thread, const std::string& path) const {
  Runtime& runtime = Runtime::instance();
  WindowHost* host = thread ? runtime.topWindow(thread) : runtime.newestWindow();
  if (!host || !host->widget()) return false;
  return host->widget()->outer()->grab().save(toQt(path), "PNG");
}

TestRuntime::PixelRect TestRuntime::shownRect(int thread, int control) const {
  WindowHost* host = hostOf(thread);
  if (const ControlView* view = host->state(control); control && view && view->item) {
    if (!view->shown || !host->widget() || !host->client()->isVisible()) return {};
    const QPoint at = host->client()->mapTo(host->widget()->outer(), view->place.topLeft());
    return {at.x(), at.y(), view->place.width(), view->place.height()};
  }
  QWidget* widget = control ? host->controlWidget(control) : host->clientView();
  if (!widget || !host->widget() || !widget->isVisible()) return {};
  const QPoint at = widget->mapTo(host->widget()->outer(), QPoint(0, 0));
  return {at.x(), at.y(), widget->width(), widget->height()};
}

TestRuntime::PixelRect TestRuntime::shownPlace(int thread) const {
  const QRect place = hostOf(thread)->widget()->outer()->frameGeometry();
  return {place.x(), place.y(), place.width(), place.height()};
}

}  // namespace ui::test
