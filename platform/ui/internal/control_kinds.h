// How the view shows each kind of control: the widget made for it, the input it turns into
// events, and what of its properties the widget shows as its content. Internal header of
// platform/ui; a new kind of control is one more entry here.
#pragma once

#include <vector>

#include "platform/ui/property.h"
#include "platform/ui/window_spec.h"

class QWidget;

namespace ui {

class WindowHost;
struct ControlModel;

struct KindView {
  // Makes the control's widget under parent, its input connected to the window's events.
  QWidget* (*make)(WindowHost& host, int number, QWidget* parent) = nullptr;
  // Shows the content properties on the widget; nullptr when the widget reads them itself.
  void (*showContent)(const WindowHost& host, const ControlModel& state, QWidget* widget) = nullptr;
  // The properties a write of which showContent must show.
  std::vector<Prop> contentProps;
  // Painted by the runtime: such controls have no enabled state of their own.
  bool painted = false;

  bool isContent(Prop prop) const;
};

const KindView& kindView(ControlKind kind);

// An entry's caret before the character at offset (from 0), none of its text selected, also when
// it gets the focus next; other widgets are left alone.
void placeEntryCaret(QWidget* widget, int offset);

}  // namespace ui
