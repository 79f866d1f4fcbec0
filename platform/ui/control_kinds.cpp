// Each kind of control as the view shows it: the Qt widget made for it, the input it turns into
// events, and how its content properties show on the widget. Layer: platform/ui; the widgets
// only queue events and keep the user's input in the model.
#include "internal/control_kinds.h"

#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <map>

#include "internal/canvas_control.h"
#include "internal/qt_values.h"
#include "internal/text_control.h"
#include "internal/window_host.h"
#include "platform/ui/events.h"

namespace ui {

namespace {

void queue(WindowHost& host, int event, int number) {
  host.model().enqueue(host.model().inputEvent(event, number));
}

Value valueOf(const WindowHost& host, const ControlModel& state, Prop prop) {
  return host.model().controlProperty(state, prop);
}

// --- buttons ---

QWidget* makeButton(WindowHost& host, int number, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [&host, number] { queue(host, Event::Accepted, number); });
  return button;
}

void showButton(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* button = static_cast<QPushButton*>(widget);
  button->setText(toQt(valueOf(host, state, Prop::Text).text()));
  button->setDefault(valueOf(host, state, Prop::Default).number());
  std::string icon = valueOf(host, state, Prop::Icon).text();
  button->setIcon(icon.empty() ? QIcon() : QIcon(toQt(icon)));
}

// --- prompts ---

QWidget* makePrompt(WindowHost&, int, QWidget* parent) {
  return new QLabel(parent);
}

void showPrompt(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  static_cast<QLabel*>(widget)->setText(toQt(valueOf(host, state, Prop::Text).text()));
}

// --- entries ---

QWidget* makeEntry(WindowHost& host, int number, QWidget* parent) {
  auto* entry = new QLineEdit(parent);
  QObject::connect(entry, &QLineEdit::textEdited, [&host, number](const QString& text) {
    host.model().takeInput(number, Prop::Text, Value(fromQt(text)));
  });
  QObject::connect(entry, &QLineEdit::editingFinished, [&host, number, entry] {
    if (!entry->isModified()) return;
    entry->setModified(false);
    queue(host, Event::Accepted, number);
  });
  return entry;
}

void showEntry(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* entry = static_cast<QLineEdit*>(widget);
  QString text = toQt(valueOf(host, state, Prop::Text).text());
  if (entry->text() != text) entry->setText(text);
}

// --- check boxes ---

QWidget* makeCheck(WindowHost& host, int number, QWidget* parent) {
  auto* check = new QCheckBox(parent);
  QObject::connect(check, &QCheckBox::clicked, [&host, number](bool checked) {
    host.model().takeInput(number, Prop::Checked, Value(checked ? 1 : 0));
    queue(host, Event::Accepted, number);
  });
  return check;
}

void showCheck(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* check = static_cast<QCheckBox*>(widget);
  check->setText(toQt(valueOf(host, state, Prop::Text).text()));
  check->setChecked(valueOf(host, state, Prop::Checked).number());
}

// --- text controls ---

QWidget* makeText(WindowHost& host, int number, QWidget* parent) {
  // An editor is costly to make; most text controls are only looked at.
  return new widgets::TextStandIn(&host, number, parent);
}

void showText(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  // The stand-in paints the text itself; the editor, once made, is given it.
  auto* edit = qobject_cast<QPlainTextEdit*>(widget);
  if (!edit) return;
  QString text = toQt(valueOf(host, state, Prop::Text).text());
  if (edit->toPlainText() != text) edit->setPlainText(text);
}

// --- spin boxes ---

QWidget* makeSpin(WindowHost& host, int number, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(-2147483647, 2147483647);
  QObject::connect(spin, &QSpinBox::valueChanged, [&host, number](int value) {
    const ControlModel* edited = host.model().state(number);
    if (!edited) return;
    auto shown = edited->values.find(Prop::Text);
    if (shown != edited->values.end() && shown->second == Value(value)) return;
    host.model().takeInput(number, Prop::Text, Value(value));
    queue(host, Event::NewSelection, number);
  });
  QObject::connect(spin, &QSpinBox::editingFinished,
                   [&host, number] { queue(host, Event::Accepted, number); });
  return spin;
}

void showSpin(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* spin = static_cast<QSpinBox*>(widget);
  if (state.values.count(Prop::RangeLow) || state.values.count(Prop::RangeHigh))
    spin->setRange(int(valueOf(host, state, Prop::RangeLow).number()),
                   int(valueOf(host, state, Prop::RangeHigh).number()));
  spin->setSingleStep(std::max(1, int(valueOf(host, state, Prop::Step).number())));
  QSignalBlocker quiet(spin);
  spin->setValue(int(valueOf(host, state, Prop::Text).number()));
}

// --- progress bars ---

QWidget* makeProgress(WindowHost&, int, QWidget* parent) {
  auto* progress = new QProgressBar(parent);
  progress->setTextVisible(false);
  return progress;
}

void showProgress(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* progress = static_cast<QProgressBar*>(widget);
  long high = state.values.count(Prop::RangeHigh) ? valueOf(host, state, Prop::RangeHigh).number() : 100;
  progress->setRange(int(valueOf(host, state, Prop::RangeLow).number()), int(high));
  progress->setValue(int(valueOf(host, state, Prop::Progress).number()));
}

// --- panels ---

QWidget* makePanel(WindowHost&, int, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::StyledPanel);
  return frame;
}

// --- controls the runtime paints ---

QWidget* makeCanvas(WindowHost& host, int number, QWidget* parent) {
  return new widgets::CanvasWidget(&host, number, parent);
}

}  // namespace

bool KindView::isContent(Prop prop) const {
  return std::find(contentProps.begin(), contentProps.end(), prop) != contentProps.end();
}

const KindView& kindView(ControlKind kind) {
  static const KindView canvas{makeCanvas, nullptr, {}, true};
  static const std::map<ControlKind, KindView> kinds = {
      {ControlKind::Button, {makeButton, showButton, {Prop::Text, Prop::Default, Prop::Icon}}},
      {ControlKind::Prompt, {makePrompt, showPrompt, {Prop::Text}}},
      {ControlKind::Entry, {makeEntry, showEntry, {Prop::Text}}},
      {ControlKind::Check, {makeCheck, showCheck, {Prop::Text, Prop::Checked}}},
      {ControlKind::Text, {makeText, showText, {Prop::Text}}},
      {ControlKind::Spin, {makeSpin, showSpin, {Prop::Text, Prop::RangeLow, Prop::RangeHigh, Prop::Step}}},
      {ControlKind::Progress,
       {makeProgress, showProgress, {Prop::RangeLow, Prop::RangeHigh, Prop::Progress}}},
      {ControlKind::Panel, {makePanel, nullptr, {}}},
  };
  auto found = kinds.find(kind);
  return found == kinds.end() ? canvas : found->second;
}

}  // namespace ui
