// Each kind of control as the view shows it: the Qt widget made for it, the input it turns into
// events, and how its content properties show on the widget. Layer: platform/ui; the widgets
// only queue events and keep the user's input in the model.
#include "internal/control_kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "internal/canvas_control.h"
#include "internal/disabled_picture.h"
#include "internal/list_control.h"
#include "internal/list_format.h"
#include "internal/qt_values.h"
#include "internal/text_control.h"
#include "internal/window_host.h"
#include "platform/picture/picture_format.h"
#include "platform/ui/events.h"

namespace ui {

namespace {

Value valueOf(const WindowHost& host, const ControlModel& state, Prop prop) {
  return host.model().controlProperty(state, prop);
}

// --- buttons ---

QWidget* makeButton(WindowHost& host, int number, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked,
                   [&host, number] { host.queueInput(Event::Accepted, number); });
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

// A text without its access-key marks: "&" before the key letter goes, "&&" is a plain "&".
QString withoutAccessMarks(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// A prompt high enough for two lines or more wraps its words onto them; a one-line prompt never
// does, so that a text too long shows its beginning rather than a middle line.
class PromptLabel : public QLabel {
 public:
  explicit PromptLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // a prompt shows its text as written, never as markup
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    setWordWrap(height() >= 2 * fontMetrics().lineSpacing());
    QLabel::resizeEvent(event);
  }
};

QWidget* makePrompt(WindowHost&, int, QWidget* parent) {
  return new PromptLabel(parent);
}

// The "&" of a prompt's text marks the access key that moves to the control after it (the
// label's buddy, which Qt underlines and handles); a prompt with no such control shows its text
// without the marks.
void showPrompt(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* label = static_cast<QLabel*>(widget);
  const QString text = toQt(valueOf(host, state, Prop::Text).text());
  label->setText(label->buddy() ? text : withoutAccessMarks(text));
}

// --- entries ---

bool isNumericPicture(const std::string& picture) {
  return picture.size() >= 2 && picture[0] == '@' && (picture[1] == 'n' || picture[1] == 'N');
}

// A value as a field with picture shows it; a number's leading blanks are left out, since the
// field itself puts it at its right.
QString shownValue(const std::string& picture, const std::string& value) {
  if (picture.empty()) return toQt(value);
  QString shown = picture::formatPicture(toQt(picture), picture::FieldValue::fromText(toQt(value)));
  return isNumericPicture(picture) ? shown.trimmed() : shown;
}

// An entry as the platform's: text the window put in before the user reached the entry is selected
// when the entry gets the focus, so that what the user types replaces it. A click places the caret
// instead, and text written while the user is in the entry (its window's focus, active or not)
// leaves the caret and selection to the user.
class Entry : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // Shows text the window put in.
  void fill(const QString& text) {
    setText(text);
    if (window()->focusWidget() != this) filledForUser_ = true;
  }
  // The user typed: the text is theirs.
  void takeEdit() { filledForUser_ = false; }
  // The window places the caret itself: the text stays unselected when the entry gets the focus.
  void placeCaret(int offset) {
    deselect();
    setCursorPosition(offset);
    filledForUser_ = false;
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (filledForUser_ && event->reason() != Qt::MouseFocusReason) selectAll();
    filledForUser_ = false;
  }

 private:
  bool filledForUser_ = false;  // the window filled it since the user last was in it
};

QWidget* makeEntry(WindowHost& host, int number, QWidget* parent) {
  auto* entry = new Entry(parent);
  QObject::connect(entry, &QLineEdit::textEdited, [&host, number, entry](const QString& text) {
    entry->takeEdit();
    // The value is what the typed text means under the entry's picture.
    const std::string picture = host.model().property(number, Prop::Picture, 0).text();
    const QString value = picture.empty() ? text : picture::deformatPicture(toQt(picture), text);
    host.model().takeInput(number, Prop::Text, Value(fromQt(value)));
    // An immediate entry tells its procedure of each change, as a window that answers the text
    // before the entry is left (a button enabled by it) needs.
    if (host.model().property(number, Prop::Imm, 0).number())
      host.queueTakenInput(Event::NewSelection, number, {Prop::Text});
  });
  QObject::connect(entry, &QLineEdit::editingFinished, [&host, number, entry] {
    if (!entry->isModified()) return;
    entry->setModified(false);
    host.showChanged(number, Prop::Text);  // the value shown through the picture again
    host.queueTakenInput(Event::Accepted, number, {Prop::Text});
  });
  return entry;
}

void showEntry(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* entry = static_cast<Entry*>(widget);
  const std::string picture = valueOf(host, state, Prop::Picture).text();
  QString text = shownValue(picture, valueOf(host, state, Prop::Text).text());
  if (entry->text() != text) entry->fill(text);
  entry->setAlignment(isNumericPicture(picture) ? Qt::AlignRight : Qt::AlignLeft);
  // A string picture's size is the most that can be typed.
  int size = 32767;
  if (picture.size() > 2 && (picture[1] == 's' || picture[1] == 'S')) size = std::atoi(picture.c_str() + 2);
  // Set only when it changes: setting it puts the caret at the end, under the user's typing.
  if (const int maxLength = size > 0 ? size : 32767; entry->maxLength() != maxLength)
    entry->setMaxLength(maxLength);
}

// --- check boxes ---

QWidget* makeCheck(WindowHost& host, int number, QWidget* parent) {
  auto* check = new QCheckBox(parent);
  QObject::connect(check, &QCheckBox::clicked, [&host, number](bool checked) {
    host.model().takeInput(number, Prop::Checked, Value(checked ? 1 : 0));
    host.queueTakenInput(Event::Accepted, number, {Prop::Checked});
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

// A spin box that shows its value through a picture and reads typed text back through it.
class PictureSpin : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;
  void setPicture(const std::string& picture) {
    if (picture == picture_) return;
    picture_ = picture;
    setAlignment(isNumericPicture(picture) ? Qt::AlignRight : Qt::AlignLeft);
    lineEdit()->setText(textFromValue(value()));
  }
  // While the runtime shows what the program wrote: a value the range moves then is no input of
  // the user's. Showing it also ends what the user changed before.
  bool isShowing() const { return showing_; }
  void setShowing(bool showing) {
    showing_ = showing;
    if (showing) edited_ = false;
  }
  // The user changed the value since the program last showed one.
  bool isEdited() const { return edited_; }
  void setEdited() { edited_ = true; }

 protected:
  QString textFromValue(int value) const override {
    return picture_.empty() ? QSpinBox::textFromValue(value) : shownValue(picture_, std::to_string(value));
  }
  int valueFromText(const QString& text) const override {
    if (picture_.empty()) return QSpinBox::valueFromText(text);
    return int(picture::deformatPicture(toQt(picture_), text).toDouble());
  }
  QValidator::State validate(QString& text, int& position) const override {
    if (picture_.empty()) return QSpinBox::validate(text, position);
    const int typed = valueFromText(text);
    return typed >= minimum() && typed <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
  }

 private:
  std::string picture_;
  bool showing_ = false;
  bool edited_ = false;
};

QWidget* makeSpin(WindowHost& host, int number, QWidget* parent) {
  auto* spin = new PictureSpin(parent);
  spin->setRange(-2147483647, 2147483647);
  QObject::connect(spin, &QSpinBox::valueChanged, [&host, number, spin](int value) {
    const ControlModel* edited = host.model().state(number);
    if (!edited) return;
    auto shown = edited->values.find(Prop::Text);
    if (shown != edited->values.end() && shown->second == Value(value)) return;
    host.model().takeInput(number, Prop::Text, Value(value));
    if (spin->isShowing()) return host.queueInput(Event::NewSelection, number);
    spin->setEdited();
    host.queueTakenInput(Event::NewSelection, number, {Prop::Text});
  });
  // Also when the spin box only loses the focus: the value then is the program's, not to be taken again.
  QObject::connect(spin, &QSpinBox::editingFinished, [&host, number, spin] {
    if (spin->isEdited())
      host.queueTakenInput(Event::Accepted, number, {Prop::Text});
    else
      host.queueInput(Event::Accepted, number);
  });
  return spin;
}

void showSpin(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* spin = static_cast<PictureSpin*>(widget);
  spin->setShowing(true);
  spin->setPicture(valueOf(host, state, Prop::Picture).text());
  if (state.values.count(Prop::RangeLow) || state.values.count(Prop::RangeHigh))
    spin->setRange(int(valueOf(host, state, Prop::RangeLow).number()),
                   int(valueOf(host, state, Prop::RangeHigh).number()));
  spin->setSingleStep(std::max(1, int(valueOf(host, state, Prop::Step).number())));
  {
    QSignalBlocker quiet(spin);
    spin->setValue(int(valueOf(host, state, Prop::Text).number()));
  }
  spin->setShowing(false);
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

// --- drop lists ---

QWidget* makeDrop(WindowHost& host, int number, QWidget* parent) {
  auto* drop = new QComboBox(parent);
  drop->setEditable(false);
  // The user's choice: a changed one is a new selection, and every choice is accepted.
  QObject::connect(drop, &QComboBox::activated, [&host, number](int index) {
    const ControlModel* state = host.model().state(number);
    if (!state || index < 0) return;
    const std::vector<std::string> items = host.model().dropItems(*state);
    if (std::size_t(index) >= items.size()) return;
    const bool changed = host.model().controlProperty(*state, Prop::Selected).number() != index + 1;
    host.model().takeInput(number, Prop::Selected, Value(index + 1));
    host.model().takeInput(number, Prop::Text, Value(items[std::size_t(index)]));
    if (changed) host.queueTakenInput(Event::NewSelection, number, {Prop::Selected, Prop::Text});
    host.queueTakenInput(Event::Accepted, number, {Prop::Selected, Prop::Text});
  });
  return drop;
}

void showDrop(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* drop = static_cast<QComboBox*>(widget);
  QSignalBlocker quiet(drop);
  // Items from a queue show through the picture of the format's first column.
  std::string picture;
  if (auto columns = parseListFormat(valueOf(host, state, Prop::Format).text()); columns && !columns->empty())
    picture = columns->front().picture;
  QStringList items;
  for (const std::string& item : host.model().dropItems(state))
    items << shownValue(picture, item);
  QStringList shown;
  for (int i = 0; i < drop->count(); ++i)
    shown << drop->itemText(i);
  if (shown != items) {
    drop->clear();
    drop->addItems(items);
  }
  const long selected = valueOf(host, state, Prop::Selected).number();
  drop->setCurrentIndex(selected >= 1 && selected <= drop->count() ? int(selected - 1) : -1);
}

// --- sheets and their tabs ---

// One empty page per tab: the controls on a tab are the window's own, shown and hidden with it.
QWidget* makeSheet(WindowHost& host, int number, QWidget* parent) {
  auto* sheet = new QTabWidget(parent);
  QObject::connect(sheet, &QTabWidget::currentChanged, [&host, number, sheet](int index) {
    if (index < 0) return;
    const int place = sheet->widget(index)->property("tabPlace").toInt();
    host.model().takeInput(number, Prop::Selected, Value(place));
    host.applyToMembers(number, Prop::Hide);
    host.queueInput(Event::NewSelection, number);
  });
  return sheet;
}

void showSheet(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* sheet = static_cast<QTabWidget*>(widget);
  const WindowModel& model = host.model();
  QSignalBlocker quiet(sheet);
  for (int place = 1; int tab = model.memberAt(state.number, place); ++place) {
    if (sheet->count() < place) {
      auto* page = new QWidget;
      page->setProperty("tabPlace", place);
      sheet->addTab(page, QString());
    }
    const ControlModel& shown = *model.state(tab);
    sheet->setTabText(place - 1, toQt(model.controlProperty(shown, Prop::Text).text()));
    sheet->setTabVisible(place - 1, !model.controlProperty(shown, Prop::Hide).number());
  }
  const long selected = valueOf(host, state, Prop::Selected).number();
  if (selected >= 1 && selected <= sheet->count()) sheet->setCurrentIndex(int(selected - 1));
  sheet->tabBar()->setVisible(!valueOf(host, state, Prop::Wizard).number());
}

// A tab shows through its sheet: its own widget is an empty place holder.
QWidget* makeTab(WindowHost&, int, QWidget* parent) {
  auto* tab = new QWidget(parent);
  tab->setAttribute(Qt::WA_TransparentForMouseEvents);
  return tab;
}

// --- options and their radio buttons ---

QWidget* makeOption(WindowHost&, int, QWidget* parent) {
  auto* option = new QGroupBox(parent);
  option->setAttribute(Qt::WA_TransparentForMouseEvents);
  return option;
}

void showOption(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* option = static_cast<QGroupBox*>(widget);
  option->setTitle(toQt(valueOf(host, state, Prop::Text).text()));
  option->setFlat(!valueOf(host, state, Prop::Boxed).number());
}

// A radio button that, showing an icon instead of its round indicator, is chosen by a click
// anywhere on it.
class RadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override {
    return icon().isNull() ? QRadioButton::hitButton(pos) : rect().contains(pos);
  }
};

// Choosing a radio chooses it in its option, which reports it as accepted.
QWidget* makeRadio(WindowHost& host, int number, QWidget* parent) {
  auto* radio = new RadioButton(parent);
  radio->setAutoExclusive(false);
  QObject::connect(radio, &QRadioButton::clicked, [&host, number] {
    const ControlModel* state = host.model().state(number);
    if (!state || !state->parent) return;
    const int option = state->parent;
    host.model().takeInput(option, Prop::Selected, Value(host.model().placeInParent(number)));
    host.applyToMembers(option, Prop::Selected);
    host.queueTakenInput(Event::Accepted, option, {Prop::Selected});
  });
  return radio;
}

void showRadio(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* radio = static_cast<QRadioButton*>(widget);
  const WindowModel& model = host.model();
  radio->setText(toQt(valueOf(host, state, Prop::Text).text()));
  // A radio with an icon is a toggle of its picture: no round indicator, the chosen one framed.
  const std::string icon = valueOf(host, state, Prop::Icon).text();
  radio->setIcon(icon.empty() ? QIcon() : iconWithDisabledLook(toQt(icon), radio->palette()));
  radio->setStyleSheet(icon.empty() ? QString()
                                    : QStringLiteral("QRadioButton::indicator { width: 0; height: 0; }"
                                                     "QRadioButton { border: 1px solid transparent; }"
                                                     "QRadioButton:checked { border: 1px solid palette(dark);"
                                                     " background: palette(midlight); }"));
  const ControlModel* option = model.state(state.parent);
  QSignalBlocker quiet(radio);
  radio->setChecked(option && model.controlProperty(*option, Prop::Selected).number() ==
                                  model.placeInParent(state.number));
}

// --- panels ---

QWidget* makePanel(WindowHost&, int, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::StyledPanel);
  return frame;
}

// --- lists ---

QWidget* makeList(WindowHost& host, int number, QWidget* parent) {
  return new widgets::ListWidget(host, number, parent);
}

void showList(const WindowHost&, const ControlModel& state, QWidget* widget) {
  static_cast<widgets::ListWidget*>(widget)->showContent(state);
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
      {ControlKind::Entry, {makeEntry, showEntry, {Prop::Text, Prop::Picture}}},
      {ControlKind::Check, {makeCheck, showCheck, {Prop::Text, Prop::Checked}}},
      {ControlKind::Text, {makeText, showText, {Prop::Text}}},
      {ControlKind::Spin,
       {makeSpin, showSpin, {Prop::Text, Prop::RangeLow, Prop::RangeHigh, Prop::Step, Prop::Picture}}},
      {ControlKind::Progress,
       {makeProgress, showProgress, {Prop::RangeLow, Prop::RangeHigh, Prop::Progress}}},
      {ControlKind::Panel, {makePanel, nullptr, {}}},
      // From on a list or drop list: its rows changed.
      {ControlKind::List,
       {makeList,
        showList,
        {Prop::Format, Prop::From, Prop::Selected, Prop::VScroll, Prop::VScrollPos, Prop::IconList}}},
      {ControlKind::Drop, {makeDrop, showDrop, {Prop::From, Prop::Selected, Prop::Text, Prop::Format}}},
      {ControlKind::Sheet, {makeSheet, showSheet, {Prop::Selected, Prop::Wizard}}},
      {ControlKind::Tab, {makeTab, nullptr, {}}},
      {ControlKind::Option, {makeOption, showOption, {Prop::Text, Prop::Boxed}}},
      {ControlKind::Radio, {makeRadio, showRadio, {Prop::Text, Prop::Icon}}},
  };
  auto found = kinds.find(kind);
  return found == kinds.end() ? canvas : found->second;
}

void placeEntryCaret(QWidget* widget, int offset) {
  if (auto* entry = dynamic_cast<Entry*>(widget)) entry->placeCaret(offset);
}

}  // namespace ui
