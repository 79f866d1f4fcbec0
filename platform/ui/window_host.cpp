// The Qt view of a window: builds the widgets from the model's controls, opens and closes the
// window, makes and removes a control's widget, and does what posted runtime events ask. Layer:
// platform/ui; window procedures reach it through Window. Showing properties, units and input
// live in their own files.
#include "internal/window_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "internal/control_kinds.h"
#include "internal/frame_access_keys.h"
#include "internal/input_filter.h"
#include "internal/item_view.h"
#include "internal/kept_within.h"
#include "internal/qt_values.h"
#include "internal/runtime.h"
#include "internal/scheduler.h"
#include "internal/window_widgets.h"
#include "platform/ui/events.h"

namespace ui {

using detail::Runtime;
using detail::Scheduler;

namespace {

const char* controlTag = "tolmerinControl";

}  // namespace

WindowHost::WindowHost(WindowModel& model) : model_(model) {
  model_.setView(this);
}

WindowHost::~WindowHost() {
  close();
  model_.setView(nullptr);
}

// --- opening and closing ----------------------------------------------------------------------

void WindowHost::open() {
  if (model_.isOpen()) return;
  if (!qApp) throw std::logic_error("windows need a QApplication");
  Runtime& runtime = Runtime::instance();
  runtime.prepareApplication();
  views_.clear();
  regionWidgets_.clear();
  measured_.clear();
  images_.clear();
  model_.reset(Scheduler::instance().currentThread());
  // A floating window belongs to the window of the thread that started its own (a tool window to
  // its designer): its place counts from that window's client area.
  floatsOver_ = nullptr;
  if (model_.spec().kind == WindowKind::Floating)
    if (WindowHost* over = runtime.topWindow(Scheduler::instance().starterOf(model_.thread())))
      floatsOver_ = over->clientView();
  buildWidget();
  runtime.addWindow(this);
  if (model_.spec().kind == WindowKind::Dialog) {
    blocked_ = runtime.blockThread(model_.thread(), this);
    openedFrom_ = runtime.activeAmong(blocked_);
    runtime.keepAbove(widget_->outer(), openedFrom_, blocked_);
    // A dialog without a place of its own opens over the window it was opened from (else over its
    // thread's newest window), as a message box does, rather than in the screen's middle.
    if (model_.spec().x < 0 || model_.spec().y < 0) {
      WindowHost* over = openedFrom_;
      for (auto it = blocked_.rbegin(); !over && it != blocked_.rend(); ++it)
        if ((*it)->model().thread() == model_.thread()) over = *it;
      runtime.placeOver(widget_->outer(), over);
    }
  }
  WindowHost* frame = runtime.frame();
  if (model_.spec().mdiChild && frame && frame != this && frame->mdiArea_) {
    openInFrame(*frame->mdiArea_);
  } else {
    widget_->show();
  }
  widget_->outer()->raise();
  widget_->setOpened(true);
  model_.markOpen();
  // Opened while the frame's children are maximized, the child shows maximized too: its procedure
  // learns that size as it learns the frame's other changes (tiling), once it has started and its
  // resize support has taken the declared size as the least one.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(widget_->outer()); sub && sub->isMaximized())
    QTimer::singleShot(0, widget_, [widget = widget_] { widget->reportSizeTheFrameGave(); });
}

void WindowHost::close() {
  model_.close();
}

void WindowHost::openInFrame(QMdiArea& area) {
  widgets::WindowWidget::ProgramPlacing placing(widget_);
  // The sub-window takes the window's whole size (its size hint) and its own frame and caption
  // around it before the area places it, and a declared place is then kept, inside the area. The
  // frame and caption count only once the sub-window is in the area.
  auto* sub = new QMdiSubWindow(area.viewport());
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWidget(widget_);
  sub->resize(sub->sizeHint());
  area.addSubWindow(sub);
  const WindowSpec& spec = model_.spec();
  if (spec.x >= 0 && spec.y >= 0)
    sub->move(int(std::lround(pixelsX(spec.x))), int(std::lround(pixelsY(spec.y))));
  keepInsideFrame();
  sub->installEventFilter(widget_);
  QObject::connect(sub, &QMdiSubWindow::windowStateChanged, widget_,
                   &widgets::WindowWidget::giveKeyboardBack);
  sub->show();
}

void WindowHost::keepInsideFrame() {
  auto* sub = qobject_cast<QMdiSubWindow*>(widget_->outer());
  if (!sub || !sub->mdiArea() || sub->isMaximized()) return;
  // As far as the area allows: a sub-window larger than the area keeps its top left corner, and
  // with it its caption, in view.
  const QPoint at = keptWithin(sub->geometry(), sub->mdiArea()->viewport()->rect());
  if (at != sub->pos()) sub->move(at);
}

void WindowHost::closed() {
  Runtime& runtime = Runtime::instance();
  runtime.removeWindow(this);
  runtime.unblock(blocked_);
  blocked_.clear();
  if (timer_) timer_->stop();
  widget_->setOpened(false);
  if (mdiArea_) {
    // The children outlive the frame until their procedures take CloseDown: out of the frame,
    // hidden, they keep their widgets.
    for (WindowHost* window : runtime.windows()) {
      auto* sub = window->widget_ ? qobject_cast<QMdiSubWindow*>(window->widget_->parentWidget()) : nullptr;
      if (!sub || sub->mdiArea() != mdiArea_) continue;
      window->widget_->hide();
      window->widget_->setParent(nullptr);
      delete sub;
    }
  }
  QWidget* outer = widget_->outer();
  outer->hide();
  delete outer;  // the sub-window of an MDI child takes its window with it
  widget_ = nullptr;
  client_ = toolbar_ = nullptr;
  scroll_ = nullptr;
  mdiArea_ = nullptr;
  timer_ = nullptr;
  textRenderer_.reset();
  textPictures_.clear();
  checkMeasurer_ = nullptr;
  itemView_ = nullptr;
  items_.clear();
  images_.clear();  // a closed window holds no pictures
  held_.clear();
  regionWidgets_.clear();
  statusZones_.clear();
  for (auto& [number, view] : views_)
    view.widget = nullptr, view.action = nullptr, view.menu = nullptr, view.heldAt.reset(), view.item = false;
  runtime.activateAgain(std::exchange(openedFrom_, nullptr));
  if (model_.spec().kind == WindowKind::Frame) {
    // Closing the application frame closes down the other threads' windows.
    for (WindowHost* window : runtime.windows())
      if (window->model_.thread() != model_.thread()) window->model_.post(Event::CloseDown, 0);
  }
}

void WindowHost::keptOpen() {
  // A child that refuses to close down with its frame stays, as a window of its own.
  if (widget_ && !widget_->outer()->isVisible()) widget_->outer()->show();
}

void WindowHost::buildWidget() {
  const WindowSpec& spec = model_.spec();
  filter_ = std::make_unique<widgets::InputFilter>(this);
  widget_ = new widgets::WindowWidget(this);
  widget_->setFont(fontFrom(spec.fontName, spec.fontSize, spec.fontStyle));
  widget_->setWindowTitle(toQt(spec.caption));
  if (!spec.icon.empty()) {
    widget_->setWindowIcon(QIcon(toQt(spec.icon)));
    // The application frame's icon is the program's: windows without one of their own (the
    // frame's children in their captions, dialogs) show it rather than the toolkit's.
    if (spec.kind == WindowKind::Frame) QApplication::setWindowIcon(QIcon(toQt(spec.icon)));
  }
  if (spec.kind == WindowKind::Floating)
    widget_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  else if (spec.kind == WindowKind::Dialog)
    widget_->setWindowFlags(Qt::Dialog);
  if (spec.kind == WindowKind::Frame) {
    mdiArea_ = new QMdiArea;
    widget_->setCentralWidget(mdiArea_);
    client_ = mdiArea_;
  } else if (spec.scrolled) {
    client_ = newClient();
    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    // A click on a scroll bar leaves the keyboard where it was (on the canvas): the area around the
    // canvas would take it, and Tab and the arrow keys with it.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(client_);
    widget_->setCentralWidget(scroll_);
  } else {
    client_ = newClient();
    widget_->setCentralWidget(client_);
  }
  client_->installEventFilter(filter_.get());
  widget_->installEventFilter(filter_.get());
  buildMenus();
  if (mdiArea_ && !spec.menus.empty()) new widgets::FrameAccessKeys(widget_->menuBar(), mdiArea_);
  int extraHeight = widget_->menuBar() && !spec.menus.empty() ? widget_->menuBar()->sizeHint().height() : 0;
  leastWidth_ = 60;
  if (!spec.toolbar.empty()) {
    QToolBar* bar = widget_->addToolBar("Toolbar");
    bar->setMovable(false);
    toolbar_ = new QWidget;
    toolbar_->installEventFilter(filter_.get());
    bar->addWidget(toolbar_);
    int height = 0;
    int width = 0;
    for (const ControlSpec& control : spec.toolbar) {
      height =
          std::max(height, int(std::lround(pixelsY(control.y + std::max(control.height, 12), spec.unit))));
      width = std::max(width, int(std::lround(pixelsX(control.x + std::max(control.width, 12), spec.unit))));
    }
    toolbar_->setFixedSize(width + 2, height + 2);
    extraHeight += bar->sizeHint().height();
    leastWidth_ = std::max(leastWidth_, bar->sizeHint().width());
  }
  if (!spec.statusZones.empty()) {
    for (int zone : spec.statusZones) {
      auto* label = new QLabel;
      if (zone > 0) label->setFixedWidth(int(std::lround(pixelsX(zone))));
      widget_->statusBar()->addWidget(label, zone > 0 ? 0 : 1);
      statusZones_.push_back(label);
    }
    extraHeight += widget_->statusBar()->sizeHint().height();
  }
  // Widgets are made bottom first, so that each later one stacks over the earlier ones.
  for (auto [stacked, number] : model_.stackingOrder())
    makeView(*model_.state(number));
  linkPrompts();  // each prompt is shown below
  for (auto& [number, state] : model_.controls())
    applyAll(state);
  int width = int(std::lround(pixelsX(spec.width)));
  int height = int(std::lround(pixelsY(spec.height)));
  widget_->resize(std::max(width, leastWidth_), std::max(height, 1) + extraHeight);
  widget_->setGivenSize(widget_->size());
  if (scroll_) client_->resize(std::max(width, 1), std::max(height, 1));
  if (spec.x >= 0 && spec.y >= 0) {
    widget_->move(placeOrigin() +
                  QPoint(int(std::lround(pixelsX(spec.x))), int(std::lround(pixelsY(spec.y)))));
    if (floatsOver_) keepOnScreen();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    widget_->move(area.center() - QPoint(widget_->width() / 2, widget_->height() / 2));
  }
  timer_ = new QTimer(widget_);
  QObject::connect(timer_, &QTimer::timeout, [this] {
    if (!model_.isQueued(Event::Timer)) model_.enqueue(model_.inputEvent(Event::Timer, 0));
  });
}

void WindowHost::buildMenus() {
  std::function<void(QMenu*, int, const MenuSpec&)> addItem = [&](QMenu* into, int owner,
                                                                  const MenuSpec& item) {
    int number = model_.menuNumber(item);
    const ControlModel& state = *model_.state(number);
    ControlView& view = views_[number];
    view.menuOwner = owner;
    if (state.kind == ControlKind::Menu) {
      view.menu = into ? into->addMenu(toQt(item.text)) : widget_->menuBar()->addMenu(toQt(item.text));
      view.action = view.menu->menuAction();
      if (!into) {
        // While a menu is open its highlighted item's message stands in the status bar's first
        // zone; what stood there before comes back when the menu closes.
        QObject::connect(view.menu, &QMenu::aboutToShow,
                         [this] { statusBeforeMenu_ = model_.property(0, Prop::StatusText, 1); });
        QObject::connect(view.menu, &QMenu::aboutToHide,
                         [this] { model_.setProperty(0, Prop::StatusText, statusBeforeMenu_, 1); });
      }
      for (const MenuSpec& inner : item.items)
        addItem(view.menu, number, inner);
    } else if (item.text.empty()) {
      view.action = into->addSeparator();
    } else {
      view.action = into->addAction(toQt(item.text));
      QObject::connect(view.action, &QAction::hovered, [this, number] {
        model_.setProperty(0, Prop::StatusText, model_.property(number, Prop::Msg, 0), 1);
      });
      if (item.key) view.action->setShortcut(keySequenceOf(item.key));
      StandardAction standard = item.action;
      QObject::connect(view.action, &QAction::triggered, [this, number, standard] {
        // A shortcut reaches its item whatever Qt shows of the menus around it: the model decides.
        if (!isChoosable(number)) return;
        if (standard == StandardAction::None)
          model_.enqueue(model_.inputEvent(Event::Accepted, number));
        else
          runStandardAction(standard);
      });
    }
  };
  for (const MenuSpec& menu : model_.spec().menus)
    addItem(nullptr, 0, menu);
}

bool WindowHost::isChoosable(int item) const {
  if (blockDepth_ > 0 || model_.property(0, Prop::Disable, 0).number()) return false;
  for (int number = item; number != 0;) {
    const ControlModel* found = model_.state(number);
    const ControlView* view = state(number);
    if (!found || !view || model_.controlProperty(*found, Prop::Disable).number()) return false;
    number = view->menuOwner;
  }
  return true;
}

namespace {

// The toolkit's tiling enlarges the frame itself until every child fits beside the others at its
// least size, beyond the screen if need be. Held at its size meanwhile, the frame keeps it: the
// children then overlap, or the area scrolls to those beyond its edges.
void tileInside(QMdiArea& area) {
  QWidget* frame = area.window();
  const QSize most = frame->maximumSize();
  frame->setMaximumSize(frame->size());
  area.tileSubWindows();
  frame->setMaximumSize(most);
}

}  // namespace

void WindowHost::runStandardAction(StandardAction action) {
  // Arrangements act on the application frame's children; editing on the focused control.
  WindowHost* frame = mdiArea_ ? this : Runtime::instance().frame();
  QMdiArea* area = frame ? frame->mdiArea_ : nullptr;
  QWidget* focus = QApplication::focusWidget();
  auto* entry = qobject_cast<QLineEdit*>(focus);
  auto* text = qobject_cast<QPlainTextEdit*>(focus);
  switch (action) {
    case StandardAction::Tile:
      if (area) tileInside(*area);
      break;
    case StandardAction::Cascade:
    case StandardAction::ArrangeIcons:
      if (area) area->cascadeSubWindows();
      break;
    case StandardAction::Cut:
      if (entry) entry->cut();
      if (text) text->cut();
      break;
    case StandardAction::Copy:
      if (entry) entry->copy();
      if (text) text->copy();
      break;
    case StandardAction::Paste:
      if (entry) entry->paste();
      if (text) text->paste();
      break;
    case StandardAction::Help:
      model_.requestHelp(0);
      break;
    case StandardAction::None:
      break;
  }
}

void WindowHost::actOnPosted(const EventRecord& record) {
  if (!widget_) return;
  QWidget* outer = widget_->outer();
  switch (record.event) {
    case Event::Maximize: {
      widgets::WindowWidget::ProgramMaximizing maximizing(widget_);  // the procedure has its event
      outer->showMaximized();
      break;
    }
    case Event::GainFocus:
      // A child of the frame becomes its active child too, not only the one in front.
      outer->raise();
      activate();
      break;
    case Event::Selected:
      select(record.field);
      break;
    default:
      break;
  }
}

// --- controls -----------------------------------------------------------------------------------

QWidget* WindowHost::newClient() {
  itemView_ = model_.spec().itemView ? new widgets::ItemView(this) : nullptr;
  items_.clear();
  return itemView_ ? itemView_ : new QWidget;
}

void WindowHost::makeView(ControlModel& state) {
  if (drawsAsItem(state))
    makeItem(state);
  else
    createWidget(state);
}

void WindowHost::createWidget(ControlModel& state) {
  if (state.kind == ControlKind::Menu || state.kind == ControlKind::Item) return;
  QWidget* parent = state.inToolbar && toolbar_ ? toolbar_ : client_;
  auto make = kindView(state.kind).make;
  if (!make) return;  // shown by another control (a tab by its sheet)
  QWidget* widget = make(*this, state.number, parent);
  // A toolbar's button acts on what has the focus and does not take it away (the keys of a canvas
  // go on reaching the canvas after a click on it).
  if (state.inToolbar && state.kind == ControlKind::Button) widget->setFocusPolicy(Qt::NoFocus);
  adopt(widget, state.number);
  views_[state.number].widget = widget;
  // Shown by applyAll once it is placed (and not at all when hidden): a widget shown before it is
  // placed measures and places itself first.
  // Made last, it lies on top already; raising looks through all its siblings.
  if (parent->children().constLast() != widget) widget->raise();
  // A control made after a region goes beneath the regions (see WindowModel::stackingOrder).
  if (state.kind == ControlKind::Region) {
    regionWidgets_[state.stacked] = widget;
    return;
  }
  for (const auto& [stacked, region] : regionWidgets_) {
    if (region->parentWidget() == parent) {
      widget->stackUnder(region);
      break;
    }
  }
}

void WindowHost::adopt(QWidget* widget, int number) {
  widget->setProperty(controlTag, number);
  widget->installEventFilter(filter_.get());
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    child->setProperty(controlTag, number);
    child->installEventFilter(filter_.get());
  }
}

void WindowHost::controlMade(ControlModel& state) {
  if (!widget_) return;
  if (batchDepth_ > 0 && state.kind != ControlKind::Menu && state.kind != ControlKind::Item &&
      kindView(state.kind).make) {
    views_[state.number].heldAt = held_.size();
    held_.push_back(state.number);
    return;
  }
  makeView(state);
  showMade(state);
}

void WindowHost::showMade(ControlModel& state) {
  relinkPrompts(state.number, false);
  applyAll(state);
  if (state.kind == ControlKind::Tab)
    showChanged(state.parent, Prop::Selected);  // its sheet shows one tab more
}

QAbstractButton* WindowHost::buttonForEnter(int control) const {
  auto usable = [&](const ControlModel& state) -> QAbstractButton* {
    auto* button = qobject_cast<QAbstractButton*>(controlWidget(state.number));
    if (state.kind != ControlKind::Button || state.inToolbar || !button || model_.isHidden(state) ||
        model_.isDisabled(state) || !button->isEnabled())
      return nullptr;
    return button;
  };
  if (const ControlModel* focused = model_.state(control))
    if (QAbstractButton* button = usable(*focused)) return button;
  for (const auto& [number, state] : model_.controls())
    if (model_.controlProperty(state, Prop::Default).number())
      if (QAbstractButton* button = usable(state)) return button;
  return nullptr;
}

void WindowHost::queueInput(int event, int control, int keyCode, char keyChar) {
  EventRecord record = model_.inputEvent(event, control, keyCode);
  record.keyChar = keyChar;
  model_.enqueue(std::move(record));
}

void WindowHost::queueTakenInput(int event, int control, std::initializer_list<Prop> props, int keyCode) {
  EventRecord record = model_.inputEvent(event, control, keyCode);
  if (const ControlModel* found = model_.state(control))
    for (Prop prop : props)
      record.input.emplace_back(prop, model_.controlProperty(*found, prop));
  model_.enqueue(std::move(record));
}

void WindowHost::showChanged(int control, Prop prop) {
  if (ControlModel* found = model_.state(control)) controlChanged(*found, prop);
}

void WindowHost::controlDestroyed(ControlModel& state) {
  if (widget_) relinkPrompts(state.number, true);
  auto found = views_.find(state.number);
  if (found != views_.end()) {
    if (found->second.item) removeItem(state, found->second);
    if (QWidget* widget = found->second.widget) retireWidget(widget);
    views_.erase(found);
  }
  if (state.kind == ControlKind::Region) regionWidgets_.erase(state.stacked);
  measured_.erase(state.number);
  images_.erase(state.number);
}

void WindowHost::retireWidget(QWidget* widget) {
  // Deleting a widget looks through every event Qt has posted and not yet delivered, and a widget
  // made since the event loop last ran has some (its polish request): thousands of controls made
  // and replaced at once (a design loaded) would cost the square of their number. Gone from the
  // window at once, the widget is deleted once the event loop has delivered what was posted to it.
  widget->hide();
  for (QWidget* part : widget->findChildren<QWidget*>())
    part->removeEventFilter(filter_.get()), part->setProperty(controlTag, QVariant());
  widget->removeEventFilter(filter_.get());
  widget->setProperty(controlTag, QVariant());
  widget->deleteLater();
}

void WindowHost::setImage(int control, const QImage& image) {
  if (image.isNull())
    images_.erase(control);
  else
    images_[control] = image;
  measured_.erase(control);
  // Placed at its new natural size and painted again, as after a write of its file name.
  if (const ControlModel* state = model_.state(control)) applyProperty(*state, Prop::Text);
}

const QImage* WindowHost::imageGiven(int control) const {
  auto found = images_.find(control);
  return found == images_.end() ? nullptr : &found->second;
}

ControlView* WindowHost::state(int number) {
  auto found = views_.find(number);
  return found == views_.end() ? nullptr : &found->second;
}

const ControlView* WindowHost::state(int number) const {
  auto found = views_.find(number);
  return found == views_.end() ? nullptr : &found->second;
}

QPoint WindowHost::placeOrigin() const {
  return floatsOver_ ? floatsOver_->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
}

QWidget* WindowHost::controlWidget(int number) const {
  const ControlView* found = state(number);
  return found ? found->widget : nullptr;
}

int WindowHost::controlAt(QWidget* widget) const {
  for (QWidget* at = widget; at; at = at->parentWidget()) {
    QVariant tag = at->property(controlTag);
    if (tag.isValid() && model_.hasControl(tag.toInt())) return tag.toInt();
    if (at == client_ || at == toolbar_ || at == widget_) return 0;
  }
  return -1;
}

void WindowHost::select(int control, int position) {
  showWhenHeld(control);
  // Control 0 is the client area itself: the keys then reach the window's procedure as the
  // window's (a canvas), not a control's. An item has no keyboard of its own: its keys are the
  // item view's, the window's too.
  const ControlModel* found = model_.state(control);
  const ControlView* view = state(control);
  QWidget* widget = control == 0 || (view && view->item)        ? client_
                    : found && found->kind == ControlKind::Text ? textEditor(control)
                                                                : controlWidget(control);
  // A client area given the keyboard must be able to hold it: an MDI sub-window activated again
  // (after a dialog, or when the frame comes back from another program) gives the keyboard back
  // only to a widget that takes focus, and would otherwise keep it itself.
  if (widget == client_ && client_ && client_->focusPolicy() == Qt::NoFocus)
    client_->setFocusPolicy(Qt::ClickFocus);
  if (widget && position > 0) placeEntryCaret(widget, position - 1);
  if (widget && !isBehindInFrame()) widget->setFocus(Qt::OtherFocusReason);
}

bool WindowHost::isBehindInFrame() const {
  auto* sub = widget_ ? qobject_cast<QMdiSubWindow*>(widget_->outer()) : nullptr;
  QMdiSubWindow* current = sub && sub->mdiArea() ? sub->mdiArea()->currentSubWindow() : nullptr;
  return current && current != sub;
}

void WindowHost::display() {
  for (auto& [number, view] : views_)
    if (view.widget) repaintInView(view.widget);
  if (itemView_) itemView_->update();
}

bool WindowHost::isActive() const {
  if (!widget_) return false;
  QWidget* outer = widget_->outer();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(outer))
    return sub->isActiveWindow() && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
  return outer->isActiveWindow();
}

void WindowHost::activate() {
  if (!widget_) return;
  QWidget* outer = widget_->outer();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(outer); sub && sub->mdiArea())
    sub->mdiArea()->setActiveSubWindow(sub);
  outer->activateWindow();
}

void WindowHost::noteBlockingBox(QWidget* box) {
  std::erase_if(blockingBoxes_,
                [](const QPointer<QWidget>& earlier) { return !earlier || !earlier->isVisible(); });
  blockingBoxes_.emplace_back(box);
}

QWidget* WindowHost::blockingBox() const {
  if (blockDepth_ == 0) return nullptr;
  for (auto box = blockingBoxes_.rbegin(); box != blockingBoxes_.rend(); ++box)
    if (*box && (*box)->isVisible() && (*box)->isEnabled()) return *box;
  return nullptr;
}

void WindowHost::setBlocked(bool blocked) {
  // Disabled, a frame's children give up the keyboard, and activated again the frame would give it
  // to a child that had it earlier, making that child the active one: the control that had it, and
  // with it the child that was active, gets it back.
  if (blocked && blockDepth_ == 0 && mdiArea_) keyboardBeforeBlock_ = widget_->focusWidget();
  // A child of the frame disabled with the keyboard would hand it to the next child that takes it,
  // which the frame then makes its active child, in front of this one, as soon as it is activated
  // (a click on it): the keyboard waits in the frame's client area, outside every child, instead.
  auto* sub = widget_ ? qobject_cast<QMdiSubWindow*>(widget_->outer()) : nullptr;
  QMdiArea* area = sub ? sub->mdiArea() : nullptr;
  if (blocked && blockDepth_ == 0 && area) {
    QWidget* focus = sub->window()->focusWidget();
    if (focus && sub->isAncestorOf(focus)) {
      keyboardBeforeBlock_ = focus;
      area->setFocus(Qt::OtherFocusReason);
    }
  }
  blockDepth_ += blocked ? 1 : -1;
  if (widget_)
    widget_->outer()->setEnabled(blockDepth_ == 0 && !model_.property(0, Prop::Disable, 0).number());
  if (blockDepth_ == 0 && keyboardBeforeBlock_) {
    // A child's keyboard comes back only while it still waits in the client area: a child the user
    // went to meanwhile keeps it.
    const bool waiting = !area || sub->window()->focusWidget() == area;
    if (waiting && keyboardBeforeBlock_->isEnabled() && keyboardBeforeBlock_->isVisible())
      keyboardBeforeBlock_->setFocus(Qt::OtherFocusReason);
    keyboardBeforeBlock_ = nullptr;
  }
}

}  // namespace ui
