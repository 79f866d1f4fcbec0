// The designer's dialogs take their captions, prompts and button texts from the user-interface text
// table when they open: each opened through its procedure with the built-in English texts, every
// text measured as a person sees it, in the real font (the control properties dialog once per
// control type, whose prompts and captions follow the type).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designer/band_properties_dialog.h"
#include "designer/control_properties.h"
#include "designer/control_properties_dialog.h"
#include "designer/layout_record.h"
#include "designer/picture_editor.h"
#include "designer/property_exchange.h"
#include "designer/report_properties_dialog.h"
#include "designer/save_open_design.h"
#include "designer/select_new_band_dialog.h"
#include "designer/select_report_type.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "tests/designer/picker_fixture.h"

namespace designer {
namespace {

class DialogTextsTest : public PickerFixture {
 protected:
  void SetUp() override {
    PickerFixture::SetUp();
    frame::DesignerTexts.load(path("no-translation-file.ini"));
    Glo_ReportProperties = ReportPropertiesGroup{};
    Glo_ReportProperties.unit = '1';  // thousandths of an inch, portrait
    Glo_ReportProperties.orientation = 'P';
    Glo_BandProperties = BandPropertiesGroup{0, 0, -1, -1, DetailBand, "Lines", 0, 0, 0, 0, 0};
  }

  // The dialog that procedure opens, on a thread of its own, its texts measured; then closed.
  std::vector<std::string> overflowsOf(const std::function<void()>& procedure) {
    const int thread = rt_.start([procedure] {
      R_Types->clear();
      R_T->TYPENUMBER = 1;
      R_Design->clear();
      R_D->TYPENUMBER = 1;
      R_D->DESIGNNUMBER = 1;
      *Glo_Request = frame::SelectRecord;
      Glo_PropRequest = PropChange;
      procedure();
    });
    EXPECT_NE(rt_.window(thread), nullptr);
    if (!rt_.window(thread)) return {"no window"};
    std::vector<std::string> overflows = rt_.textOverflows(thread);
    rt_.post(ui::Event::CloseWindow, 0, thread);
    return overflows;
  }
};

TEST_F(DialogTextsTest, EveryTextFromTheTextTableFitsItsControlInTheRealFont) {
  std::string bands = "PageHeader|Totals";
  store::FixedString<255> pictureExample;
  const struct {
    const char* dialog;
    std::function<void()> procedure;
  } dialogs[] = {
      {"report properties", [] { EditReportProperties(); }},
      {"band properties", [] { BandProperties(); }},
      {"select new band", [&bands] { SelectNewBand(bands); }},
      {"open design", [] { SaveOpenDesign(OpenDesignMode); }},
      {"save design", [] { SaveOpenDesign(SaveDesignMode); }},
      {"select report type", [] { SelectReportType(); }},
      {"picture editor", [&pictureExample] { EditPicture("@N12.2", pictureExample, 0); }},
  };
  for (const auto& dialog : dialogs)
    EXPECT_EQ(overflowsOf(dialog.procedure), std::vector<std::string>{}) << dialog.dialog;

  for (std::uint8_t type = 1; type <= 8; ++type) {
    Glo_ControlProperties = ControlProperties{};
    Glo_ControlProperties.controlType = type;
    Glo_ControlProperties.bandBit = 8;
    Glo_ControlProperties.width = 500;
    Glo_ControlProperties.height = 200;
    EXPECT_EQ(overflowsOf([] { EditControlProperties(); }), std::vector<std::string>{})
        << "control properties of type " << int(type);
  }
}

}  // namespace
}  // namespace designer
