// The runtime's shared state: font substitutions, the registry of open windows, thread-modal
// blocking and test mode. Layer: platform/ui; holds no window procedure logic.
#include "internal/runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "internal/kept_within.h"
#include "internal/scheduler.h"
#include "internal/window_host.h"
#include "internal/window_widgets.h"
#include "platform/draw/font_substitutions.h"
#include "platform/ui/threads.h"

namespace ui::detail {

namespace {

// The dialog or box of a blocked child in the frame that the user clicked last, and when.
struct ClickedBlockedChild {
  QPointer<QWidget> box;
  QElapsedTimer since;
};
ClickedBlockedChild clickedBlockedChild;

void raiseAndActivate(QWidget* box) {
  box->raise();
  box->activateWindow();
}

// A window system gives the keyboard to a window that a modal box or dialog blocks (disabled) when
// the user clicks it, where no control takes keys; what is typed next would be lost. As on the old
// platform, the box kept above that window (keepAbove) comes to the front with the keyboard
// instead. A window that takes input meanwhile (another thread's, or the frame while only a child
// is blocked: its menus stay usable) keeps it.
void bringBoxAboveToFront(QWindow* window) {
  if (!window) return;
  QTimer::singleShot(0, qApp, [activated = QPointer<QWindow>(window)] {
    if (!activated || QGuiApplication::focusWindow() != activated) return;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    const bool blocked = std::any_of(windows.begin(), windows.end(), [&](QWidget* widget) {
      return widget->windowHandle() == activated && !widget->isEnabled();
    });
    if (!blocked) {
      // The frame, activated for a click on a blocked child in it a moment ago.
      QWidget* box = clickedBlockedChild.box;
      if (box && box->isVisible() && box->isEnabled() &&
          box->windowHandle()->transientParent() == activated && clickedBlockedChild.since.elapsed() < 1000)
        raiseAndActivate(box);
      return;
    }
    for (QWidget* box : windows)
      if (box->isVisible() && box->isEnabled() && box->windowHandle() &&
          box->windowHandle()->transientParent() == activated) {
        raiseAndActivate(box);
        return;
      }
  });
}

}  // namespace

Runtime& Runtime::instance() {
  static Runtime runtime;
  return runtime;
}

void Runtime::prepareApplication() {
  if (prepared_) return;
  prepared_ = true;
  // The windows name the old platform's faces; the installed metric-compatible faces keep
  // text widths the same on every machine, and the same as on the printed page.
  draw::installFontSubstitutions();
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &bringBoxAboveToFront);
}

void Runtime::addWindow(WindowHost* window) {
  windows_.push_back(window);
}

void Runtime::removeWindow(WindowHost* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

WindowHost* Runtime::topWindow(int thread) const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if ((*it)->model().thread() == thread) return *it;
  return nullptr;
}

WindowHost* Runtime::newestWindow() const {
  return windows_.empty() ? nullptr : windows_.back();
}

WindowHost* Runtime::frame() const {
  for (WindowHost* window : windows_)
    if (window->model().spec().kind == WindowKind::Frame) return window;
  return nullptr;
}

void Runtime::tie(int first, int second) {
  ties_.emplace_back(first, second);
}

void Runtime::untie(int first, int second) {
  auto found = std::find(ties_.begin(), ties_.end(), std::make_pair(first, second));
  if (found != ties_.end()) ties_.erase(found);
}

bool Runtime::isTied(int first, int second) const {
  return std::any_of(ties_.begin(), ties_.end(), [&](const std::pair<int, int>& tie) {
    return (tie.first == first && tie.second == second) || (tie.first == second && tie.second == first);
  });
}

std::vector<WindowHost*> Runtime::blockThread(int thread, WindowHost* except) {
  std::vector<WindowHost*> blocked;
  for (WindowHost* window : windows_)
    if ((window->model().thread() == thread || isTied(window->model().thread(), thread)) &&
        window != except) {
      window->setBlocked(true);
      blocked.push_back(window);
    }
  return blocked;
}

void Runtime::unblock(const std::vector<WindowHost*>& blocked) {
  for (WindowHost* window : blocked)
    if (std::find(windows_.begin(), windows_.end(), window) != windows_.end()) window->setBlocked(false);
}

WindowHost* Runtime::activeAmong(const std::vector<WindowHost*>& blocked) const {
  for (WindowHost* window : blocked)
    if (window->isActive()) return window;
  return nullptr;
}

void Runtime::activateAgain(WindowHost* window) {
  if (!window || std::find(windows_.begin(), windows_.end(), window) == windows_.end()) return;
  QWidget* active = QApplication::activeWindow();
  if (!active || !active->isVisible()) window->activate();
}

void Runtime::keepAbove(QWidget* box, WindowHost* from, const std::vector<WindowHost*>& blocked) const {
  if (box->isWindow())
    for (WindowHost* window : blocked)
      window->noteBlockingBox(box);
  // A window that stays above all others (a designer's tool window) would cover the box and take
  // the clicks meant for it: the box stays above all others too, and above a window it blocks.
  auto staysOnTop = [](WindowHost* window) {
    QWidget* outer = window->widget() ? window->widget()->outer() : nullptr;
    return outer && outer->isVisible() && outer->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  };
  if (box->isWindow() && std::any_of(windows_.begin(), windows_.end(), staysOnTop))
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
  if (auto onTop = std::find_if(blocked.begin(), blocked.end(), staysOnTop);
      onTop != blocked.end() && box->isWindow())
    from = *onTop;
  if (!from && !blocked.empty()) from = blocked.back();
  if (!from) from = frame();
  if (!box->isWindow() || !from || !from->widget()) return;
  QWidget* owner = from->widget()->outer()->window();
  if (owner == box || !owner->isVisible()) return;
  box->winId();  // makes the window-system windows the tie is between
  owner->winId();
  box->windowHandle()->setTransientParent(owner->windowHandle());
}

void Runtime::placeOver(QWidget* box, WindowHost* window) const {
  QWidget* over = window && window->widget() ? window->widget()->outer() : nullptr;
  if (!over || !over->isVisible()) return;
  const QPoint middle =
      over->isWindow() ? over->frameGeometry().center() : over->mapToGlobal(over->rect().center());
  QRect place(QPoint(0, 0), box->frameGeometry().size());
  place.moveCenter(middle);
  const QPoint at = over->screen() ? keptWithin(place, over->screen()->availableGeometry()) : place.topLeft();
  box->move(at);  // a top-level widget's place is its frame's
}

void Runtime::bringBlockingBoxToFront(WindowHost* blocked) const {
  QWidget* box = blocked->blockingBox();
  if (!box || !box->windowHandle()) return;
  clickedBlockedChild.box = box;
  clickedBlockedChild.since.start();
  // After Qt's own handling of the click, which may leave the keyboard in the frame.
  QTimer::singleShot(0, box, [box] {
    if (box->isVisible() && box->isEnabled()) raiseAndActivate(box);
  });
}

void Runtime::setTestHooks(TestHooks* hooks) {
  testHooks_ = hooks;
  Scheduler::instance().setTestMode(hooks != nullptr);
}

std::string lineBreaks(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), '|', '\n');
  return result;
}

}  // namespace ui::detail

namespace ui {

ModalTie::ModalTie(int thread) : first_(detail::Scheduler::instance().currentThread()), second_(thread) {
  detail::Runtime::instance().tie(first_, second_);
}

ModalTie::~ModalTie() {
  detail::Runtime::instance().untie(first_, second_);
}

}  // namespace ui

#ifdef TOLMERIN_SANITIZE
// Libraries under Qt keep memory for the process's life that the leak checker reports at exit:
// fontconfig its cache, and libdbus (the desktop bus Qt uses on a real X display) its connection.
// Here, so that the programs get it as well as the test programs.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus-1\n";
}
#endif
