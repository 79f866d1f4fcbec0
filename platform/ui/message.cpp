// Message boxes, the halt box, pop-up menus, cursors and the beep. Layer: platform/ui: each
// modal call shows a non-modal Qt window, disables only its own thread's windows and waits on
// the calling fiber; while a test runs its hooks answer instead.
#include "platform/ui/message.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "internal/qt_values.h"
#include "internal/runtime.h"
#include "internal/scheduler.h"
#include "platform/ui/popup_items.h"

namespace ui {

namespace {

using detail::Runtime;
using detail::Scheduler;

// Compared like the Icon constants in boxIcon; it is kept here because the header declares no
// information icon.
constexpr std::string_view informationIcon{"\xFF\x01\x05\x7F", 4};

// Each icon must match all four bytes; any other string, the empty default included, gives a box
// with no icon.
QMessageBox::Icon boxIcon(std::string_view icon) {
  if (icon == Icon::Stop) return QMessageBox::Critical;
  if (icon == Icon::Question) return QMessageBox::Question;
  if (icon == Icon::Exclamation) return QMessageBox::Warning;
  if (icon == informationIcon) return QMessageBox::Information;
  return QMessageBox::NoIcon;
}

// Buttons are added in this order whatever the bit set says, and closingAnswer falls back to the
// first one offered in this order.
const std::pair<int, QMessageBox::StandardButton> buttonOrder[] = {
    {Button::Ok, QMessageBox::Ok},       {Button::Yes, QMessageBox::Yes},       {Button::No, QMessageBox::No},
    {Button::Retry, QMessageBox::Retry}, {Button::Cancel, QMessageBox::Cancel},
};

// A message box that opens over the program's window it was asked from, once it knows its size.
class PlacedMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  // Set just before show() and cleared just after, so only the first show carries a window to open
  // over.
  WindowHost* over = nullptr;  // the window to open over, while it opens

 protected:
  // Placement runs after the base handler so the box already has its size; show events that come
  // from the window system are left alone.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (!event->spontaneous()) Runtime::instance().placeOver(this, over);
  }
};

// The answer when the box is closed without a button.
int closingAnswer(int buttons, int defaultButton) {
  // For example, Yes|No (6) closed answers No; Ok|Retry (17) with no default answers Ok, the first
  // offered in buttonOrder.
  if (buttons & Button::Cancel) return Button::Cancel;
  if (buttons & Button::No) return Button::No;
  if (defaultButton) return defaultButton;
  for (auto [button, standard] : buttonOrder)
    if (buttons & button) return button;
  // Reached only when the bit set holds none of the known buttons, for example 8.
  return Button::Ok;
}

}  // namespace

int message(std::string_view text, std::string_view caption, std::string_view icon, int buttons,
            int defaultButton) {
  // A bit set of 0 shows a single Ok button.
  if (buttons == 0) buttons = Button::Ok;
  Runtime& runtime = Runtime::instance();
  if (auto* hooks = runtime.testHooks(); hooks && hooks->answersDialogs())
    return hooks->message(text, caption, icon, buttons, defaultButton);
  // With no QApplication the text goes to stderr and the answer is whatever closing the box would
  // give.
  if (!qApp) {
    std::fprintf(stderr, "%.*s: %s\n", int(caption.size()), caption.data(), detail::lineBreaks(text).c_str());
    return closingAnswer(buttons, defaultButton);
  }
  runtime.prepareApplication();
  auto* box = new PlacedMessageBox(boxIcon(icon), toQt(caption), toQt(detail::lineBreaks(text)),
                                   QMessageBox::NoButton);
  box->setWindowModality(Qt::NonModal);
  box->setTextFormat(Qt::PlainText);  // a message shows its text as written, never as markup
  std::map<QAbstractButton*, int> answers;
  for (auto [button, standard] : buttonOrder) {
    if (!(buttons & button)) continue;
    QPushButton* shown = box->addButton(standard);
    answers[shown] = button;
    if (button == defaultButton) box->setDefaultButton(shown);
  }
  int answer = 0;
  bool done = false;
  // A click on a button not in answers leaves 0, and finished alone, from Esc or the title bar,
  // also ends the wait with 0; the return then uses closingAnswer.
  QObject::connect(box, &QMessageBox::buttonClicked, [&](QAbstractButton* clicked) {
    answer = answers.count(clicked) ? answers[clicked] : 0;
    done = true;
  });
  QObject::connect(box, &QDialog::finished, [&] { done = true; });
  Scheduler& scheduler = Scheduler::instance();
  // Only the calling thread's windows are disabled, and the active one among them is where the box
  // opens and where focus goes back afterwards.
  auto blocked = runtime.blockThread(scheduler.currentThread());
  WindowHost* askedFrom = runtime.activeAmong(blocked);
  runtime.keepAbove(box, askedFrom, blocked);
  box->over = askedFrom ? askedFrom : runtime.topWindow(scheduler.currentThread());
  box->show();
  box->over = nullptr;
  box->raise();
  box->activateWindow();
  // Runs on return and on unwinding alike; disconnecting first stops the lambdas, which hold this
  // frame's locals by reference, from firing later.
  struct Cleanup {
    QMessageBox* box;
    std::vector<WindowHost*> blocked;
    WindowHost* askedFrom;
    ~Cleanup() {
      box->disconnect();
      box->hide();
      box->deleteLater();
      Runtime::instance().unblock(blocked);
      Runtime::instance().activateAgain(askedFrom);
    }
  } cleanup{box, blocked, askedFrom};
  scheduler.waitUntil(std::function<bool()>([&] { return done; }));
  return answer ? answer : closingAnswer(buttons, defaultButton);
}

void halt(std::string_view text, int status) {
  Runtime& runtime = Runtime::instance();
  // Any installed hooks, even ones that do not answer dialogs, turn a halt into the Halted
  // exception.
  if (auto* hooks = runtime.testHooks()) {
    hooks->halting(text);
    throw Halted(std::string(text), status);
  }
  message(text, "Halt", Icon::Stop, Button::Ok);
  // std::_Exit does not flush stdio, so buffered output is written here first.
  std::fflush(nullptr);
  // Ends at once: unwinding other fibers' stacks from here would run their windows' code.
  std::_Exit(status);
}

int popup(std::string_view items) {
  Runtime& runtime = Runtime::instance();
  Scheduler& scheduler = Scheduler::instance();
  // Parsed before the hook check so that test hooks get the same numbered entries.
  std::vector<PopupEntry> entries = parsePopupItems(items);
  if (auto* hooks = runtime.testHooks(); hooks && hooks->answersDialogs())
    return hooks->popup(items, entries);
  // Without an application nothing can be chosen, so the answer is 0.
  if (!qApp) return 0;
  runtime.prepareApplication();
  auto* menu = new QMenu;
  int answer = 0;
  bool done = false;
  for (const PopupEntry& entry : entries) {
    if (entry.separator) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(toQt(entry.text));
    action->setEnabled(!entry.disabled);
    action->setCheckable(entry.checkable);
    action->setChecked(entry.checked);
    int number = entry.number;
    // The item number is copied into the lambda, while answer is captured by reference and stays
    // valid because this frame waits below.
    QObject::connect(action, &QAction::triggered, [&answer, number] { answer = number; });
  }
  QObject::connect(menu, &QMenu::aboutToHide, [&done] { done = true; });
  menu->popup(QCursor::pos());
  scheduler.waitUntil(std::function<bool()>([&] { return done; }));
  // The lambdas refer to this frame's locals, so they are cut off before the menu outlives the
  // call.
  menu->disconnect();
  for (QAction* action : menu->actions())
    action->disconnect();
  menu->deleteLater();
  return answer;
}

namespace {
// Records the cursor this code has pushed, so at most one override cursor of its own is on Qt's
// stack at a time.
Cursor shownCursor = Cursor::Normal;

}  // namespace

void setCursor(Cursor cursor) {
  // Setting the same cursor again must not push a second override.
  if (cursor == shownCursor) return;
  if (qApp) {
    if (shownCursor != Cursor::Normal) QGuiApplication::restoreOverrideCursor();
    if (cursor != Cursor::Normal) QGuiApplication::setOverrideCursor(QCursor(cursorShape(cursor)));
  }
  // Without an application only the recorded cursor changes.
  shownCursor = cursor;
}

Cursor cursor() {
  return shownCursor;
}

// Silent when there is no application.
void beep() {
  if (qApp) QApplication::beep();
}

}  // namespace ui
