// The setup layer's procedures offered to the designer window: its Report menu's Paper formats
// item opens the paper-format browse on a thread of its own.
#include <gtest/gtest.h>

#include <string>

#include "setup/designer_procedures.h"
#include "tests/designer/designer_window_fixture.h"

namespace designer::test {
namespace {

class DesignerProceduresTest : public DesignerWindowFixture {
 protected:
  // The logical thread whose top window has this caption; 0 when none has.
  int threadShowing(const std::string& caption) {
    for (int thread = 2; thread < 64; ++thread)
      if (const ui::Window* w = rt_.window(thread); w && w->property(0, ui::Prop::Text).text() == caption)
        return thread;
    return 0;
  }
};

TEST_F(DesignerProceduresTest, PaperFormatsOpensTheBrowse) {
  setup::OfferSetupProceduresToDesigner();
  startDesigner();
  newDesign("Invoices");
  ASSERT_EQ(disabled(Item::PaperFormats), 0);
  menu(Item::PaperFormats);
  const int browse = threadShowing("Paper formats");
  ASSERT_NE(browse, 0);
  EXPECT_NE(browse, designer_) << "on a thread of its own";
  rt_.post(ui::Event::Accepted, "?CLOSE", browse);
  EXPECT_EQ(rt_.window(browse), nullptr);
  EXPECT_EQ(threadShowing("Paper formats"), 0);
}

// In the frame, over the designer maximized with a new design, the browse opens maximized too, the
// frame's active child with the keyboard: the designer, giving its canvas the keyboard after the
// command, had taken the activation back and hidden the browse behind itself.
TEST_F(DesignerProceduresTest, PaperFormatsOpensInFrontOfTheMaximizedDesignerWithTheKeyboard) {
  setup::OfferSetupProceduresToDesigner();
  startFrame();
  startDesigner();
  newDesign("Invoices");
  ASSERT_EQ(designerWindow().property(0, ui::Prop::Maximize).number(), 1);
  // The frame's caption names its active child while the children are maximized.
  ASSERT_EQ(rt_.shownText(frame_, 0), "Frame - [Report Designer (Invoices / Not saved)]");
  menu(Item::PaperFormats);
  const int browse = threadShowing("Paper formats");
  ASSERT_NE(browse, 0);
  EXPECT_EQ(rt_.shownText(frame_, 0), "Frame - [Paper formats]");
  EXPECT_EQ(rt_.window(browse)->property(0, ui::Prop::Maximize).number(), 1);
  EXPECT_EQ(rt_.focusedControl(browse), rt_.window(browse)->control("?BROWSE:1"))
      << "its list has the keyboard";
  rt_.post(ui::Event::Accepted, "?CLOSE", browse);
  rt_.answerMessage(ui::Button::No);
  menu(Item::Exit);
}

}  // namespace
}  // namespace designer::test
