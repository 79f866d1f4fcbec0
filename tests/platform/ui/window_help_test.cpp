// A window's help as the runtime gives it: F1 and a Help button hand the help key (the focused
// control's, else the window's, as declared or set since) and the window's declared caption to the
// program's help handler; the procedure still sees its Help button accepted, and an F1 it alerts
// for itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/events.h"
#include "platform/ui/help_window.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Key;
using ui::Prop;
using ui::test::TestRuntime;

struct HelpAsked {
  std::string key;
  std::string window;
  bool operator==(const HelpAsked&) const = default;
};

class WindowHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::setHelpHandler([this](std::string_view key, std::string_view window) {
      asked_.push_back({std::string(key), std::string(window)});
    });
    spec_.caption = "Report types";
    spec_.help = "Setup Maintaining Reports";
    // clang-format off
    spec_.controls = {
        {"?NAME", 1, ControlKind::Entry, 4, 4, 80, 12},
        {"?HELP", 2, ControlKind::Button, 4, 20, 50, 14, "&Help", {{Prop::Std, ui::StdHelp}}},
        {"?OK", 3, ControlKind::Button, 60, 20, 50, 14, "OK"},
    };
    // clang-format on
  }
  void TearDown() override { ui::setHelpHandler({}); }

  // Opens the window on a thread of its own, keeping the events its procedure sees.
  void open(const std::vector<int>& alertedOnName = {}) {
    thread_ = rt_.start([this, alertedOnName] {
      ui::Window window(spec_);
      window.open();
      for (int key : alertedOnName)
        window.alert(window.control("?NAME"), key);
      while (window.accept())
        seen_.push_back({window.event(), window.field(), window.keyCode()});
    });
  }
  ui::Window& window() { return *rt_.window(thread_); }

  struct Seen {
    int event, field, keyCode;
    bool operator==(const Seen&) const = default;
  };
  TestRuntime rt_;
  ui::WindowSpec spec_;
  int thread_ = 0;
  std::vector<HelpAsked> asked_;
  std::vector<Seen> seen_;
};

TEST_F(WindowHelpTest, F1AndTheHelpButtonAskAtTheWindowsKey) {
  open();
  EXPECT_EQ(window().property(0, Prop::Hlp).text(), "Setup Maintaining Reports");
  rt_.pressKey(thread_, window().control("?NAME"), Key::F1);
  rt_.post(Event::Accepted, "?HELP", thread_);
  EXPECT_EQ(asked_, (std::vector<HelpAsked>{{"Setup Maintaining Reports", "Report types"},
                                            {"Setup Maintaining Reports", "Report types"}}));
  // The procedure sees its Help button accepted (it re-reads its rows there), never the F1.
  ASSERT_FALSE(seen_.empty());
  EXPECT_EQ(seen_.back(), (Seen{Event::Accepted, 2, 0}));
  for (const Seen& event : seen_)
    EXPECT_NE(event.keyCode, Key::F1);
  // Other buttons ask for nothing.
  rt_.post(Event::Accepted, "?OK", thread_);
  EXPECT_EQ(asked_.size(), 2u);
}

TEST_F(WindowHelpTest, AKeySetSinceAndAControlsOwnKeyComeFirst) {
  open();
  window().setProperty(0, Prop::Hlp, "Save Design As");  // a procedure's mode, a translation
  rt_.pressKey(thread_, window().control("?OK"), Key::F1);
  window().setProperty("?NAME", Prop::Hlp, "Report type name");
  rt_.pressKey(thread_, window().control("?NAME"), Key::F1);
  EXPECT_EQ(asked_, (std::vector<HelpAsked>{{"Save Design As", "Report types"},
                                            {"Report type name", "Report types"}}));
}

TEST_F(WindowHelpTest, AnF1TheWindowAlertsIsTheProceduresAndAWindowWithoutAKeyAsksWithNone) {
  open({Key::F1});
  rt_.pressKey(thread_, window().control("?NAME"), Key::F1);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(seen_.back(), (Seen{Event::AlertKey, 1, Key::F1}));

  rt_.post(Event::CloseWindow, 0, thread_);
  spec_.help.clear();
  open();
  rt_.pressKey(thread_, window().control("?NAME"), Key::F1);
  EXPECT_EQ(asked_, (std::vector<HelpAsked>{{"", "Report types"}}));
}

}  // namespace
