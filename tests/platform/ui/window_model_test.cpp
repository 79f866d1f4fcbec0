// The window model on its own, with no view and no Qt application: the declared structure,
// properties read back as written, groups, and the event queue.
#include <gtest/gtest.h>

#include "internal/window_model.h"
#include "platform/ui/events.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Prop;

ui::WindowSpec declared() {
  ui::WindowSpec spec;
  spec.caption = "Plain";
  spec.menus = {{"?FILES", 0, "&File", {{"?FILESNEW", 0, "&New"}, {"?FILESEXIT", 0, "E&xit"}}}};
  spec.controls = {
      {"?Group", 10, ControlKind::Group, 4, 4, 100, 60, "Options"},
      {"?Name", 0, ControlKind::Entry, 40, 4, 80, 10, "Smith", {{Prop::Tip, "Name"}}},
  };
  spec.alerts = {ui::Key::F1};
  return spec;
}

TEST(WindowModel, HoldsTheDeclaredStructureAndWhatIsWrittenWithoutAView) {
  ui::WindowModel model(declared());
  model.reset(1);
  // Menus first, then the controls, each one more than the last unless numbered.
  EXPECT_EQ(model.control("?files"), 1);
  EXPECT_EQ(model.control("?FILESEXIT"), 3);
  EXPECT_EQ(model.control("?Name"), 11);
  EXPECT_EQ(model.property(11, Prop::Text, 0), "Smith");
  EXPECT_EQ(model.property(11, Prop::Tip, 0), "Name");
  EXPECT_EQ(model.property(11, Prop::FontName, 0), "MS Sans Serif");  // the window's
  EXPECT_EQ(model.property(0, Prop::Alrt, 0), "112");
  model.create(20, ControlKind::String, 10);
  EXPECT_EQ(model.property(20, Prop::Width, 0), 0);  // nothing measures it
  model.setProperty(10, Prop::Hide, 1, 0);
  EXPECT_TRUE(model.isHidden(*model.state(20)));
  model.destroy(10);
  EXPECT_FALSE(model.isHidden(*model.state(20)));  // out of the group, in the window itself
  EXPECT_EQ(model.state(20)->parent, 0);
}

TEST(WindowModel, QueuesEventsOnlyWhileOpen) {
  ui::WindowModel model(declared());
  model.reset(1);
  model.post(Event::Accepted, 11);
  EXPECT_FALSE(model.isQueued(Event::Accepted));  // not open yet
  model.markOpen();
  EXPECT_TRUE(model.isQueued(Event::OpenWindow));
  model.post(Event::Accepted, 11);
  EXPECT_TRUE(model.isQueued(Event::Accepted));
  model.close();
  EXPECT_FALSE(model.isQueued(Event::OpenWindow));
  EXPECT_EQ(model.property(11, Prop::Text, 0), "Smith");  // still readable after the close
}

}  // namespace
