// Sheets with tabs, options with radio buttons and drop lists: what the program writes shows, what
// the user chooses is kept and reported, and controls lying on a tab show only with it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <utility>
#include <vector>

#include "internal/window_host.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Prop;
using ui::test::TestRuntime;

// Builds the test window, where the last field of a control names the control it lies on: tabs 2
// and 4 on sheet 1, entry 3 on tab 2, group 5 on tab 4, check 6 in group 5, and radios 8 and 9 in
// option 7. Option 7 starts at its first radio and drop 10 at its second item.
ui::WindowSpec choices() {
  ui::WindowSpec spec;
  spec.caption = "Choices";
  spec.width = 240;
  spec.height = 160;
  spec.controls = {
      {"?Sheet", 1, ControlKind::Sheet, 4, 4, 150, 100},
      {"?One", 2, ControlKind::Tab, 0, 0, 0, 0, "One", {}, {}, 1},
      {"?OnOne", 3, ControlKind::Entry, 10, 30, 60, 12, "", {}, {}, 2},
      {"?Two", 4, ControlKind::Tab, 0, 0, 0, 0, "Two", {}, {}, 1},
      {"?Group", 5, ControlKind::Group, 10, 30, 100, 40, "Inner", {}, {}, 4},
      {"?InGroup", 6, ControlKind::Check, 20, 44, 60, 12, "Deep", {}, {}, 5},
      {"?Width", 7, ControlKind::Option, 160, 4, 70, 40, "Width", {{Prop::Boxed, 1}, {Prop::Selected, 1}}},
      {"?Default", 8, ControlKind::Radio, 166, 16, 60, 10, "Default", {}, {}, 7},
      {"?Fixed", 9, ControlKind::Radio, 166, 28, 60, 10, "Fixed", {}, {}, 7},
      {"?Just",
       10,
       ControlKind::Drop,
       160,
       60,
       70,
       12,
       "",
       {{Prop::From, "Left|Right|Center"}, {Prop::Selected, 2}}},
  };
  return spec;
}

// Runs the window, recording every event but OpenWindow and GainFocus.
struct Procedure {
  // Pairs of event and field, in the order the accept loop met them.
  std::vector<std::pair<int, int>> seen;
  void operator()() {
    ui::Window window(choices());
    window.open();
    // The loop ends only when accept returns false, so seen keeps growing for as long as the
    // test's runtime drives the window.
    while (window.accept())
      if (window.event() != Event::OpenWindow && window.event() != Event::GainFocus)
        seen.push_back({window.event(), window.field()});
  }
};

// isVisible is true only when the widget and all of its ancestors are shown, so a control on a tab
// that is not current reads as hidden.
bool shown(ui::Window& window, int control) {
  return window.host()->controlWidget(control)->isVisible();
}

TEST(ChoiceControls, ASheetShowsTheControlsOfOneTabAtATime) {
  TestRuntime rt;
  Procedure procedure;
  const int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  // The sheet is expected to be a QTabWidget whose index 0 is tab "One" and index 1 is tab "Two".
  auto* sheet = static_cast<QTabWidget*>(window.host()->controlWidget(1));
  ASSERT_EQ(sheet->count(), 2);
  EXPECT_EQ(sheet->tabText(1).toStdString(), "Two");
  EXPECT_TRUE(shown(window, 3)) << "the first tab until the program chooses";
  EXPECT_FALSE(shown(window, 6)) << "a control in a group on the other tab";

  // Selected counts from 1, so 2 chooses tab "Two" at index 1, and the window's model also marks
  // entry 3 hidden.
  window.setProperty(1, Prop::Selected, 2);
  EXPECT_FALSE(shown(window, 3));
  EXPECT_TRUE(shown(window, 5));
  EXPECT_TRUE(shown(window, 6));
  EXPECT_TRUE(window.model()->isHidden(*window.model()->state(3)));

  // The user goes back to the first tab: kept and reported as a new selection of the sheet.
  sheet->setCurrentIndex(0);
  // Lets the tab change reach the procedure before its properties and events are checked: index 0
  // reads back as Selected 1.
  rt.runUntilIdle();
  EXPECT_EQ(window.property(1, Prop::Selected), 1);
  EXPECT_TRUE(shown(window, 3));
  EXPECT_FALSE(shown(window, 6));
  // Only the user's choice is reported; the program's own setProperty earlier raised no event.
  EXPECT_EQ(procedure.seen, (std::vector<std::pair<int, int>>{{Event::NewSelection, 1}}));

  // A hidden tab loses its header and hides what lies on it; wizard mode shows no headers.
  window.setProperty(1, Prop::Selected, 2);
  // Tab "Two" is current when it is hidden, so check 6 must be hidden even though it was shown a
  // moment before.
  window.setProperty(4, Prop::Hide, 1);
  EXPECT_FALSE(sheet->isTabVisible(1));
  EXPECT_FALSE(shown(window, 6));
  window.setProperty(4, Prop::Text, "Second");
  EXPECT_EQ(sheet->tabText(1).toStdString(), "Second");
  window.setProperty(1, Prop::Wizard, 1);
  EXPECT_FALSE(sheet->tabBar()->isVisible());
  EXPECT_EQ(sheet->count(), 2) << "shown again and again, still its own two tabs";
}

TEST(ChoiceControls, AnOptionChoosesOneRadioAndReportsItAccepted) {
  TestRuntime rt;
  Procedure procedure;
  const int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  auto* defaultRadio = static_cast<QRadioButton*>(window.host()->controlWidget(8));
  auto* fixedRadio = static_cast<QRadioButton*>(window.host()->controlWidget(9));
  EXPECT_TRUE(defaultRadio->isChecked());
  EXPECT_FALSE(fixedRadio->isChecked());

  fixedRadio->click();
  rt.runUntilIdle();
  // Clicking the second radio sets the option's Selected to 2 and is reported as Accepted on
  // option 7, not on radio 9.
  EXPECT_EQ(window.property(7, Prop::Selected), 2);
  EXPECT_FALSE(defaultRadio->isChecked());
  EXPECT_TRUE(fixedRadio->isChecked());
  EXPECT_EQ(procedure.seen, (std::vector<std::pair<int, int>>{{Event::Accepted, 7}}));

  window.setProperty(7, Prop::Selected, 1);
  EXPECT_TRUE(defaultRadio->isChecked());
  EXPECT_FALSE(fixedRadio->isChecked());
}

TEST(ChoiceControls, ADropListChoosesOneOfItsItems) {
  TestRuntime rt;
  Procedure procedure;
  const int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  auto* drop = static_cast<QComboBox*>(window.host()->controlWidget(10));
  ASSERT_EQ(drop->count(), 3);
  EXPECT_EQ(drop->currentText().toStdString(), "Right");

  // Index 2 is the third item, so Selected becomes 3; a new choice reports NewSelection and then
  // Accepted, while choosing the same item again reports only Accepted.
  emit drop->activated(2);  // the user chooses Center
  rt.runUntilIdle();
  EXPECT_EQ(window.property(10, Prop::Selected), 3);
  emit drop->activated(2);  // and again: no new selection
  rt.runUntilIdle();
  EXPECT_EQ(procedure.seen, (std::vector<std::pair<int, int>>{
                                {Event::NewSelection, 10}, {Event::Accepted, 10}, {Event::Accepted, 10}}));

  // A new From list replaces the items, and Selected 2 then picks "Down".
  window.setProperty(10, Prop::From, "Up|Down");
  window.setProperty(10, Prop::Selected, 2);
  EXPECT_EQ(drop->count(), 2);
  EXPECT_EQ(drop->currentText().toStdString(), "Down");
  // Selected 0 chooses no item, leaving the combo box at index -1.
  window.setProperty(10, Prop::Selected, 0);
  EXPECT_EQ(drop->currentIndex(), -1) << "none chosen";
}

}  // namespace
