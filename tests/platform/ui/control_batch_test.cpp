// Controls made in a batch (Window::beginBatch/endBatch): the window looks the same at the end of
// the batch as when each write had reached the screen at once, what is read back never waits for
// the screen, and a control needed sooner is shown sooner.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "internal/window_host.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Prop;
using ui::test::TestRuntime;

ui::WindowSpec canvasWindow() {
  ui::WindowSpec spec;
  spec.caption = "Batch";
  spec.unit = ui::Unit::Thous;
  spec.x = 0;
  spec.y = 0;
  spec.width = 6000;
  spec.height = 4000;
  return spec;
}

// What a person sees of each control: its widget's class, place, state, font, text and colour,
// and the order the widgets lie in (bottom first), with the buddy of each prompt.
struct Shown {
  std::vector<std::string> controls;
  std::vector<int> stacking;

  bool operator==(const Shown&) const = default;
};

Shown shownOn(ui::Window& window) {
  ui::WindowHost& host = *window.host();
  Shown shown;
  for (const auto& [number, state] : host.model().controls()) {
    QWidget* widget = host.controlWidget(number);
    if (!widget) {
      shown.controls.push_back(std::to_string(number) + " none");
      continue;
    }
    const QRect place = widget->geometry();
    std::string line = std::to_string(number) + " " + widget->metaObject()->className();
    line += " " + std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
            std::to_string(place.width()) + "x" + std::to_string(place.height());
    line += widget->isHidden() ? " hidden" : " shown";
    line += widget->isEnabled() ? " enabled" : " disabled";
    line += " " + widget->font().toString().toStdString();
    line += " '" + widget->property("text").toString().toStdString() + "'";
    line += " " + widget->palette().color(QPalette::WindowText).name().toStdString();
    if (auto* prompt = qobject_cast<QLabel*>(widget))
      line += " buddy " + std::to_string(prompt->buddy() ? host.controlAt(prompt->buddy()) : 0);
    shown.controls.push_back(line);
  }
  for (QObject* child : host.client()->children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && host.controlAt(widget) > 0)
      shown.stacking.push_back(host.controlAt(widget));
  return shown;
}

// Makes and sets up controls of every kind the designer and dialogs use, reading some back as it
// goes: the reads are checked against what was written.
void buildControls(ui::Window& window) {
  auto place = [&](int number, ControlKind kind, long x, long y, long width, long height) {
    window.create(number, kind);
    window.setProperty(number, Prop::Hide, 1);  // as the designer makes its controls
    window.setProperty(number, Prop::Xpos, x);
    window.setProperty(number, Prop::Ypos, y);
    if (width) window.setProperty(number, Prop::Width, width);
    if (height) window.setProperty(number, Prop::Height, height);
  };
  place(101, ControlKind::Box, 100, 100, 2000, 1500);
  window.setProperty(101, Prop::Fill, 0x00FF00);
  place(102, ControlKind::String, 200, 200, 0, 0);
  window.setProperty(102, Prop::Text, "A string sized by its text");
  window.setProperty(102, Prop::FontSize, 14);
  window.setProperty(102, Prop::FontColor, 0x0000FF);
  EXPECT_GT(window.property(102, Prop::Width).number(), 0);
  place(103, ControlKind::Check, 200, 600, 0, 0);
  window.setProperty(103, Prop::Text, "A check box");
  window.setProperty(103, Prop::Disable, 1);
  EXPECT_GT(window.property(103, Prop::Width).number(), 0);
  place(104, ControlKind::Line, 100, 1000, 3000, 0);
  place(105, ControlKind::Group, 2500, 100, 2000, 1500);
  window.setProperty(105, Prop::Text, "Group");
  place(106, ControlKind::Text, 2600, 400, 1500, 600);
  window.setProperty(106, Prop::Text, "Lines of\ntext");
  place(107, ControlKind::Region, 0, 0, 6000, 4000);
  place(108, ControlKind::Prompt, 100, 2000, 1000, 200);
  window.setProperty(108, Prop::Text, "&Name");
  place(109, ControlKind::Image, 3000, 2000, 500, 500);
  place(110, ControlKind::Entry, 1200, 2000, 1500, 250);
  window.setProperty(110, Prop::Text, "typed");
  // One destroyed and made again as another kind, after the others: it lies on top of them.
  window.destroy(104);
  place(104, ControlKind::Box, 100, 1000, 3000, 100);
  // One destroyed for good.
  place(111, ControlKind::String, 100, 3000, 1000, 200);
  window.destroy(111);
  EXPECT_FALSE(window.hasControl(111));
  // The designer shows its controls once they are placed; one stays hidden.
  for (int number : {101, 102, 103, 104, 105, 106, 107, 108, 110})
    window.setProperty(number, Prop::Hide, 0);
  window.setProperty(102, Prop::Xpos, 300);  // placed again in its band
  EXPECT_EQ(window.property(102, Prop::Xpos).number(), 300);
  EXPECT_EQ(window.property(103, Prop::Text).text(), "A check box");
  EXPECT_EQ(window.property(104, Prop::Type).number(), int(ControlKind::Box));
}

TEST(ControlBatch, AWindowBuiltInABatchLooksAsOneBuiltWriteByWrite) {
  TestRuntime rt;
  ui::Window byWrite(canvasWindow());
  byWrite.open();
  buildControls(byWrite);

  ui::Window batched(canvasWindow());
  batched.open();
  batched.beginBatch();
  batched.beginBatch();  // batches nest: the outermost one's end shows the controls
  buildControls(batched);
  batched.endBatch();
  for (int number : {101, 102, 103, 110})
    EXPECT_EQ(batched.host()->controlWidget(number), nullptr) << number;
  batched.endBatch();

  const Shown expected = shownOn(byWrite);
  EXPECT_EQ(shownOn(batched), expected);
  EXPECT_EQ(expected.stacking, (std::vector<int>{101, 102, 103, 105, 106, 108, 109, 110, 104, 107}));
}

TEST(ControlBatch, AControlNeededDuringTheBatchIsShownWithThoseMadeBeforeIt) {
  TestRuntime rt;
  ui::Window window(canvasWindow());
  window.open();
  ui::WindowHost& host = *window.host();
  window.beginBatch();
  window.create(101, ControlKind::Entry);
  window.setProperty(101, Prop::Text, "Before");
  window.create(102, ControlKind::Entry);
  window.create(103, ControlKind::String);
  window.create(104, ControlKind::Button);
  window.create(105, ControlKind::String);
  // Taking the focus needs the widget.
  window.select(102);
  ASSERT_NE(host.controlWidget(102), nullptr);
  EXPECT_NE(host.controlWidget(101), nullptr);
  EXPECT_EQ(host.controlWidget(101)->property("text").toString(), "Before");
  // A button measures itself on its widget; made since, it is shown with those made after the
  // entry, and the rest of the batch is held again.
  window.setProperty(104, Prop::Text, "Press");
  EXPECT_GT(window.property(104, Prop::Width).number(), 0);
  EXPECT_NE(host.controlWidget(103), nullptr);
  EXPECT_NE(host.controlWidget(104), nullptr);
  window.create(106, ControlKind::String);
  EXPECT_EQ(host.controlWidget(106), nullptr);
  window.endBatch();
  EXPECT_NE(host.controlWidget(105), nullptr);
  EXPECT_NE(host.controlWidget(106), nullptr);
  std::vector<int> stacking;
  for (QObject* child : host.client()->children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && host.controlAt(widget) > 0)
      stacking.push_back(host.controlAt(widget));
  EXPECT_EQ(stacking, (std::vector<int>{101, 102, 103, 104, 105, 106}));
}

// The same whether the controls are widgets or items of the client area's view.
TEST(ControlBatch, AnImmediateControlTheBatchShowsUnderTheMouseHearsTheMouseComeIn) {
  for (bool itemView : {false, true}) {
    SCOPED_TRACE(itemView ? "items" : "widgets");
    TestRuntime rt;
    std::vector<std::pair<int, int>> seen;  // MouseIn and MouseOut, with their controls
    ui::WindowSpec spec = canvasWindow();
    spec.itemView = itemView;
    const int thread = rt.start([&] {
      ui::Window window(spec);
      window.open();
      while (window.accept()) {
        if (window.event() == ui::Event::MouseIn || window.event() == ui::Event::MouseOut)
          seen.push_back({window.event(), window.field()});
        if (window.event() != ui::Event::User) continue;
        // Boxes over boxes, the topmost under the mouse; one immediate box beneath it, one beside.
        window.beginBatch();
        for (int number = 101; number <= 110; ++number) {
          window.create(number, ControlKind::Box);
          window.setProperty(number, Prop::Xpos, number == 110 ? 3000 : 1000 + 10 * number);
          window.setProperty(number, Prop::Ypos, 1000);
          window.setProperty(number, Prop::Width, 1500);
          window.setProperty(number, Prop::Height, 1500);
          window.setProperty(number, Prop::Imm, number == 105 || number >= 109 ? 1 : 0);
        }
        window.endBatch();
      }
    });
    QWidget* client = rt.window(thread)->host()->client();
    QCursor::setPos(client->mapToGlobal(QPoint(230, 130)));  // on all boxes but the last
    rt.runUntilIdle();
    rt.post(ui::Event::User, 0, thread);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{ui::Event::MouseIn, 109}}));
  }
}

TEST(ControlBatch, ACheckBoxMeasuresAsItsWidgetWithAnyTextAndFont) {
  TestRuntime rt;
  ui::Window window(canvasWindow());
  window.open();
  ui::WindowHost& host = *window.host();
  struct Case {
    const char* text;
    long fontSize;
    long fontStyle;
  };
  const Case cases[] = {{"", 0, 0},       {"Short", 0, 0},    {"A much longer caption", 0, 0},
                        {"Short", 18, 0}, {"Short", 18, 700}, {"Short", 8, 0}};
  int number = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.fontSize) + " " + std::to_string(c.fontStyle));
    window.create(++number, ControlKind::Check);
    window.setProperty(number, Prop::Text, c.text);
    if (c.fontSize) window.setProperty(number, Prop::FontSize, c.fontSize);
    if (c.fontStyle) window.setProperty(number, Prop::FontStyle, c.fontStyle);
    const QSize measured = host.naturalPixels(number);
    EXPECT_EQ(measured, host.controlWidget(number)->sizeHint());
    EXPECT_EQ(host.controlWidget(number)->size(), measured);
  }
}

}  // namespace
