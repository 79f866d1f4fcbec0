// Drop lists, option groups with radio buttons, and sheets of tabs. A choice the user makes is
// kept in the model (Selected, and a drop list's Text) and queued as events; what the program
// writes shows without events. Layer: platform/ui.
#include "internal/choice_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <string>
#include <vector>

#include "internal/list_format.h"
#include "internal/qt_values.h"
#include "internal/window_host.h"
#include "platform/picture/picture_format.h"
#include "platform/ui/events.h"

namespace ui::choices {

namespace {

// An item's text as the drop list shows it: through the picture of its format's first column.
QString shownItem(const std::string& item, const std::string& picture) {
  picture::FieldValue value = picture::FieldValue::fromText(toQt(item));
  return picture.empty() ? value.toText() : picture::formatPicture(toQt(picture), value);
}

}  // namespace

// --- drop lists ---

QWidget* makeDrop(WindowHost& host, int number, QWidget* parent) {
  auto* drop = new QComboBox(parent);
  QObject::connect(drop, &QComboBox::activated, [&host, number](int index) {
    WindowModel& model = host.model();
    const ControlModel* state = model.state(number);
    if (!state || index < 0) return;
    const std::vector<std::string> items = model.dropItems(*state);
    if (std::size_t(index) >= items.size()) return;
    model.takeInput(number, Prop::Selected, Value(index + 1));
    model.takeInput(number, Prop::Text, Value(items[std::size_t(index)]));
    host.queueInput(Event::Accepted, number);
  });
  return drop;
}

void showDrop(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  auto* drop = static_cast<QComboBox*>(widget);
  const WindowModel& model = host.model();
  std::string picture;
  if (auto columns = parseListFormat(model.controlProperty(state, Prop::Format).text());
      columns && !columns->empty())
    picture = columns->front().picture;
  QStringList items;
  for (const std::string& item : model.dropItems(state))
    items << shownItem(item, picture);
  QSignalBlocker quiet(drop);
  QStringList shown;
  for (int i = 0; i < drop->count(); ++i)
    shown << drop->itemText(i);
  if (shown != items) {
    drop->clear();
    drop->addItems(items);
  }
  drop->setCurrentIndex(int(model.controlProperty(state, Prop::Selected).number()) - 1);
}

// --- option groups and radio buttons ---

QWidget* makeOption(WindowHost&, int, QWidget* parent) {
  return new QGroupBox(parent);
}

void showOption(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  static_cast<QGroupBox*>(widget)->setTitle(toQt(host.model().controlProperty(state, Prop::Text).text()));
}

QWidget* makeRadio(WindowHost& host, int number, QWidget* parent) {
  auto* radio = new QRadioButton(parent);
  // The option decides which of its radios is on, not the radios' common parent widget.
  radio->setAutoExclusive(false);
  QObject::connect(radio, &QRadioButton::clicked, [&host, number] {
    WindowModel& model = host.model();
    const ControlModel* state = model.state(number);
    if (!state || !state->parent) return;
    model.takeInput(state->parent, Prop::Selected, Value(model.placeInParent(number)));
    host.showChanged(state->parent, Prop::Selected);
    host.queueInput(Event::Accepted, state->parent);
  });
  return radio;
}

void showRadio(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  const WindowModel& model = host.model();
  auto* radio = static_cast<QRadioButton*>(widget);
  radio->setText(toQt(model.controlProperty(state, Prop::Text).text()));
  const long chosen = state.parent ? model.property(state.parent, Prop::Selected, 0).number() : 0;
  radio->setChecked(chosen != 0 && chosen == model.placeInParent(state.number));
}

// --- sheets and tabs ---

QWidget* makeSheet(WindowHost& host, int number, QWidget* parent) {
  auto* sheet = new QTabWidget(parent);
  QObject::connect(sheet->tabBar(), &QTabBar::currentChanged, [&host, number](int index) {
    // Only the user's choice comes here: the program's is shown with this signal blocked.
    WindowModel& model = host.model();
    host.queueInput(Event::TabChanging, number);
    model.takeInput(number, Prop::Selected, Value(index + 1));
    host.showChanged(number, Prop::Selected);
    host.queueInput(Event::NewSelection, number);
  });
  return sheet;
}

void showSheet(const WindowHost& host, const ControlModel& state, QWidget* widget) {
  const WindowModel& model = host.model();
  auto* sheet = static_cast<QTabWidget*>(widget);
  std::vector<const ControlModel*> tabs;
  for (int member : model.members(state.number))
    if (const ControlModel* tab = model.state(member); tab && tab->kind == ControlKind::Tab)
      tabs.push_back(tab);
  QSignalBlocker quiet(sheet->tabBar());
  while (sheet->count() > int(tabs.size())) {
    QWidget* page = sheet->widget(sheet->count() - 1);
    sheet->removeTab(sheet->count() - 1);
    delete page;
  }
  while (sheet->count() < int(tabs.size()))
    sheet->addTab(new QWidget, QString());
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    sheet->setTabText(int(i), toQt(model.controlProperty(*tabs[i], Prop::Text).text()));
    sheet->setTabVisible(int(i), !model.controlProperty(*tabs[i], Prop::Hide).number());
  }
  const long chosen = model.controlProperty(state, Prop::Selected).number();
  if (chosen >= 1 && chosen <= long(tabs.size())) sheet->setCurrentIndex(int(chosen - 1));
}

}  // namespace ui::choices
