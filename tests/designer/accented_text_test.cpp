// Accented text in the designer: a translation file's text and a control's stored text, both
// Latin-1, show on the canvas and the status line as the letters themselves.
#include <gtest/gtest.h>

#include <string>

#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/runtime_canvas.h"
#include "frame/designer_texts.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "tests/support/scratch_files.h"

namespace designer {
namespace {

// The default texts again for the tests that follow in the same process.
struct DefaultTextsAfterwards {
  ~DefaultTextsAfterwards() {
    frame::DesignerTexts.loaded = 0;
    frame::DesignerTexts.load("no-translation-file.ini");
  }
};

TEST(AccentedText, TranslationAndStoredTextShowOnTheStatusLineAndTheCanvas) {
  testsupport::ScratchDir dir;
  DefaultTextsAfterwards restore;
  // "Papier été" and "Größe été", as the translation file and the records hold them.
  testsupport::writeFile(dir.file("qosimes.ini"), "[ReportDesigner]\nTextsPaper=Papier \xE9t\xE9\n");
  const std::string stored =
      "Gr\xF6\xDF"
      "e \xE9t\xE9";
  frame::DesignerTexts.loaded = 0;
  frame::DesignerTexts.load(dir.file("qosimes.ini"));
  ui::test::TestRuntime rt;
  rt.start([&] {
    ui::WindowSpec spec;
    spec.caption = "Designer";
    spec.unit = ui::Unit::Thous;
    spec.width = 9200;
    spec.height = 12400;
    spec.statusZones = {4000, 4000};
    spec.itemView = true;  // as the designer's canvas
    ui::Window window(spec);
    window.open();
    RuntimeCanvas canvas(window);
    DesignerClass designer;
    designer.InitDesign(canvas, {});
    designer.ShowAllBands();
    EXPECT_EQ(rt.shownText(0, 0, 2), "Papier été");

    auto control = std::make_unique<ReportControlClass>(canvas);
    control->InitReportControl();
    control->PICTURE.assign(stored);
    control->CTRL->CTRLNO = designer.NEXTCTRL++;
    control->CTRL->WIDTH = control->CTRL->HEIGHT = -1;
    const int number = control->CTRL->CTRLNO;
    designer.band(1)->BANDCONTROLS->add(std::move(control));
    designer.RefreshDesignWindow();
    EXPECT_EQ(rt.shownText(0, number), "Größe été");
    designer.DisposeDesign();
  });
}

}  // namespace
}  // namespace designer
