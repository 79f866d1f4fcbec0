// The runtime's side of a window: builds the Qt widgets from the declared structure, opens and
// closes the window, and creates and destroys its controls. Layer: platform/ui; window
// procedures reach it through Window. Properties and events live in their own files.
#include "platform/ui/window_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <stdexcept>

#include "platform/ui/events.h"
#include "platform/ui/runtime.h"
#include "platform/ui/scheduler.h"
#include "platform/ui/text_control.h"
#include "platform/ui/window_widgets.h"

namespace ui {

using detail::Runtime;
using detail::Scheduler;

namespace {

const char* controlTag = "tolmerinControl";

}  // namespace

QFont fontFrom(const std::string& name, int size, int style) {
  QFont font(QString::fromStdString(name));
  if (size > 0) font.setPixelSize(int(std::lround(size * screenDpi / 72.0)));
  int weight = style & 0xFFF;
  if (weight > 0) font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
  if (style & 0x1000) font.setItalic(true);
  if (style & 0x2000) font.setUnderline(true);
  return font;
}

WindowHost::WindowHost(const WindowSpec& spec) : spec_(spec) {}

WindowHost::~WindowHost() {
  close();
}

// --- opening and closing ----------------------------------------------------------------------

void WindowHost::open() {
  if (open_) return;
  if (!qApp) throw std::logic_error("windows need a QApplication");
  Runtime& runtime = Runtime::instance();
  runtime.prepareApplication();
  thread_ = Scheduler::instance().currentThread();
  // Opening again starts from the structure; after a close the last values stay readable.
  controls_.clear();
  zOrder_.clear();
  members_.clear();
  windowValues_.clear();
  statusTexts_.clear();
  windowAlerts_.clear();
  lastNumber_ = 0;
  sizedByUser_ = false;
  current_ = EventRecord{};
  buildWidget();
  runtime.addWindow(this);
  if (spec_.kind == WindowKind::Dialog) blocked_ = runtime.blockThread(thread_, this);
  WindowHost* frame = runtime.frame();
  if (spec_.mdiChild && frame && frame != this && frame->mdiArea_) {
    QMdiSubWindow* sub = frame->mdiArea_->addSubWindow(widget_);
    sub->show();
  } else {
    widget_->show();
  }
  widget_->outer()->raise();
  open_ = true;
  widget_->setOpened(true);
  enqueue(inputEvent(Event::OpenWindow, 0));
}

void WindowHost::close() {
  if (open_) closeNow();
}

void WindowHost::closeNow() {
  open_ = false;
  queue_.clear();
  activeDrag_.reset();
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
  mdiArea_ = nullptr;
  timer_ = nullptr;
  textRenderer_ = nullptr;
  statusZones_.clear();
  for (auto& [number, state] : controls_)
    state.widget = nullptr, state.action = nullptr, state.menu = nullptr;
  if (spec_.kind == WindowKind::Frame) {
    // Closing the application frame closes down the other threads' windows.
    for (WindowHost* window : runtime.windows())
      if (window->thread() != thread_) window->post(Event::CloseDown, 0);
  }
}

void WindowHost::buildWidget() {
  filter_ = std::make_unique<widgets::InputFilter>(this);
  widget_ = new widgets::WindowWidget(this);
  widget_->setFont(fontFrom(spec_.fontName, spec_.fontSize, spec_.fontStyle));
  widget_->setWindowTitle(QString::fromStdString(spec_.caption));
  if (!spec_.icon.empty()) widget_->setWindowIcon(QIcon(QString::fromStdString(spec_.icon)));
  if (spec_.kind == WindowKind::Floating)
    widget_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  else if (spec_.kind == WindowKind::Dialog)
    widget_->setWindowFlags(Qt::Dialog);
  if (spec_.kind == WindowKind::Frame) {
    mdiArea_ = new QMdiArea;
    widget_->setCentralWidget(mdiArea_);
    client_ = mdiArea_;
  } else {
    client_ = new QWidget;
    widget_->setCentralWidget(client_);
  }
  client_->installEventFilter(filter_.get());
  widget_->installEventFilter(filter_.get());
  buildMenus();
  int extraHeight = widget_->menuBar() && !spec_.menus.empty() ? widget_->menuBar()->sizeHint().height() : 0;
  if (!spec_.toolbar.empty()) {
    QToolBar* bar = widget_->addToolBar("Toolbar");
    bar->setMovable(false);
    toolbar_ = new QWidget;
    toolbar_->installEventFilter(filter_.get());
    bar->addWidget(toolbar_);
    int height = 0;
    int width = 0;
    for (const ControlSpec& control : spec_.toolbar) {
      height = std::max(height, int(std::lround(pixelsY(control.y + std::max(control.height, 12)))));
      width = std::max(width, int(std::lround(pixelsX(control.x + std::max(control.width, 12)))));
    }
    toolbar_->setFixedSize(width + 2, height + 2);
    extraHeight += bar->sizeHint().height();
  }
  if (!spec_.statusZones.empty()) {
    for (int zone : spec_.statusZones) {
      auto* label = new QLabel;
      if (zone > 0) label->setFixedWidth(int(std::lround(pixelsX(zone))));
      widget_->statusBar()->addWidget(label, zone > 0 ? 0 : 1);
      statusZones_.push_back(label);
    }
    extraHeight += widget_->statusBar()->sizeHint().height();
  }
  for (const ControlSpec& control : spec_.toolbar)
    addControl(control, true);
  for (const ControlSpec& control : spec_.controls)
    addControl(control, false);
  for (int key : spec_.alerts)
    windowAlerts_.insert(key);
  for (auto& [number, state] : controls_)
    applyAll(state);
  auto declared = [&](Prop prop, int value) {
    auto written = windowValues_.find(prop);
    return written == windowValues_.end() ? value : int(written->second.number());
  };
  int width = int(std::lround(pixelsX(declared(Prop::Width, spec_.width))));
  int height = int(std::lround(pixelsY(declared(Prop::Height, spec_.height))));
  widget_->resize(std::max(width, 60), std::max(height, 1) + extraHeight);
  if (spec_.x >= 0 && spec_.y >= 0) {
    widget_->move(int(std::lround(pixelsX(spec_.x))), int(std::lround(pixelsY(spec_.y))));
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    widget_->move(area.center() - QPoint(widget_->width() / 2, widget_->height() / 2));
  }
  timer_ = new QTimer(widget_);
  QObject::connect(timer_, &QTimer::timeout, [this] {
    for (const EventRecord& pending : queue_)
      if (pending.event == Event::Timer) return;
    enqueue(inputEvent(Event::Timer, 0));
  });
  for (auto [prop, value] : windowValues_)
    applyWindowProperty(prop, 0);
}

void WindowHost::buildMenus() {
  std::function<void(QMenu*, const MenuSpec&)> addItem = [&](QMenu* into, const MenuSpec& item) {
    int number = item.number ? item.number : lastNumber_ + 1;
    lastNumber_ = number;
    ControlState& state = controls_[number];
    state.number = number;
    state.use = item.use;
    if (item.disabled) state.values[Prop::Disable] = Value(1);
    if (!item.text.empty()) state.values[Prop::Text] = Value(item.text);
    if (!item.items.empty() || !into) {
      state.kind = ControlKind::Menu;
      state.menu = into ? into->addMenu(QString::fromStdString(item.text))
                        : widget_->menuBar()->addMenu(QString::fromStdString(item.text));
      state.action = state.menu->menuAction();
      for (const MenuSpec& inner : item.items)
        addItem(state.menu, inner);
    } else if (item.text.empty()) {
      state.kind = ControlKind::Item;
      state.action = into->addSeparator();
    } else {
      state.kind = ControlKind::Item;
      state.action = into->addAction(QString::fromStdString(item.text));
      if (item.key) state.action->setShortcut(widgets::keySequenceOf(item.key));
      StandardAction standard = item.action;
      QObject::connect(state.action, &QAction::triggered, [this, number, standard] {
        if (standard == StandardAction::None)
          enqueue(inputEvent(Event::Accepted, number));
        else
          runStandardAction(standard);
      });
    }
  };
  for (const MenuSpec& menu : spec_.menus)
    addItem(nullptr, menu);
}

void WindowHost::runStandardAction(StandardAction action) {
  // Arrangements act on the application frame's children; editing on the focused control.
  WindowHost* frame = mdiArea_ ? this : Runtime::instance().frame();
  QMdiArea* area = frame ? frame->mdiArea_ : nullptr;
  QWidget* focus = QApplication::focusWidget();
  auto* entry = qobject_cast<QLineEdit*>(focus);
  auto* text = qobject_cast<QPlainTextEdit*>(focus);
  switch (action) {
    case StandardAction::Tile:
      if (area) area->tileSubWindows();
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
    case StandardAction::None:
      break;
  }
}

void WindowHost::addControl(const ControlSpec& spec, bool inToolbar) {
  int number = spec.number ? spec.number : lastNumber_ + 1;
  lastNumber_ = number;
  ControlState& state = controls_[number];
  state = ControlState{};
  state.number = number;
  state.use = spec.use;
  state.kind = spec.kind;
  state.inToolbar = inToolbar;
  state.values[Prop::Xpos] = Value(spec.x);
  state.values[Prop::Ypos] = Value(spec.y);
  if (spec.width != 0) state.values[Prop::Width] = Value(spec.width);
  if (spec.height != 0) state.values[Prop::Height] = Value(spec.height);
  if (!spec.text.empty()) state.values[Prop::Text] = Value(spec.text);
  for (int key : spec.alerts)
    state.alerts.insert(key);
  createWidget(state);
  for (const auto& [prop, value] : spec.properties)
    setProperty(number, prop, value, 0);
}

// --- controls -----------------------------------------------------------------------------------

void WindowHost::createWidget(ControlState& state) {
  QWidget* parent = state.inToolbar && toolbar_ ? toolbar_ : client_;
  int number = state.number;
  QWidget* widget = nullptr;
  switch (state.kind) {
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      QObject::connect(button, &QPushButton::clicked,
                       [this, number] { enqueue(inputEvent(Event::Accepted, number)); });
      widget = button;
      break;
    }
    case ControlKind::Prompt:
      widget = new QLabel(parent);
      break;
    case ControlKind::Entry: {
      auto* entry = new QLineEdit(parent);
      QObject::connect(entry, &QLineEdit::textEdited, [this, number](const QString& text) {
        if (ControlState* edited = this->state(number))
          edited->values[Prop::Text] = Value(text.toStdString());
      });
      QObject::connect(entry, &QLineEdit::editingFinished, [this, number, entry] {
        if (!entry->isModified()) return;
        entry->setModified(false);
        enqueue(inputEvent(Event::Accepted, number));
      });
      widget = entry;
      break;
    }
    case ControlKind::Check: {
      auto* check = new QCheckBox(parent);
      QObject::connect(check, &QCheckBox::clicked, [this, number](bool checked) {
        if (ControlState* edited = this->state(number))
          edited->values[Prop::Checked] = Value(checked ? 1 : 0);
        enqueue(inputEvent(Event::Accepted, number));
      });
      widget = check;
      break;
    }
    case ControlKind::Text:
      // An editor is costly to make; most text controls are only looked at.
      widget = new widgets::TextStandIn(this, number, parent);
      break;
    case ControlKind::Spin: {
      auto* spin = new QSpinBox(parent);
      spin->setRange(-2147483647, 2147483647);
      QObject::connect(spin, &QSpinBox::valueChanged, [this, number](int value) {
        ControlState* edited = this->state(number);
        if (!edited || edited->values[Prop::Text] == Value(value)) return;
        edited->values[Prop::Text] = Value(value);
        enqueue(inputEvent(Event::NewSelection, number));
      });
      QObject::connect(spin, &QSpinBox::editingFinished,
                       [this, number] { enqueue(inputEvent(Event::Accepted, number)); });
      spin->installEventFilter(filter_.get());
      widget = spin;
      break;
    }
    case ControlKind::Progress:
      widget = new QProgressBar(parent);
      static_cast<QProgressBar*>(widget)->setTextVisible(false);
      break;
    case ControlKind::Panel: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::StyledPanel);
      widget = frame;
      break;
    }
    case ControlKind::Menu:
    case ControlKind::Item:
      return;
    default:
      widget = new widgets::CanvasWidget(this, number, parent);
      break;
  }
  adopt(widget, number);
  state.widget = widget;
  state.stacked = ++lastStacked_;
  zOrder_[state.stacked] = number;
  widget->show();
  widget->raise();
}

void WindowHost::adopt(QWidget* widget, int number) {
  widget->setProperty(controlTag, number);
  widget->installEventFilter(filter_.get());
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    child->setProperty(controlTag, number);
    child->installEventFilter(filter_.get());
  }
}

void WindowHost::create(int number, ControlKind kind, int parent) {
  if (number <= 0) throw std::invalid_argument("control numbers start at 1");
  if (controls_.count(number)) destroy(number);
  ControlState& state = controls_[number];
  state.number = number;
  state.kind = kind;
  state.parent = parent;
  if (parent) members_[parent].insert(number);
  lastNumber_ = std::max(lastNumber_, number);
  if (widget_) {
    createWidget(state);
    applyAll(state);
  }
}

void WindowHost::destroy(int number) {
  auto found = controls_.find(number);
  if (found == controls_.end()) return;
  ControlState& state = found->second;
  delete state.widget;
  if (state.stacked) zOrder_.erase(state.stacked);
  if (state.parent) {
    auto group = members_.find(state.parent);
    if (group != members_.end() && (group->second.erase(number), group->second.empty()))
      members_.erase(group);
  }
  // A destroyed group's controls stay, in the window itself: a control made later under the same
  // number must not take them over.
  if (auto members = members_.find(number); members != members_.end()) {
    for (int member : members->second)
      if (ControlState* inner = this->state(member)) inner->parent = 0;
    members_.erase(members);
  }
  controls_.erase(found);
  if (current_.field == number && activeDrag_ && activeDrag_->sourceControl == number) activeDrag_.reset();
}

ControlState* WindowHost::state(int number) {
  auto found = controls_.find(number);
  return found == controls_.end() ? nullptr : &found->second;
}

const ControlState* WindowHost::state(int number) const {
  auto found = controls_.find(number);
  return found == controls_.end() ? nullptr : &found->second;
}

int WindowHost::control(std::string_view use) const {
  if (use.empty()) return 0;
  for (const auto& [number, state] : controls_)
    if (state.use.size() == use.size() &&
        QString::fromStdString(state.use).compare(QString::fromUtf8(use.data(), int(use.size())),
                                                  Qt::CaseInsensitive) == 0)
      return number;
  return 0;
}

QWidget* WindowHost::controlWidget(int number) const {
  const ControlState* found = state(number);
  return found ? found->widget : nullptr;
}

int WindowHost::controlAt(QWidget* widget) const {
  for (QWidget* at = widget; at; at = at->parentWidget()) {
    QVariant tag = at->property(controlTag);
    if (tag.isValid() && controls_.count(tag.toInt())) return tag.toInt();
    if (at == client_ || at == toolbar_ || at == widget_) return 0;
  }
  return -1;
}

}  // namespace ui
