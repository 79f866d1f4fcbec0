// Shows a control's logical properties on its Qt widget or menu action: all of them when the
// control is made or the window's unit or font changes, else only what one written property
// affects. Layer: platform/ui; it reads the properties and never changes them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include "platform/ui/text_control.h"
#include "platform/ui/window_host.h"
#include "platform/ui/window_widgets.h"

namespace ui {

namespace {

// Controls the runtime paints itself: they have no enabled state of their own.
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

bool isFontProp(Prop prop) {
  return prop == Prop::FontName || prop == Prop::FontSize || prop == Prop::FontStyle;
}

// What a button, label, entry, check box, spin box or progress bar shows of its properties.
bool isContentProp(Prop prop) {
  switch (prop) {
    case Prop::Text:
    case Prop::Default:
    case Prop::Icon:
    case Prop::Checked:
    case Prop::RangeLow:
    case Prop::RangeHigh:
    case Prop::Step:
    case Prop::Progress:
      return true;
    default:
      return false;
  }
}

// Whether a write of prop may change the control's natural size: its text, font or what else a
// Qt widget measures itself with; any write for an image, whose file may have changed on disk.
bool mayResize(ControlKind kind, Prop prop) {
  return prop == Prop::Text || isFontProp(prop) || isContentProp(prop) || kind == ControlKind::Image;
}

void applyAction(const WindowHost& host, ControlState& state) {
  auto value = [&](Prop prop) { return host.controlProperty(state, prop); };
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
}

void applyFont(const WindowHost& host, ControlState& state) {
  auto font = host.controlFontSpec(state.number);
  if (state.shownFont == font) return;  // a font change is costly
  state.widget->setFont(fontFrom(std::get<0>(font), std::get<1>(font), std::get<2>(font)));
  state.shownFont = std::move(font);
}

void applyContent(const WindowHost& host, ControlState& state) {
  auto value = [&](Prop prop) { return host.controlProperty(state, prop); };
  QWidget* widget = state.widget;
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(QString::fromStdString(value(Prop::Text).text()));
    button->setDefault(value(Prop::Default).number());
    std::string icon = value(Prop::Icon).text();
    button->setIcon(icon.empty() ? QIcon() : QIcon(QString::fromStdString(icon)));
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(QString::fromStdString(value(Prop::Text).text()));
  } else if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
    QString text = QString::fromStdString(value(Prop::Text).text());
    if (entry->text() != text) entry->setText(text);
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    check->setText(QString::fromStdString(value(Prop::Text).text()));
    check->setChecked(value(Prop::Checked).number());
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
    QString text = QString::fromStdString(value(Prop::Text).text());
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
}

void applyEnabled(const WindowHost& host, ControlState& state) {
  if (!isCanvasKind(state.kind))
    state.widget->setEnabled(!host.controlProperty(state, Prop::Disable).number());
}

void applyTextColor(const WindowHost& host, ControlState& state) {
  long fontColor = host.textColor(state.number);
  QColor textColor =
      fontColor == -1 ? QApplication::palette().color(QPalette::WindowText) : widgets::toQColor(fontColor);
  const QPalette& shown = state.widget->palette();
  if (shown.color(QPalette::WindowText) == textColor && shown.color(QPalette::Text) == textColor &&
      shown.color(QPalette::ButtonText) == textColor)
    return;
  QPalette palette = shown;
  palette.setColor(QPalette::WindowText, textColor);
  palette.setColor(QPalette::Text, textColor);
  palette.setColor(QPalette::ButtonText, textColor);
  state.widget->setPalette(palette);
}

void applyTip(const WindowHost& host, ControlState& state) {
  QString tip = QString::fromStdString(host.controlProperty(state, Prop::Tip).text());
  if (state.widget->toolTip() != tip) state.widget->setToolTip(tip);
}

void applyCursor(const WindowHost& host, ControlState& state) {
  QWidget* widget = state.widget;
  long cursorNumber = host.controlProperty(state, Prop::Cursor).number();
  if (cursorNumber > 0)
    widget->setCursor(widgets::cursorShape(Cursor(cursorNumber)));
  else if (dynamic_cast<widgets::TextStandIn*>(widget))
    widget->setCursor(Qt::IBeamCursor);  // as over the editor's text
  else if (widget->testAttribute(Qt::WA_SetCursor))
    widget->unsetCursor();
}

void applyTracking(const WindowHost& host, ControlState& state) {
  state.widget->setMouseTracking(host.controlProperty(state, Prop::Imm).number());
}

void applyVisibility(const WindowHost& host, ControlState& state) {
  // Hidden itself or in a hidden group, however deep.
  bool hidden = host.controlProperty(state, Prop::Hide).number();
  for (int parent = state.parent; !hidden && parent;) {
    const ControlState* group = host.state(parent);
    if (!group) break;
    hidden = host.property(parent, Prop::Hide, 0).number();
    parent = group->parent;
  }
  state.widget->setVisible(!hidden);
}

}  // namespace

void WindowHost::applyAll(ControlState& state) {
  if (state.action) return applyAction(*this, state);
  if (!state.widget) return;
  applyFont(*this, state);
  applyContent(*this, state);
  applyEnabled(*this, state);
  applyTextColor(*this, state);
  applyTip(*this, state);
  applyCursor(*this, state);
  applyTracking(*this, state);
  state.widget->setGeometry(pixelRect(state.number));
  applyVisibility(*this, state);
  state.widget->update();
}

void WindowHost::applyProperty(ControlState& state, Prop prop) {
  if (state.action) return applyAction(*this, state);
  if (!state.widget) return;
  // Everything else the widget shows is as the earlier writes left it; the steps keep
  // applyAll's order.
  if (isFontProp(prop)) applyFont(*this, state);
  if (isContentProp(prop)) applyContent(*this, state);
  if (prop == Prop::Disable) applyEnabled(*this, state);
  if (prop == Prop::FontColor) applyTextColor(*this, state);
  if (prop == Prop::Tip) applyTip(*this, state);
  if (prop == Prop::Cursor) applyCursor(*this, state);
  if (prop == Prop::Imm) applyTracking(*this, state);
  if (mayResize(state.kind, prop)) state.widget->setGeometry(pixelRect(state.number));
  // A group destroyed since the last write no longer hides its former members: seen again on
  // their next write of any property.
  applyVisibility(*this, state);
  state.widget->update();
}

}  // namespace ui
