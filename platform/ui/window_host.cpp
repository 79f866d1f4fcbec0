// The runtime's side of a window: builds the Qt widgets from the declared structure, keeps each
// control's logical properties, converts units only when painting, and queues the window's
// events for its logical thread. Part of platform/ui; window procedures reach it via Window.
#include "platform/ui/window_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QIcon>
#include <QImage>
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

#include "platform/ui/runtime.h"
#include "platform/ui/scheduler.h"
#include "platform/ui/window_widgets.h"

namespace ui {

using detail::Runtime;
using detail::Scheduler;

namespace {

constexpr double screenDpi = 96.0;  // logical pixels per inch; units convert at this density
const char* controlTag = "tolmerinControl";

bool isCanvasKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::SString:
    case ControlKind::String:
    case ControlKind::Image:
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Group:
      return true;
    default:
      return false;
  }
}

QFont fontFrom(const std::string& name, int size, int style) {
  QFont font(QString::fromStdString(name));
  if (size > 0) font.setPixelSize(int(std::lround(size * screenDpi / 72.0)));
  int weight = style & 0xFFF;
  if (weight > 0) font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
  if (style & 0x1000) font.setItalic(true);
  if (style & 0x2000) font.setUnderline(true);
  return font;
}

// The identifier of list ("a,b") that ids also holds, or empty.
std::string commonId(const std::string& list, const std::vector<std::string>& ids) {
  QStringList accepted = QString::fromStdString(list).split(',', Qt::SkipEmptyParts);
  for (const QString& id : accepted) {
    std::string plain = id.trimmed().toStdString();
    for (const std::string& offered : ids)
      if (offered == plain) return plain;
  }
  return {};
}

}  // namespace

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
  QWidget* outer = widget_->outer();
  outer->hide();
  delete outer;  // the sub-window of an MDI child takes its window with it
  widget_ = nullptr;
  client_ = toolbar_ = nullptr;
  mdiArea_ = nullptr;
  timer_ = nullptr;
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
  int width = int(std::lround(pixelsX(property(0, Prop::Width, 0).number())));
  int height = int(std::lround(pixelsY(property(0, Prop::Height, 0).number())));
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
      QObject::connect(state.action, &QAction::triggered,
                       [this, number] { enqueue(inputEvent(Event::Accepted, number)); });
    }
  };
  for (const MenuSpec& menu : spec_.menus)
    addItem(nullptr, menu);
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
    case ControlKind::Text: {
      auto* text = new QPlainTextEdit(parent);
      QObject::connect(text, &QPlainTextEdit::textChanged, [this, number, text] {
        if (ControlState* edited = this->state(number))
          edited->values[Prop::Text] = Value(text->toPlainText().toStdString());
      });
      widget = text;
      break;
    }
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
  widget->setProperty(controlTag, number);
  widget->installEventFilter(filter_.get());
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    child->setProperty(controlTag, number);
    child->installEventFilter(filter_.get());
  }
  state.widget = widget;
  zOrder_.push_back(number);
  widget->show();
  widget->raise();
}

void WindowHost::applyAll(ControlState& state) {
  auto value = [&](Prop prop) { return property(state.number, prop, 0); };
  if (state.action) {
    state.action->setEnabled(!value(Prop::Disable).number());
    state.action->setVisible(!value(Prop::Hide).number());
    if (state.kind == ControlKind::Item && !state.action->isSeparator()) {
      state.action->setText(QString::fromStdString(value(Prop::Text).text()));
      bool checked = value(Prop::Checked).number();
      state.action->setCheckable(checked || state.action->isCheckable());
      state.action->setChecked(checked);
    } else if (state.menu) {
      state.menu->setTitle(QString::fromStdString(value(Prop::Text).text()));
    }
    return;
  }
  QWidget* widget = state.widget;
  if (!widget) return;
  QString text = QString::fromStdString(value(Prop::Text).text());
  widget->setFont(controlFont(state.number));
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(text);
    button->setDefault(value(Prop::Default).number());
    std::string icon = value(Prop::Icon).text();
    button->setIcon(icon.empty() ? QIcon() : QIcon(QString::fromStdString(icon)));
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
  } else if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
    if (entry->text() != text) entry->setText(text);
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    check->setText(text);
    check->setChecked(value(Prop::Checked).number());
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
    if (edit->toPlainText() != text) edit->setPlainText(text);
  } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    if (state.values.count(Prop::RangeLow) || state.values.count(Prop::RangeHigh))
      spin->setRange(int(value(Prop::RangeLow).number()), int(value(Prop::RangeHigh).number()));
    spin->setSingleStep(std::max(1, int(value(Prop::Step).number())));
    QSignalBlocker quiet(spin);
    spin->setValue(int(value(Prop::Text).number()));
  } else if (auto* progress = qobject_cast<QProgressBar*>(widget)) {
    long high = state.values.count(Prop::RangeHigh) ? value(Prop::RangeHigh).number() : 100;
    progress->setRange(int(value(Prop::RangeLow).number()), int(high));
    progress->setValue(int(value(Prop::Progress).number()));
  }
  if (!isCanvasKind(state.kind)) widget->setEnabled(!value(Prop::Disable).number());
  long fontColor = value(Prop::FontColor).number();
  QPalette palette = widget->palette();
  QColor textColor =
      fontColor == -1 ? QApplication::palette().color(QPalette::WindowText) : widgets::toQColor(fontColor);
  palette.setColor(QPalette::WindowText, textColor);
  palette.setColor(QPalette::Text, textColor);
  palette.setColor(QPalette::ButtonText, textColor);
  widget->setPalette(palette);
  widget->setToolTip(QString::fromStdString(value(Prop::Tip).text()));
  long cursorNumber = value(Prop::Cursor).number();
  if (cursorNumber > 0)
    widget->setCursor(widgets::cursorShape(Cursor(cursorNumber)));
  else
    widget->unsetCursor();
  widget->setMouseTracking(value(Prop::Imm).number());
  widget->setGeometry(pixelRect(state.number));
  bool hidden = value(Prop::Hide).number();
  for (int parent = state.parent; !hidden && parent;) {
    const ControlState* group = this->state(parent);
    if (!group) break;
    hidden = property(parent, Prop::Hide, 0).number();
    parent = group->parent;
  }
  widget->setVisible(!hidden);
  widget->update();
}

void WindowHost::create(int number, ControlKind kind, int parent) {
  if (number <= 0) throw std::invalid_argument("control numbers start at 1");
  if (controls_.count(number)) destroy(number);
  ControlState& state = controls_[number];
  state.number = number;
  state.kind = kind;
  state.parent = parent;
  lastNumber_ = std::max(lastNumber_, number);
  if (widget_) {
    createWidget(state);
    applyAll(state);
  }
}

void WindowHost::destroy(int number) {
  auto found = controls_.find(number);
  if (found == controls_.end()) return;
  delete found->second.widget;
  controls_.erase(found);
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), number), zOrder_.end());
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

// --- properties -----------------------------------------------------------------------------

Value WindowHost::property(int control, Prop prop, int index) const {
  if (control == 0) {
    if (prop == Prop::StatusText) {
      auto found = statusTexts_.find(index > 0 ? index : 1);
      return found == statusTexts_.end() ? Value() : found->second;
    }
    auto written = windowValues_.find(prop);
    if (written != windowValues_.end()) return written->second;
    switch (prop) {
      case Prop::Text:
        return Value(spec_.caption);
      case Prop::Xpos:
        return Value(widget_ ? unitsX(widget_->outer()->x()) : spec_.x);
      case Prop::Ypos:
        return Value(widget_ ? unitsY(widget_->outer()->y()) : spec_.y);
      case Prop::Width:
        return Value(spec_.width);
      case Prop::Height:
        return Value(spec_.height);
      case Prop::Thous:
        return Value(unit() == Unit::Thous ? 1 : 0);
      case Prop::MM:
        return Value(unit() == Unit::MM ? 1 : 0);
      case Prop::FontName:
        return Value(spec_.fontName);
      case Prop::FontSize:
        return Value(spec_.fontSize);
      case Prop::FontStyle:
        return Value(spec_.fontStyle);
      case Prop::Icon:
        return Value(spec_.icon);
      case Prop::DropID:
        return Value(spec_.dropId);
      case Prop::Maximize:
        return Value(widget_ && widget_->outer()->isMaximized() ? 1 : 0);
      case Prop::Active:
        return Value(widget_ && widget_->outer()->isActiveWindow() ? 1 : 0);
      case Prop::Alrt: {
        std::string list;
        for (int key : windowAlerts_)
          list += (list.empty() ? "" : ",") + std::to_string(key);
        return Value(list);
      }
      default:
        return Value();
    }
  }
  const ControlState* found = state(control);
  if (!found) return Value();
  if (prop == Prop::Type) return Value(int(found->kind));
  if (prop == Prop::Use) return Value(found->use);
  if (prop == Prop::Alrt) {
    std::string list;
    for (int key : found->alerts)
      list += (list.empty() ? "" : ",") + std::to_string(key);
    return Value(list);
  }
  auto written = found->values.find(prop);
  bool isSize = prop == Prop::Width || prop == Prop::Height;
  if (written != found->values.end() &&
      !(isSize && written->second.number() == 0 && found->kind != ControlKind::Line))
    return written->second;
  switch (prop) {
    case Prop::Width:
      return Value(unitsX(naturalPixels(control).width()));
    case Prop::Height:
      return Value(unitsY(naturalPixels(control).height()));
    case Prop::Xpos:
    case Prop::Ypos:
      return Value(0);
    case Prop::FontName:
      return property(0, Prop::FontName, 0);
    case Prop::FontSize:
      return property(0, Prop::FontSize, 0);
    case Prop::FontStyle:
      return property(0, Prop::FontStyle, 0);
    case Prop::FontColor:
    case Prop::Color:
    case Prop::Fill:
      return Value(-1);
    default:
      return Value();
  }
}

void WindowHost::setProperty(int control, Prop prop, const Value& value, int index) {
  if (control == 0) {
    if (prop == Prop::StatusText) {
      statusTexts_[index > 0 ? index : 1] = value;
    } else {
      windowValues_[prop] = value;
      if (prop == Prop::Thous && value.number()) windowValues_[Prop::MM] = Value(0);
      if (prop == Prop::MM && value.number()) windowValues_[Prop::Thous] = Value(0);
    }
    if (widget_) applyWindowProperty(prop, index);
    return;
  }
  ControlState* found = state(control);
  if (!found || prop == Prop::Type || prop == Prop::Use) return;
  if (prop == Prop::Alrt) {
    if (value.number()) found->alerts.insert(int(value.number()));
    return;
  }
  found->values[prop] = value;
  if ((prop == Prop::Left || prop == Prop::Center || prop == Prop::Right) && value.number()) {
    // One justification at a time.
    for (Prop other : {Prop::Left, Prop::Center, Prop::Right})
      if (other != prop) found->values[other] = Value(0);
  }
  applyAll(*found);
}

void WindowHost::applyWindowProperty(Prop prop, int index) {
  QWidget* outer = widget_->outer();
  Value value = property(0, prop, index);
  switch (prop) {
    case Prop::Text:
      widget_->setWindowTitle(QString::fromStdString(value.text()));
      break;
    case Prop::Xpos:
    case Prop::Ypos:
      outer->move(int(std::lround(pixelsX(property(0, Prop::Xpos, 0).number()))),
                  int(std::lround(pixelsY(property(0, Prop::Ypos, 0).number()))));
      break;
    case Prop::Width:
    case Prop::Height: {
      QSize extra = widget_->size() - client_->size();
      widget_->resize(
          std::max(1, int(std::lround(pixelsX(property(0, Prop::Width, 0).number())))) + extra.width(),
          std::max(1, int(std::lround(pixelsY(property(0, Prop::Height, 0).number())))) + extra.height());
      break;
    }
    case Prop::Timer:
      if (value.number() > 0)
        timer_->start(int(value.number() * 10));
      else
        timer_->stop();
      break;
    case Prop::Maximize:
      if (value.number())
        outer->showMaximized();
      else
        outer->showNormal();
      break;
    case Prop::Thous:
    case Prop::MM:
      for (auto& [number, state] : controls_)
        applyAll(state);
      break;
    case Prop::StatusText: {
      std::size_t zone = std::size_t(index > 0 ? index : 1);
      if (zone <= statusZones_.size()) statusZones_[zone - 1]->setText(QString::fromStdString(value.text()));
      break;
    }
    case Prop::Hide:
      outer->setVisible(!value.number());
      break;
    case Prop::Disable:
      outer->setEnabled(!value.number() && blockDepth_ == 0);
      break;
    case Prop::Icon:
      widget_->setWindowIcon(QIcon(QString::fromStdString(value.text())));
      break;
    case Prop::Active:
      if (value.number()) outer->activateWindow();
      break;
    default:
      break;
  }
}

// --- units and painting -------------------------------------------------------------------------

Unit WindowHost::unit() const {
  auto thous = windowValues_.find(Prop::Thous);
  if (thous != windowValues_.end() && thous->second.number()) return Unit::Thous;
  auto mm = windowValues_.find(Prop::MM);
  if (mm != windowValues_.end() && mm->second.number()) return Unit::MM;
  bool overridden = thous != windowValues_.end() || mm != windowValues_.end();
  return overridden ? Unit::Dialog : spec_.unit;
}

namespace {
// Dialog units: a quarter of the font's average character width, an eighth of its height.
QSizeF dialogBase(const WindowSpec& spec) {
  QFontMetricsF metrics(fontFrom(spec.fontName, spec.fontSize, spec.fontStyle));
  return QSizeF(metrics.averageCharWidth() / 4.0, metrics.height() / 8.0);
}
}  // namespace

double WindowHost::pixelsX(double units) const {
  switch (unit()) {
    case Unit::Thous:
      return units * screenDpi / 1000.0;
    case Unit::MM:
      return units * screenDpi / 25.4;
    case Unit::Dialog:
      break;
  }
  return units * dialogBase(spec_).width();
}

double WindowHost::pixelsY(double units) const {
  switch (unit()) {
    case Unit::Thous:
      return units * screenDpi / 1000.0;
    case Unit::MM:
      return units * screenDpi / 25.4;
    case Unit::Dialog:
      break;
  }
  return units * dialogBase(spec_).height();
}

int WindowHost::unitsX(double pixels) const {
  return int(std::lround(pixels / pixelsX(1.0)));
}

int WindowHost::unitsY(double pixels) const {
  return int(std::lround(pixels / pixelsY(1.0)));
}

QFont WindowHost::controlFont(int number) const {
  std::string name = property(number, Prop::FontName, 0).text();
  if (name.empty()) name = spec_.fontName;
  long size = property(number, Prop::FontSize, 0).number();
  long style = property(number, Prop::FontStyle, 0).number();
  return fontFrom(name, int(size > 0 ? size : spec_.fontSize), int(style));
}

QSize WindowHost::naturalPixels(int number) const {
  const ControlState* found = state(number);
  if (!found) return {};
  QString text = QString::fromStdString(property(number, Prop::Text, 0).text());
  QFontMetrics metrics(controlFont(number));
  switch (found->kind) {
    case ControlKind::String:
    case ControlKind::SString:
    case ControlKind::Prompt:
      return QSize(metrics.horizontalAdvance(text) + 2, metrics.height());
    case ControlKind::Group:
      return QSize(metrics.horizontalAdvance(text) + 16, metrics.height() + 8);
    case ControlKind::Image: {
      QImage image(text);
      return image.isNull() ? QSize(0, 0) : image.size();
    }
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Panel:
      return QSize(0, 0);
    default:
      return found->widget ? found->widget->sizeHint() : QSize(0, 0);
  }
}

QRect WindowHost::pixelRect(int number) const {
  const ControlState* found = state(number);
  if (!found) return {};
  auto written = [&](Prop prop) {
    auto at = found->values.find(prop);
    return at == found->values.end() ? 0L : at->second.number();
  };
  int x = int(std::lround(pixelsX(written(Prop::Xpos))));
  int y = int(std::lround(pixelsY(written(Prop::Ypos))));
  long width = written(Prop::Width);
  long height = written(Prop::Height);
  if (found->kind == ControlKind::Line) {
    // A line from (x, y) to (x + width, y + height), either of them negative; one pixel thick.
    int w = int(std::lround(pixelsX(width)));
    int h = int(std::lround(pixelsY(height)));
    return QRect(std::min(x, x + w), std::min(y, y + h), std::abs(w) + 1, std::abs(h) + 1);
  }
  QSize natural = (width > 0 && height > 0) ? QSize() : naturalPixels(number);
  int w = width > 0 ? int(std::lround(pixelsX(width))) : natural.width();
  int h = height > 0 ? int(std::lround(pixelsY(height))) : natural.height();
  return QRect(x, y, std::max(w, 1), std::max(h, 1));
}

// --- events -------------------------------------------------------------------------------------

EventRecord WindowHost::inputEvent(int event, int field, int keyCode) const {
  EventRecord record;
  record.event = event;
  record.field = field;
  record.keyCode = keyCode;
  record.mouseX = mouseX_;
  record.mouseY = mouseY_;
  record.sequence = Scheduler::instance().nextSequence();
  return record;
}

void WindowHost::enqueue(EventRecord record) {
  if (!open_ && record.event != Event::OpenWindow) return;
  if (record.sequence == 0) record.sequence = Scheduler::instance().nextSequence();
  // Mouse moves arriving faster than the procedure takes them replace the one still waiting.
  if (record.event == Event::MouseMove && !queue_.empty() && queue_.back().event == Event::MouseMove &&
      queue_.back().field == record.field) {
    queue_.back() = std::move(record);
    return;
  }
  queue_.push_back(std::move(record));
}

void WindowHost::post(int event, int control) {
  EventRecord record = inputEvent(event, control);
  record.posted = true;
  enqueue(std::move(record));
}

bool WindowHost::accept() {
  finishCurrent();
  if (!open_) return false;
  if (thread_ != Scheduler::instance().currentThread())
    throw std::logic_error("a window takes its events on its own logical thread");
  Scheduler::instance().waitUntil(std::function<long()>([this]() -> long {
    if (!open_) return 0;
    return queue_.empty() ? -1 : queue_.front().sequence;
  }));
  if (!open_) return false;
  current_ = std::move(queue_.front());
  queue_.pop_front();
  consumed_ = false;
  if (current_.posted) actOnPosted(current_);
  return true;
}

void WindowHost::finishCurrent() {
  EventRecord done = std::move(current_);
  current_ = EventRecord{};
  bool consumed = consumed_;
  consumed_ = false;
  if (!open_) return;
  if (done.event == Event::PreAlert) {
    if (consumed) {
      if (done.ownAction) done.ownAction();
    } else {
      done.event = Event::AlertKey;
      done.ownAction = nullptr;
      done.posted = false;
      queue_.push_front(std::move(done));
    }
  } else if ((done.event == Event::CloseWindow || done.event == Event::CloseDown) && !consumed) {
    closeNow();
  }
}

void WindowHost::actOnPosted(const EventRecord& record) {
  if (!widget_) return;
  QWidget* outer = widget_->outer();
  switch (record.event) {
    case Event::Maximize:
      outer->showMaximized();
      break;
    case Event::GainFocus:
      outer->raise();
      outer->activateWindow();
      break;
    case Event::Selected:
      select(record.field);
      break;
    default:
      break;
  }
}

std::string WindowHost::dropId() const {
  if (current_.drag && !current_.drag->datum.empty() && current_.event == Event::Drop)
    return current_.drag->datum;
  return current_.dropId;
}

void WindowHost::setDropId(std::string_view datum) {
  if (current_.drag)
    current_.drag->datum = std::string(datum);
  else if (activeDrag_)
    activeDrag_->datum = std::string(datum);
}

void WindowHost::alert(int control, int keyCode, bool on) {
  std::set<int>* keys = &windowAlerts_;
  if (control != 0) {
    ControlState* found = state(control);
    if (!found) return;
    keys = &found->alerts;
  }
  if (on)
    keys->insert(keyCode);
  else
    keys->erase(keyCode);
}

bool WindowHost::isAlerted(int control, int keyCode) const {
  if (windowAlerts_.count(keyCode)) return true;
  const ControlState* found = state(control);
  return found && found->alerts.count(keyCode);
}

void WindowHost::select(int control) {
  if (QWidget* widget = controlWidget(control)) widget->setFocus(Qt::OtherFocusReason);
}

void WindowHost::display() {
  for (auto& [number, state] : controls_)
    if (state.widget) state.widget->update();
}

void WindowHost::setBlocked(bool blocked) {
  blockDepth_ += blocked ? 1 : -1;
  if (widget_) widget_->outer()->setEnabled(blockDepth_ == 0 && !property(0, Prop::Disable, 0).number());
}

std::pair<int, std::string> WindowHost::dropTargetAt(QPointF global,
                                                     const std::vector<std::string>& ids) const {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    const ControlState* found = state(*it);
    if (!found || !found->widget || !found->widget->isVisible()) continue;
    QRect area(found->widget->mapToGlobal(QPoint(0, 0)), found->widget->size());
    if (!area.contains(global.toPoint())) continue;
    std::string id = commonId(property(*it, Prop::DropID, 0).text(), ids);
    if (!id.empty()) return {*it, id};
  }
  return {0, commonId(property(0, Prop::DropID, 0).text(), ids)};
}

}  // namespace ui
