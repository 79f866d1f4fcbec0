// Text controls (kind 17) without an editor until one is needed: a stand-in paints exactly what
// the editor would show, and the real editor takes its place when the control is given the
// focus, a press or a key. Internal header of platform/ui; window procedures never see it.
#pragma once

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;

namespace ui {
class WindowHost;
}

namespace ui::widgets {

class TextStandIn : public QWidget {
 public:
  TextStandIn(WindowHost* host, int number, QWidget* parent);
  int number() const { return number_; }
  // The text it paints, as the editor would show it.
  QString text() const;
  // The editor made in its place; from then on the stand-in, hidden, only passes on the input
  // that still reaches it (the rest of a press that made the editor).
  QWidget* successor() const { return successor_; }
  void retire(QWidget* successor);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  WindowHost* host_;
  int number_;
  QPointer<QWidget> successor_;
};

// A new editor for text control number, its edits written to the control's Text.
QPlainTextEdit* newTextEditor(WindowHost* host, int number, QWidget* parent);

// True, once, for an editor made under the mouse: the mouse was in the control already.
bool isEnteredAlready(QWidget* editor);

}  // namespace ui::widgets
