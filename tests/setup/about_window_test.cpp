// The About window: its texts and logo, closing at a click of any of three mouse keys or at its
// five-second timer but not at a key press, two open at once, and the response it leaves.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/events.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "setup/about_window.h"

namespace {

using ui::Event;
using ui::Key;
using ui::Prop;

// What one About window's thread leaves behind: its logical thread, whether the procedure has
// returned, and its Glo:Response, which stays -1 until then.
struct AboutRun {
  int thread = 0;
  bool ended = false;
  int response = -1;
};

// Runs AboutWindow on a logical thread of its own with the request ChangeRecord. The lambda holds
// run by reference, so run must outlive that thread. ended is set only after response is read, so
// a test that sees ended true also sees the response.
void startAbout(ui::test::TestRuntime& rt, AboutRun& run) {
  run.thread = rt.start([&run] {
    *Glo_Request = frame::ChangeRecord;
    setup::AboutWindow();
    run.response = *Glo_Response;
    run.ended = true;
  });
}

TEST(AboutWindow, ShowsTheProductTheMakerAndTheLogo) {
  ui::test::TestRuntime rt;
  AboutRun run;
  startAbout(rt, run);
  ui::Window& window = *rt.window(run.thread);
  // Control 0 is the window itself, so this is its caption.
  EXPECT_EQ(window.property(0, Prop::Text).text(), "");  // no caption
  EXPECT_EQ(window.property("?STRING3", Prop::Text).text(), "Report Setup program");
  EXPECT_EQ(window.property("?STRING3", Prop::FontName).text(), "Arial");
  EXPECT_EQ(window.property("?STRING2", Prop::FontName).text(), "Arial");
  EXPECT_EQ(window.property(0, Prop::FontName).text(), "MS Sans Serif");
  // ?STRING4 sets no font of its own, so it shows the window's MS Sans Serif.
  EXPECT_EQ(window.property("?STRING4", Prop::FontName).text(), "MS Sans Serif") << "the window's";
  EXPECT_EQ(window.property("?STRING7", Prop::Text).text(), "Telephone:");
  EXPECT_EQ(window.property("?STRING8", Prop::Text).text(), "Fax:");
  EXPECT_EQ(window.property("?STRING11", Prop::Text).text(), "E-mail:");
  EXPECT_EQ(window.property("?STRING13", Prop::Text).text(), "Web:");
  EXPECT_EQ(window.property(0, Prop::Timer).number(), 500);

  ASSERT_TRUE(rt.screenshot(run.thread, "about_window.png"));
  const QImage shot("about_window.png");
  ASSERT_FALSE(shot.isNull());
  // The logo's rectangle is read from the screenshot; a width above zero shows the image is on
  // screen before its pixels are sampled.
  const auto logo = rt.shownRect(run.thread, window.control("?IMAGE1"));
  ASSERT_GT(logo.width, 0);
  // The logo: a blue tile with a white page in its middle.
  EXPECT_EQ(shot.pixelColor(logo.x + logo.width / 10, logo.y + logo.height / 2).name(), "#1e5aa0");
  EXPECT_EQ(shot.pixelColor(logo.x + logo.width / 2, logo.y + logo.height * 3 / 4 + 2).name(), "#ffffff");
}

TEST(AboutWindow, ClosesAtAnyOfThreeMouseKeysButNotAtAKey) {
  // Each mouse key gets a fresh runtime, because the click ends the window it closes.
  for (int key : {int(Key::LeftButton), int(Key::LeftDoubleClick), int(Key::RightButton)}) {
    ui::test::TestRuntime rt;
    AboutRun run;
    startAbout(rt, run);
    // Enter and Space are pressed first, and the window must still be open after them.
    rt.pressKey(run.thread, 0, Key::Enter);
    rt.pressKey(run.thread, 0, Key::Space);
    EXPECT_FALSE(run.ended) << key;
    rt.click(run.thread, rt.window(run.thread)->control("?STRING3"), 2, 2, key);
    EXPECT_TRUE(run.ended) << key;
    EXPECT_EQ(run.response, frame::RequestCancelled);
  }
}

TEST(AboutWindow, ClosesByItselfAtItsTimerAndEachWindowOnItsOwn) {
  ui::test::TestRuntime rt;
  AboutRun splash, fromMenu;
  startAbout(rt, splash);
  startAbout(rt, fromMenu);
  // The timer event goes only to the splash thread, so only that window closes and the other must
  // stay open.
  rt.post(Event::Timer, 0, splash.thread);
  EXPECT_TRUE(splash.ended);
  EXPECT_FALSE(fromMenu.ended);
  rt.click(fromMenu.thread, 0);
  EXPECT_TRUE(fromMenu.ended);
  EXPECT_EQ(fromMenu.response, frame::RequestCancelled);
}

}  // namespace
