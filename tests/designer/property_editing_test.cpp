// The designer's band and report commands through their real dialogs, run on the designer
// window's logical thread as the program runs them: a band's properties copied back and placed,
// the report settings coming back in the dialog's unit with the bands following, a band inserted
// through the select-new-band dialog, and every cancel leaving the design as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "designer/band_properties_dialog.h"
#include "designer/canvas_keys.h"
#include "designer/designer_globals.h"
#include "designer/property_exchange.h"
#include "designer/report_properties_dialog.h"
#include "designer/runtime_canvas.h"
#include "designer/select_new_band_dialog.h"
#include "frame/designer_texts.h"
#include "tests/designer/canvas_sample.h"
#include "tests/designer/design_on_window.h"
#include "tests/designer/dialog_input.h"
#include "tests/frame/design_fixture.h"

namespace designer {
namespace {

using ui::Event;
using ui::Key;
using ui::Prop;

// Posted to the designer's thread: run the test's command there.
constexpr int RunCommand = Event::User + 100;

class PropertyEditing : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    frame::DesignerTexts.load(path("no-translation-file.ini"));
    ASSERT_TRUE(R_Pformats->create());
    R_Pformats->close();
    thread = rt_.start([this] {
      ui::Window window(test::designCanvasSpec());
      window.open();
      for (int key : CanvasAlertKeys)
        window.alert(0, key);
      RuntimeCanvas canvas(window);
      DesignerClass designer;
      designer.InitDesign(canvas, test::linesAndTotalsBands());
      designer.ShowAllBands();
      sample = test::fillCanvasSample(designer);
      designer.RefreshDesignWindow();
      designer.DESIGNCHANGED = 0;
      designer.dialogs.reportProperties = EditReportProperties;
      designer.dialogs.bandProperties = BandProperties;
      designer.dialogs.selectNewBand = SelectNewBandByDialog;
      designer_ = &designer;
      canvas_ = &window;
      while (window.accept()) {
        if (window.event() == RunCommand) {
          command_(designer);
        } else if (designer.HandleCanvasEvent()) {
          window.consume();
        }
      }
      designer.DisposeDesign();
    });
  }
  void TearDown() override {
    Glo_HandleSize = 70;
    DesignFixture::TearDown();
  }

  // Runs command on the designer's thread; a dialog it opens is then the thread's top window.
  void run(std::function<void(DesignerClass&)> command) {
    command_ = std::move(command);
    rt_.post(RunCommand, 0, thread);
  }
  void click(int x, int y) { rt_.click(thread, 0, x, y); }
  DesignerClass& designer() { return *designer_; }
  ui::Window* canvas_window() { return canvas_; }
  ui::Window& dialog() { return *rt_.window(thread); }
  void post(int event, const char* use) { rt_.post(event, use, thread); }
  std::tuple<int, int, int, int> box(const ScreenControlClass& c) {
    return {c.XPOS, c.YPOS, c.WIDTH, c.HEIGHT};
  }

  int thread = 0;
  test::CanvasSample sample;

 private:
  DesignerClass* designer_ = nullptr;
  ui::Window* canvas_ = nullptr;
  std::function<void(DesignerClass&)> command_;
};

TEST_F(PropertyEditing, EnterOnABandEditsItThroughTheBandDialog) {
  click(5000, 1300);  // Lines
  ASSERT_EQ(designer().CURRENTBAND, 4);
  rt_.pressKey(thread, 0, Key::Enter);
  ASSERT_NE(&dialog(), canvas_window());
  EXPECT_EQ(rt_.shownText(thread, 0), "Band properties (Lines)");
  EXPECT_EQ(dialog().property("?LOC:H", Prop::Text), 400);
  test::typeInto(rt_, thread, "?LOC:H", "600");
  rt_.click(thread, dialog().control("?LOC:PAGEBEFORE"));
  test::typeInto(rt_, thread, "?LOC:WITHPRIOR", "2");
  post(Event::Accepted, "?OK");
  BandClass& lines = *designer().band(4);
  EXPECT_EQ(box(*lines.CTRL), std::make_tuple(0, 0, -1, 600));
  EXPECT_EQ(std::make_tuple(lines.PAGEBEFORE, lines.WITHPRIOR), std::make_tuple(1, 2));
  EXPECT_EQ(lines.CTRL->WINHEIGHT, 600);
  EXPECT_EQ(designer().band(5)->CTRL->WINYPOS, 1600) << "Totals stacked below the taller band";
  EXPECT_EQ(designer().DESIGNCHANGED, 1);

  designer().DESIGNCHANGED = 0;
  run([](DesignerClass& d) { d.EditSelectedBand(); });
  test::typeInto(rt_, thread, "?LOC:H", "900");
  post(Event::Accepted, "?CANCEL");
  EXPECT_EQ(box(*lines.CTRL), std::make_tuple(0, 0, -1, 600));
  EXPECT_EQ(designer().DESIGNCHANGED, 0);
}

// A page header edited at a fixed place is placed on the page at once, and stays fixed on it.
TEST_F(PropertyEditing, APageBandIsPlacedOnThePage) {
  click(5000, 900);  // the page header, beside H
  ASSERT_EQ(designer().CURRENTBAND, 2);
  run([](DesignerClass& d) { d.EditSelectedBand(); });
  test::typeInto(rt_, thread, "?LOC:Y", "600");
  post(Event::Accepted, "?OK");
  const BandClass& header = *designer().band(2);
  EXPECT_EQ(box(*header.CTRL), std::make_tuple(800, 600, 6900, 200));
  EXPECT_EQ(header.CTRL->WINYPOS, 600);
  EXPECT_EQ(header.ABSOLUTE, 1);
}

// The report dialog converts by 40 within itself; the designer takes its values as they come and
// converts the bands, their controls and the step by 25.4.
TEST_F(PropertyEditing, ReportSettingsComeBackInTheDialogsUnit) {
  run([](DesignerClass& d) { d.EditReportSettings(); });
  EXPECT_EQ(designer().SELECTEDCTRL, SelectedPaper);
  EXPECT_EQ(rt_.shownText(thread, 0), "Report properties");
  test::chooseItem(rt_, thread, "?LOC:SCALE", 2);
  EXPECT_EQ(dialog().property("?LOC:PAPERWIDTH", Prop::Text), 213);  // 8500 / 40
  post(Event::Accepted, "?OK");
  const DesignerClass& d = designer();
  EXPECT_EQ(d.PAPERSCALE, 'M');
  EXPECT_EQ(box(*d.PAPERCTRL), std::make_tuple(0, 0, 213, 293));
  EXPECT_EQ(box(*d.DETAILAREA), std::make_tuple(20, 25, 173, 243));  // 800, 1000, 6900, 9700 by 40
  EXPECT_EQ(std::make_tuple(d.STEPSIZE, Glo_HandleSize), std::make_tuple(1, 2));
  EXPECT_EQ(box(*test::screenControlOf(d, sample.A)),
            std::make_tuple(3, 1, 13, 5));  // 100, 20, 500, 180 by 25.4
  EXPECT_EQ(d.DESIGNCHANGED, 1);
  EXPECT_EQ(canvas_window()->property(0, Prop::MM), 1);

  // Cancelled, nothing changes; the paper stays selected.
  designer().DESIGNCHANGED = 0;
  click(8800, 300);
  run([](DesignerClass& d) { d.EditReportSettings(); });
  test::chooseItem(rt_, thread, "?LOC:SCALE", 1);
  post(Event::Accepted, "?CANCEL");
  EXPECT_EQ(d.PAPERSCALE, 'M');
  EXPECT_EQ(box(*d.PAPERCTRL), std::make_tuple(0, 0, 213, 293));
  EXPECT_EQ(d.DESIGNCHANGED, 0);
}

// A landscape paper format holds the width and height of the sheet it prints on: the designer turns
// the paper, and the detail area the dialog gives lies across it too, inside the page on screen.
TEST_F(PropertyEditing, ALandscapeFormatGivesADetailAreaInsideTheTurnedPaper) {
  ASSERT_TRUE(R_Pformats->open());
  R_P->FORMATNAME = "Letter across";
  R_P->PAPERWIDTH = 8500;
  R_P->PAPERHEIGHT = 11000;
  R_P->PAPERSCALE = "1/1000 inch";
  R_P->PAPERORIENTATION = "Landscape";
  ASSERT_TRUE(R_Pformats->add());
  R_Pformats->close();

  run([](DesignerClass& d) { d.EditReportSettings(); });
  rt_.clickRow(thread, dialog().control("?LOC:PAPER"), 2);
  post(Event::Accepted, "?OK");
  ASSERT_EQ(&dialog(), canvas_window());
  const DesignerClass& d = designer();
  EXPECT_EQ(d.ORIENTATION, 'L');
  EXPECT_EQ(box(*d.PAPERCTRL), std::make_tuple(0, 0, 11000, 8500));
  EXPECT_EQ(box(*d.DETAILAREA), std::make_tuple(800, 800, 9400, 6900));

  ASSERT_TRUE(rt_.screenshot(thread, "landscape_detail_area.png"));
  const auto paper = rt_.shownRect(thread, d.PAPERCTRL->CTRLNO);
  const auto area = rt_.shownRect(thread, d.DETAILAREA->CTRLNO);
  ASSERT_GT(area.height, 0);
  EXPECT_GT(paper.width, paper.height) << "the paper lies across";
  EXPECT_GT(area.width, area.height) << "and so does the detail area";
  EXPECT_GE(area.x, paper.x);
  EXPECT_GE(area.y, paper.y);
  EXPECT_LE(area.x + area.width, paper.x + paper.width);
  EXPECT_LE(area.y + area.height, paper.y + paper.height) << "the detail area runs below the paper";
}

TEST_F(PropertyEditing, TheDefaultFontAndOrientationComeBack) {
  run([](DesignerClass& d) { d.EditReportSettings(); });
  test::chooseItem(rt_, thread, "?LOC:ORIENTATION", 2);
  rt_.answerFont(ui::FontChoice{"Liberation Serif", 11, 0x0000FF, 0x1000});
  post(Event::Accepted, "?BUTTON1");
  // Turned to landscape, the page is 8500 high: the detail area, 9700 high from 1000 down, no
  // longer fits it, and OK waits until it does.
  post(Event::Accepted, "?OK");
  ASSERT_NE(&dialog(), canvas_window());
  test::typeInto(rt_, thread, "?LOC:DETAILHEIGHT", "7500");
  post(Event::Accepted, "?OK");
  ASSERT_EQ(&dialog(), canvas_window());
  const DesignerClass& d = designer();
  EXPECT_EQ(d.ORIENTATION, 'L');
  EXPECT_EQ(box(*d.DETAILAREA), std::make_tuple(800, 1000, 6900, 7500));
  EXPECT_EQ(std::make_tuple(d.FONTNAME.str(), d.FONTSIZE, d.FONTCOLOR, d.FONTSTYLE),
            std::make_tuple(std::string("Liberation Serif"), 11, 0x0000FF, 0x1000));
  EXPECT_EQ(canvas_window()->property(0, Prop::FontName).text(), "Liberation Serif");
  EXPECT_EQ(d.PAPERSCALE, '1');
}

TEST_F(PropertyEditing, InsertBandThroughTheSelectNewBandDialog) {
  click(5000, 1300);
  rt_.pressKey(thread, 0, Key::Delete);  // Lines goes
  click(5000, 1100);
  rt_.pressKey(thread, 0, Key::Delete);  // and Totals
  designer().DESIGNCHANGED = 0;
  run([](DesignerClass& d) { d.InsertBand(); });
  const int list = dialog().control("?LOC:SELECTEDBAND");
  EXPECT_EQ(rt_.shownRows(thread, list), (std::vector<std::vector<std::string>>{{"Lines"}, {"Totals"}}));
  post(Event::Accepted, "?CANCEL");
  EXPECT_EQ(std::make_tuple(designer().band(4)->PRESENT, designer().band(5)->PRESENT), std::make_tuple(0, 0));
  EXPECT_EQ(designer().DESIGNCHANGED, 0);

  run([](DesignerClass& d) { d.InsertBand(); });
  rt_.chooseItem(thread, dialog().control("?LOC:SELECTEDBAND"), 2);
  post(Event::Accepted, "?OK");
  EXPECT_EQ(std::make_tuple(designer().band(4)->PRESENT, designer().band(5)->PRESENT), std::make_tuple(0, 1));
  EXPECT_EQ(std::make_tuple(designer().SELECTEDCTRL, designer().CURRENTBAND),
            std::make_tuple(SelectedBand, 5));
  EXPECT_EQ(designer().DESIGNCHANGED, 1);
}

}  // namespace
}  // namespace designer
