// Shows a control's logical properties on its Qt widget or menu action: all of them when the
// control is made or the window's unit or font changes, else only what one written property
// affects; and the window's own properties on the window. Layer: platform/ui; it reads the
// model and never changes it.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "internal/control_kinds.h"
#include "internal/item_view.h"
#include "internal/qt_values.h"
#include "internal/text_control.h"
#include "internal/window_host.h"
#include "internal/window_widgets.h"

namespace ui {

namespace {

bool isFontProp(Prop prop) {
  return prop == Prop::FontName || prop == Prop::FontSize || prop == Prop::FontStyle;
}

bool isPlacingProp(Prop prop) {
  return prop == Prop::Xpos || prop == Prop::Ypos || prop == Prop::Width || prop == Prop::Height;
}

// Whether a write of prop may change the control's natural size: its text, font or what else a
// Qt widget measures itself with; any write for an image, whose file may have changed on disk.
bool mayResize(const ControlModel& state, Prop prop) {
  return prop == Prop::Text || isFontProp(prop) || kindView(state.kind).isContent(prop) ||
         state.kind == ControlKind::Image;
}

// Whether a write of prop may change how a control looks; the others concern its input only.
bool changesLook(Prop prop) {
  switch (prop) {
    case Prop::Tip:
    case Prop::Imm:
    case Prop::Cursor:
    case Prop::DragID:
    case Prop::DropID:
    case Prop::Msg:
    case Prop::Hlp:
    case Prop::Alrt:
      return false;
    default:
      return true;
  }
}

void applyAction(const WindowModel& model, const ControlModel& state, const ControlView& view) {
  auto value = [&](Prop prop) { return model.controlProperty(state, prop); };
  const bool enabled = !value(Prop::Disable).number();
  // A menu's own widget is disabled too: Qt enables a menu's action again whenever the menu's
  // widget is enabled with its window (after a dialog blocked the window, say). A widget disabled
  // by itself stays disabled when its window is enabled again.
  if (view.menu) view.menu->setEnabled(enabled);
  view.action->setEnabled(enabled);
  view.action->setVisible(!value(Prop::Hide).number());
  if (state.kind == ControlKind::Item && !view.action->isSeparator()) {
    view.action->setText(toQt(value(Prop::Text).text()));
    bool checked = value(Prop::Checked).number();
    view.action->setCheckable(checked || view.action->isCheckable());
    view.action->setChecked(checked);
  } else if (view.menu) {
    view.menu->setTitle(toQt(value(Prop::Text).text()));
  }
}

void applyFont(const WindowHost& host, const ControlModel& state, ControlView& view) {
  FontSpec font = host.model().controlFontSpec(state.number);
  if (view.shownFont == font) return;  // a font change is costly
  view.widget->setFont(host.fontOf(font));
  view.shownFont = std::move(font);
}

void applyContent(const WindowHost& host, const ControlModel& state, ControlView& view) {
  if (auto show = kindView(state.kind).showContent) show(host, state, view.widget);
}

// Disabled by itself or by a group it lies in. The widget's own flag (not whether it shows enabled,
// which a dialog blocking the window changes too) is compared.
void applyEnabled(const WindowModel& model, const ControlModel& state, ControlView& view) {
  if (kindView(state.kind).painted) return;
  const bool disabled = model.isDisabled(state);
  if (view.widget->testAttribute(Qt::WA_ForceDisabled) != disabled) view.widget->setEnabled(!disabled);
}

void applyTextColor(const WindowModel& model, const ControlModel& state, ControlView& view) {
  // The control's own colour while it is enabled; disabled, the style's disabled colour, so that
  // it looks disabled whatever its colour. With no colour of its own, the style's throughout.
  const long fontColor = model.textColor(state.number);
  const QPalette standard = QApplication::palette(view.widget);
  QPalette palette = view.widget->palette();
  bool changed = false;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      const QColor wanted =
          fontColor == -1 || group == QPalette::Disabled ? standard.color(group, role) : toQColor(fontColor);
      if (palette.color(group, role) == wanted) continue;
      palette.setColor(group, role, wanted);
      changed = true;
    }
  if (changed) view.widget->setPalette(palette);
}

void applyTip(const WindowModel& model, const ControlModel& state, ControlView& view) {
  QString tip = toQt(model.controlProperty(state, Prop::Tip).text());
  if (view.widget->toolTip() != tip) view.widget->setToolTip(tip);
}

void applyCursor(const WindowModel& model, const ControlModel& state, ControlView& view) {
  QWidget* widget = view.widget;
  long cursorNumber = model.controlProperty(state, Prop::Cursor).number();
  if (cursorNumber > 0)
    widget->setCursor(cursorShape(Cursor(cursorNumber)));
  else if (dynamic_cast<widgets::TextStandIn*>(widget))
    widget->setCursor(Qt::IBeamCursor);  // as over the editor's text
  else if (widget->testAttribute(Qt::WA_SetCursor))
    widget->unsetCursor();
}

void applyTracking(const WindowModel& model, const ControlModel& state, ControlView& view) {
  view.widget->setMouseTracking(model.controlProperty(state, Prop::Imm).number());
}

void applyVisibility(const WindowModel& model, const ControlModel& state, ControlView& view) {
  const bool hidden = model.isHidden(state);
  if (view.widget->isHidden() != hidden) view.widget->setVisible(!hidden);
}

}  // namespace

void WindowHost::applyAll(const ControlModel& state) {
  ControlView* view = this->state(state.number);
  if (!view) return;
  if (view->action) return applyAction(model_, state, *view);
  if (view->item) return showItem(state, *view, true);
  if (!view->widget) return;
  applyFont(*this, state, *view);
  applyContent(*this, state, *view);
  applyEnabled(model_, state, *view);
  applyTextColor(model_, state, *view);
  applyTip(model_, state, *view);
  applyCursor(model_, state, *view);
  applyTracking(model_, state, *view);
  view->widget->setGeometry(pixelRect(state.number));
  applyVisibility(model_, state, *view);
  repaintInView(view->widget);
}

void WindowHost::applyProperty(const ControlModel& state, Prop prop) {
  ControlView* view = this->state(state.number);
  if (!view) return;
  if (view->action) return applyAction(model_, state, *view);
  if (reshape(state, prop)) return;
  if (view->item) {
    if (view->heldAt) return;  // shown when its batch ends
    if (prop == Prop::Cursor) itemView_->showCursorOf(state.number);
    if (changesLook(prop)) showItem(state, *view, isPlacingProp(prop) || mayResize(state, prop));
    return;
  }
  if (!view->widget) return;
  // Everything else the widget shows is as the earlier writes left it; the steps keep
  // applyAll's order.
  if (isFontProp(prop)) applyFont(*this, state, *view);
  if (kindView(state.kind).isContent(prop)) applyContent(*this, state, *view);
  if (prop == Prop::FontColor) applyTextColor(model_, state, *view);
  if (prop == Prop::Tip) applyTip(model_, state, *view);
  if (prop == Prop::Cursor) applyCursor(model_, state, *view);
  if (prop == Prop::Imm) applyTracking(model_, state, *view);
  if (mayResize(state, prop)) view->widget->setGeometry(pixelRect(state.number));
  // A group destroyed since the last write no longer hides or disables its former members: seen
  // again on their next write of any property.
  applyEnabled(model_, state, *view);
  applyVisibility(model_, state, *view);
  repaintInView(view->widget);
}

void WindowHost::repaintInView(QWidget* widget) const {
  // A control's widget off the part of the client area in view is painted when it comes into view;
  // asked to repaint now, Qt would look through all of its siblings for those that cover it.
  if (widget->parentWidget() == client_ && (widget->geometry() & clientInView()).isEmpty()) return;
  widget->update();
}

void WindowHost::controlChanged(ControlModel& state, Prop prop) {
  // An image's file name (even an empty one) replaces the picture it was given in memory.
  if (prop == Prop::Text && state.kind == ControlKind::Image) images_.erase(state.number);
  QWidget* widget = controlWidget(state.number);
  if (isPlacingProp(prop) && widget) {
    // A control being placed only moves: nothing else it shows depends on where it is.
    widget->setGeometry(pixelRect(state.number));
    repaintInView(widget);
    return;
  }
  applyProperty(state, prop);
  // Controls in a group show and hide with it, and those on a sheet's tabs with the tab shown; they
  // are disabled with it too. The radios of an option show which one is chosen.
  if (prop == Prop::Hide || (state.kind == ControlKind::Sheet && prop == Prop::Selected))
    applyToMembers(state.number, Prop::Hide);
  if (prop == Prop::Disable) applyToMembers(state.number, Prop::Disable);
  if (state.kind == ControlKind::Option && prop == Prop::Selected)
    applyToMembers(state.number, Prop::Selected);
  // A tab's header is shown by its sheet.
  if (state.kind == ControlKind::Tab && (prop == Prop::Text || prop == Prop::Hide))
    if (const ControlModel* sheet = model_.state(state.parent))
      if (ControlView* view = this->state(sheet->number); view && view->widget)
        applyContent(*this, *sheet, *view);
}

void WindowHost::applyToMembers(int group, Prop prop) {
  for (int number : model_.members(group)) {
    const ControlModel* inner = model_.state(number);
    if (!inner) continue;
    if (prop == Prop::Hide || prop == Prop::Disable) {
      applyProperty(*inner, prop);
    } else if (ControlView* view = state(number); view && view->widget) {
      applyContent(*this, *inner, *view);
    }
    applyToMembers(number, prop);
  }
}

void WindowHost::windowChanged(Prop prop, int index) {
  if (widget_) applyWindowProperty(prop, index);
}

void WindowHost::applyWindowProperty(Prop prop, int index) {
  QWidget* outer = widget_->outer();
  Value value = model_.property(0, prop, index);
  switch (prop) {
    case Prop::Text:
      widget_->setWindowTitle(toQt(value.text()));
      break;
    case Prop::Xpos:
    case Prop::Ypos: {
      widgets::WindowWidget::ProgramPlacing placing(widget_);
      outer->move(placeOrigin() +
                  QPoint(int(std::lround(pixelsX(model_.property(0, Prop::Xpos, 0).number()))),
                         int(std::lround(pixelsY(model_.property(0, Prop::Ypos, 0).number())))));
      keepInsideFrame();
      if (floatsOver_) keepOnScreen();  // a tool window always fully on the screen
      break;
    }
    case Prop::Width:
    case Prop::Height: {
      widgets::WindowWidget::ProgramPlacing placing(widget_);
      // The client area takes the size; the frame, menus and bars around it (and an MDI child's
      // sub-window) come on top.
      const QSize extra = outer->size() - client_->size();
      const QSize client(
          std::max({1, int(std::lround(pixelsX(model_.property(0, Prop::Width, 0).number()))),
                    leastWidth_ - (widget_->width() - client_->width())}),
          std::max(1, int(std::lround(pixelsY(model_.property(0, Prop::Height, 0).number())))));
      if (scroll_) {
        client_->resize(client);
        fitScrolledWindow();
        break;
      }
      widget_->setGivenSize(widget_->size() - client_->size() + client);
      outer->resize(client + extra);
      keepInsideFrame();
      break;
    }
    case Prop::Timer:
      if (value.number() > 0)
        timer_->start(int(value.number() * 10));
      else
        timer_->stop();
      break;
    case Prop::Maximize: {
      widgets::WindowWidget::ProgramMaximizing maximizing(widget_);
      if (value.number())
        outer->showMaximized();
      else
        outer->showNormal();
      break;
    }
    case Prop::Thous:
    case Prop::MM:
    case Prop::FontName:  // controls without a font of their own take the window's as it is now
    case Prop::FontSize:
    case Prop::FontStyle:
    case Prop::FontColor:
      for (auto& [number, state] : model_.controls())
        applyAll(state);
      break;
    case Prop::StatusText: {
      std::size_t zone = std::size_t(index > 0 ? index : 1);
      if (zone <= statusZones_.size()) statusZones_[zone - 1]->setText(toQt(value.text()));
      break;
    }
    case Prop::Hide:
      outer->setVisible(!value.number());
      break;
    case Prop::Disable:
      outer->setEnabled(!value.number() && blockDepth_ == 0);
      break;
    case Prop::Icon:
      widget_->setWindowIcon(QIcon(toQt(value.text())));
      break;
    case Prop::MinWidth:
    case Prop::MinHeight:
      // The client area's least size; the window's frame, menus and bars come on top.
      client_->setMinimumSize(
          int(std::lround(pixelsX(std::max(0L, model_.property(0, Prop::MinWidth, 0).number())))),
          int(std::lround(pixelsY(std::max(0L, model_.property(0, Prop::MinHeight, 0).number())))));
      break;
    case Prop::Active:
      if (value.number()) outer->activateWindow();
      break;
    default:
      break;
  }
}

}  // namespace ui
