// Text controls made cheaply: a painted stand-in until the control needs its editor, then the
// real editor in the stand-in's place, stacking and tab order. Layer: platform/ui; it changes
// nothing a window procedure can read: Text, sizes and events stay as the editor gives them.
#include "internal/text_control.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <memory>

#include "internal/qt_values.h"
#include "internal/window_host.h"

namespace ui::widgets {

namespace {
// Set on an editor made under the mouse: the mouse is already in the control.
const char* enteredTag = "tolmerinEntered";
}  // namespace

TextStandIn::TextStandIn(WindowHost* host, int number, QWidget* parent)
    : QWidget(parent), host_(host), number_(number) {
  setFocusPolicy(host->textRenderer()->focusPolicy());
}

void TextStandIn::retire(QWidget* successor) {
  successor_ = successor;
}

QString TextStandIn::text() const {
  return toQt(host_->model().property(number_, Prop::Text, 0).text());
}

void TextStandIn::paintEvent(QPaintEvent*) {
  if (successor_) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0),
                    host_->textPicture(number_, size(), palette(), isEnabled(), devicePixelRatioF()));
}

QPlainTextEdit* newTextEditor(WindowHost* host, int number, QWidget* parent) {
  auto* text = new QPlainTextEdit(parent);
  QObject::connect(text, &QPlainTextEdit::textChanged, [host, number, text] {
    host->model().takeInput(number, Prop::Text, Value(fromQt(text->toPlainText())));
  });
  return text;
}

bool isEnteredAlready(QWidget* widget) {
  if (!widget->property(enteredTag).toBool()) return false;
  widget->setProperty(enteredTag, QVariant());
  return true;
}

}  // namespace ui::widgets

namespace ui {

QPlainTextEdit* WindowHost::textRenderer() const {
  // A window of its own, never shown: rendering a hidden widget first lays out the window it lies
  // in, which inside this window would mean all of its controls on every paint of a text control.
  if (!textRenderer_) textRenderer_ = std::make_unique<QPlainTextEdit>();
  return textRenderer_.get();
}

QImage WindowHost::textPicture(int number, QSize size, const QPalette& colours, bool enabled,
                               qreal ratio) const {
  const QString text = toQt(model_.property(number, Prop::Text, 0).text());
  const FontSpec font = model_.controlFontSpec(number);
  TextLook look{text,
                font,
                size.width(),
                size.height(),
                colours.color(QPalette::WindowText).rgba(),
                colours.color(QPalette::Text).rgba(),
                colours.color(QPalette::ButtonText).rgba(),
                enabled,
                qRound(ratio * 100)};
  if (auto known = textPictures_.find(look); known != textPictures_.end()) return known->second;
  // The window's hidden editor, given this control's look, paints it.
  QPlainTextEdit* renderer = textRenderer();
  renderer->setFont(fontOf(font));
  // The editor's own palette with the control's text colours, as an editor has them.
  QPalette palette = QApplication::palette(renderer);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, colours.color(role));
  renderer->setPalette(palette);
  renderer->setEnabled(enabled);
  renderer->resize(size);
  if (renderer->toPlainText() != text) renderer->setPlainText(text);
  QImage picture((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  // The editor settles first: laid out at its size, it shows or hides its scroll bar by a call it
  // queues for itself.
  renderer->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
  QCoreApplication::sendPostedEvents(renderer, QEvent::MetaCall);
  picture.fill(Qt::transparent);
  renderer->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
  // Text controls that look alike are the rule (a design's text fields all show empty); a window
  // that shows many different ones keeps only the latest few.
  if (textPictures_.size() >= 64) textPictures_.clear();
  return textPictures_[look] = picture;
}

QWidget* WindowHost::textEditor(int number) {
  ControlView* found = state(number);
  const ControlModel* control = model_.state(number);
  if (!found || !control) return nullptr;
  auto* standIn = dynamic_cast<widgets::TextStandIn*>(found->widget);
  if (!standIn) return found->widget;
  QPlainTextEdit* editor = widgets::newTextEditor(this, number, standIn->parentWidget());
  adopt(editor, number);
  editor->stackUnder(standIn);
  QWidget::setTabOrder(standIn, editor);
  found->widget = editor;
  found->shownFont.reset();
  applyAll(*control);
  if (standIn->underMouse()) {
    // The editor and its parts under the mouse are told it entered; it was in the control already.
    editor->setProperty(widgets::enteredTag, true);
    for (QWidget* part = editor->childAt(editor->mapFromGlobal(QCursor::pos())); part && part != editor;
         part = part->parentWidget())
      part->setProperty(widgets::enteredTag, true);
  }
  bool focused = standIn->hasFocus();
  standIn->retire(editor);
  if (focused) editor->setFocus(Qt::OtherFocusReason);
  standIn->hide();
  standIn->deleteLater();
  return editor;
}

}  // namespace ui
