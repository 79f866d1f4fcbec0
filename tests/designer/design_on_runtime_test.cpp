// The design model on a real window of the runtime in test mode: beginning a design creates the
// canvas's window controls under their numbers, text controls take their natural size, and
// disposing the design leaves the window empty.
#include <gtest/gtest.h>

#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/runtime_canvas.h"
#include "frame/designer_texts.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "tests/designer/design_on_window.h"
#include "tests/designer/sample_design.h"

namespace designer {
namespace {

TEST(DesignOnRuntime, InitDesignCreatesTheCanvasControlsOfARealWindow) {
  // Loads the texts from a file name that DesignRefresh's SetUp also uses for the English
  // defaults; the status line expectations below compare against those texts.
  frame::DesignerTexts.load("no-translation-file.ini");
  ui::test::TestRuntime rt;
  rt.start([] {
    ui::Window window(test::designCanvasSpec());
    window.open();
    RuntimeCanvas canvas(window);
    DesignerClass designer;
    DetailBandDefinition lines;
    lines.DETAILNUMBER = 1;
    lines.DETAILNAME.assign("Lines");
    lines.WITHPRIOR = 2;
    // A single detail definition, so InitDesign creates the window controls 100 to 105 and leaves
    // NEXTCTRL at 106. The first detail definition becomes band 4.
    designer.InitDesign(canvas, {lines});

    // With no font set on the design, the default font is read from the window's spec.
    EXPECT_EQ(designer.DFONTNAME, "Liberation Sans");
    EXPECT_EQ(designer.DFONTSIZE, 10);
    EXPECT_EQ(designer.NEXTCTRL, 106);
    EXPECT_EQ(window.property(100, ui::Prop::Type).number(), static_cast<long>(ui::ControlKind::Box));
    EXPECT_EQ(window.property(100, ui::Prop::Fill).number(), 0xFFFFFF);
    EXPECT_EQ(window.property(100, ui::Prop::Hide).number(), 0);
    EXPECT_EQ(window.property(101, ui::Prop::Xpos).number(), 800);
    // The band controls exist as soon as the design begins, but they stay hidden until
    // ShowAllBands marks the bands present.
    for (int band = 102; band <= 105; ++band) {
      EXPECT_TRUE(window.hasControl(band)) << band;
      EXPECT_EQ(window.property(band, ui::Prop::Hide).number(), 1)
          << "bands show only once present: " << band;
    }
    EXPECT_EQ(window.property(0, ui::Prop::Thous).number(), 1);
    const BandClass& detail = *designer.band(4);
    EXPECT_EQ(detail.WITHPRIOR, 2);
    // A WIDTH of -1 asks for natural width, which gives the detail band the detail area's width of
    // 6900.
    EXPECT_EQ(detail.CTRL->WIDTH, -1);
    EXPECT_EQ(detail.CTRL->WINWIDTH, 6900);
    EXPECT_EQ(detail.CTRL->WINHEIGHT, 200);

    // Showing the bands refreshes the window and writes the status line for the default selection,
    // the paper. It also creates further controls from 106 on.
    designer.ShowAllBands();
    EXPECT_EQ(window.property(0, ui::Prop::StatusText, 1).text(), "pos: (0,0)  size: (8500,11700)");
    EXPECT_EQ(window.property(0, ui::Prop::StatusText, 2).text(), "Paper");
    EXPECT_EQ(window.property(105, ui::Prop::Hide).number(), 0);
    EXPECT_EQ(window.property(106, ui::Prop::Type).number(), static_cast<long>(ui::ControlKind::Region));
    EXPECT_EQ(window.property(114, ui::Prop::DragID).text(), "") << "the paper cannot be moved";
    // 9200 is the paper's 8500 plus ten handle sizes of 70, which here equals the spec's width.
    EXPECT_EQ(window.property(0, ui::Prop::Width).number(), 9200);

    // A string without a width takes the width of its text in the runtime's font.
    auto control = std::make_unique<ReportControlClass>(canvas);
    control->InitReportControl();
    control->PICTURE.assign("Invoice total");
    // The number is taken from NEXTCTRL and then NEXTCTRL is advanced, so the new control cannot
    // reuse a number the design already gave out.
    control->CTRL->CTRLNO = designer.NEXTCTRL++;
    // Width and height of -1 ask for natural size, so WINWIDTH after the refresh comes from
    // measuring the text.
    control->CTRL->WIDTH = control->CTRL->HEIGHT = -1;
    // The band's control list takes the control and returns it, so `text` refers to the stored
    // object after the move.
    ReportControlClass& text = *designer.band(4)->BANDCONTROLS->add(std::move(control));
    designer.RefreshDesignWindow();
    EXPECT_GT(text.CTRL->WINWIDTH, 500);
    EXPECT_EQ(text.CTRL->WINWIDTH, window.property(text.CTRL->CTRLNO, ui::Prop::Width).number());
    EXPECT_EQ(window.property(text.CTRL->CTRLNO, ui::Prop::Text).text(), "Invoice total");
    EXPECT_EQ(window.property(text.CTRL->CTRLNO, ui::Prop::Hide).number(), 0);

    // The range 100 to 120 covers the design's own controls and the text added above.
    designer.DisposeDesign();
    for (int number = 100; number <= 120; ++number)
      EXPECT_FALSE(window.hasControl(number)) << number;
  });
}

// Forwards to the runtime window and counts what the model writes.
class CountingCanvas : public RuntimeCanvas {
 public:
  using RuntimeCanvas::RuntimeCanvas;
  // Each override adds one to writes and then forwards, so every create, destroy and property
  // write is counted, even one that changes nothing.
  bool createControl(std::int32_t number, ControlKind kind) override {
    ++writes;
    return RuntimeCanvas::createControl(number, kind);
  }
  void destroyControl(std::int32_t number) override {
    ++writes;
    RuntimeCanvas::destroyControl(number);
  }
  void setProperty(std::int32_t number, CanvasProperty p, std::int32_t value) override {
    ++writes;
    RuntimeCanvas::setProperty(number, p, value);
  }
  void setTextProperty(std::int32_t number, CanvasProperty p, std::string_view value) override {
    ++writes;
    RuntimeCanvas::setTextProperty(number, p, value);
  }
  int writes = 0;
};

TEST(DesignOnRuntime, ASecondRefreshOfTheSampleDesignWritesNothing) {
  frame::DesignerTexts.load("no-translation-file.ini");
  ui::test::TestRuntime rt;
  rt.start([] {
    ui::Window window(test::designCanvasSpec());
    window.open();
    CountingCanvas canvas(window);
    DesignerClass designer;
    const std::vector<DetailBandDefinition> details = test::linesAndTotalsBands();
    designer.InitDesign(canvas, details);
    test::buildSampleInvoice(designer, "no-logo.png");
    designer.RefreshDesignWindow();
    // Switching into page-form view and back checks both views. The first refresh after a switch
    // may write, but the second must not.
    for (const char view : {'B', 'F', 'B'}) {
      designer.CURRENTVIEW = view;
      designer.RefreshDesignWindow();
      const int writes = canvas.writes;
      designer.RefreshDesignWindow();
      EXPECT_EQ(canvas.writes, writes) << "view " << view;
    }
    designer.DisposeDesign();
  });
}

}  // namespace
}  // namespace designer
