// Message boxes, the halt box, pop-up menus, cursors and the beep. Layer: platform/ui: each
// modal call shows a non-modal Qt window, disables only its own thread's windows and waits on
// the calling fiber; in test mode the script answers and the call is recorded.
#include "platform/ui/message.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/ui/popup_items.h"
#include "platform/ui/qt_values.h"
#include "platform/ui/runtime.h"
#include "platform/ui/scheduler.h"

namespace ui {

namespace {

using detail::Runtime;
using detail::Scheduler;

constexpr std::string_view informationIcon{"\xFF\x01\x05\x7F", 4};

QMessageBox::Icon boxIcon(std::string_view icon) {
  if (icon == Icon::Stop) return QMessageBox::Critical;
  if (icon == Icon::Question) return QMessageBox::Question;
  if (icon == Icon::Exclamation) return QMessageBox::Warning;
  if (icon == informationIcon) return QMessageBox::Information;
  return QMessageBox::NoIcon;
}

const std::pair<int, QMessageBox::StandardButton> buttonOrder[] = {
    {Button::Ok, QMessageBox::Ok},       {Button::Yes, QMessageBox::Yes},       {Button::No, QMessageBox::No},
    {Button::Retry, QMessageBox::Retry}, {Button::Cancel, QMessageBox::Cancel},
};

// The answer when the box is closed without a button.
int closingAnswer(int buttons, int defaultButton) {
  if (buttons & Button::Cancel) return Button::Cancel;
  if (buttons & Button::No) return Button::No;
  if (defaultButton) return defaultButton;
  for (auto [button, standard] : buttonOrder)
    if (buttons & button) return button;
  return Button::Ok;
}

// Waits on the calling thread for the test's next scripted answer from queue.
template <class Queue>
typename Queue::value_type nextScripted(Queue& queue, int& pending, std::string_view what) {
  Scheduler& scheduler = Scheduler::instance();
  if (queue.empty() && scheduler.isOnMainStack())
    throw std::logic_error("test: " + std::string(what) + " on the main stack needs a scripted answer first");
  long asked = scheduler.nextSequence();
  ++pending;
  // Like a shown box, the waiting call keeps the thread's own windows from taking input.
  struct Done {
    int& pending;
    std::vector<WindowHost*> blocked;
    ~Done() {
      --pending;
      Runtime::instance().unblock(blocked);
    }
  } done{pending, Runtime::instance().blockThread(scheduler.currentThread())};
  scheduler.waitUntil(std::function<long()>([&queue, asked] { return queue.empty() ? -1L : asked; }));
  auto answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

int scriptedMessage(detail::TestScript& script, std::string_view text, std::string_view caption,
                    std::string_view icon, int buttons, int defaultButton) {
  script.messages.push_back({Scheduler::instance().currentThread(), std::string(text), std::string(caption),
                             std::string(icon), buttons, defaultButton, 0});
  std::size_t index = script.messages.size() - 1;
  int answer =
      nextScripted(script.messageAnswers, script.pendingMessages, "message \"" + std::string(text) + "\"");
  if (!(answer & buttons) || (answer & (answer - 1)))
    throw std::logic_error("test: answer " + std::to_string(answer) + " is not a button of message \"" +
                           std::string(text) + "\"");
  script.messages[index].answer = answer;
  return answer;
}

}  // namespace

int message(std::string_view text, std::string_view caption, std::string_view icon, int buttons,
            int defaultButton) {
  if (buttons == 0) buttons = Button::Ok;
  Runtime& runtime = Runtime::instance();
  if (auto* script = runtime.script(); script && !script->realDialogs)
    return scriptedMessage(*script, text, caption, icon, buttons, defaultButton);
  if (!qApp) {
    std::fprintf(stderr, "%.*s: %s\n", int(caption.size()), caption.data(), detail::lineBreaks(text).c_str());
    return closingAnswer(buttons, defaultButton);
  }
  runtime.prepareApplication();
  auto* box =
      new QMessageBox(boxIcon(icon), toQt(caption), toQt(detail::lineBreaks(text)), QMessageBox::NoButton);
  box->setWindowModality(Qt::NonModal);
  std::map<QAbstractButton*, int> answers;
  for (auto [button, standard] : buttonOrder) {
    if (!(buttons & button)) continue;
    QPushButton* shown = box->addButton(standard);
    answers[shown] = button;
    if (button == defaultButton) box->setDefaultButton(shown);
  }
  int answer = 0;
  bool done = false;
  QObject::connect(box, &QMessageBox::buttonClicked, [&](QAbstractButton* clicked) {
    answer = answers.count(clicked) ? answers[clicked] : 0;
    done = true;
  });
  QObject::connect(box, &QDialog::finished, [&] { done = true; });
  Scheduler& scheduler = Scheduler::instance();
  auto blocked = runtime.blockThread(scheduler.currentThread());
  box->show();
  box->raise();
  box->activateWindow();
  struct Cleanup {
    QMessageBox* box;
    std::vector<WindowHost*> blocked;
    ~Cleanup() {
      box->disconnect();
      box->hide();
      box->deleteLater();
      Runtime::instance().unblock(blocked);
    }
  } cleanup{box, blocked};
  scheduler.waitUntil(std::function<bool()>([&] { return done; }));
  return answer ? answer : closingAnswer(buttons, defaultButton);
}

void halt(std::string_view text, int status) {
  Runtime& runtime = Runtime::instance();
  if (auto* script = runtime.script()) {
    script->messages.push_back({Scheduler::instance().currentThread(), std::string(text), "Halt",
                                std::string(Icon::Stop), Button::Ok, 0, Button::Ok});
    throw Halted(std::string(text), status);
  }
  message(text, "Halt", Icon::Stop, Button::Ok);
  std::fflush(nullptr);
  // Ends at once: unwinding other fibers' stacks from here would run their windows' code.
  std::_Exit(status);
}

int popup(std::string_view items) {
  Runtime& runtime = Runtime::instance();
  Scheduler& scheduler = Scheduler::instance();
  std::vector<PopupEntry> entries = parsePopupItems(items);
  if (auto* script = runtime.script(); script && !script->realDialogs) {
    script->popups.push_back({scheduler.currentThread(), std::string(items), 0});
    std::size_t index = script->popups.size() - 1;
    int answer = nextScripted(script->popupAnswers, script->pendingPopups,
                              "pop-up menu \"" + std::string(items) + "\"");
    if (answer != 0) {
      auto chosen = std::find_if(entries.begin(), entries.end(),
                                 [&](const PopupEntry& e) { return e.number == answer; });
      if (chosen == entries.end() || chosen->disabled)
        throw std::logic_error("test: item " + std::to_string(answer) + " cannot be chosen in \"" +
                               std::string(items) + "\"");
    }
    script->popups[index].answer = answer;
    return answer;
  }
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
    QObject::connect(action, &QAction::triggered, [&answer, number] { answer = number; });
  }
  QObject::connect(menu, &QMenu::aboutToHide, [&done] { done = true; });
  menu->popup(QCursor::pos());
  scheduler.waitUntil(std::function<bool()>([&] { return done; }));
  menu->disconnect();
  for (QAction* action : menu->actions())
    action->disconnect();
  menu->deleteLater();
  return answer;
}

namespace {
Cursor shownCursor = Cursor::Normal;

}  // namespace

void setCursor(Cursor cursor) {
  if (cursor == shownCursor) return;
  if (qApp) {
    if (shownCursor != Cursor::Normal) QGuiApplication::restoreOverrideCursor();
    if (cursor != Cursor::Normal) QGuiApplication::setOverrideCursor(QCursor(cursorShape(cursor)));
  }
  shownCursor = cursor;
}

Cursor cursor() {
  return shownCursor;
}

void beep() {
  if (qApp) QApplication::beep();
}

}  // namespace ui
