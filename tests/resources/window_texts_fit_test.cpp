// Every declared window's texts fit their controls in the real font: each window opened as its
// structure declares it, each prompt, string, button, check box, radio and group caption measured.
// A window added to resources/ joins the list below; the count of declarations guards that.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "resources/about_window.h"
#include "resources/band_properties_window.h"
#include "resources/canvas_sample_window.h"
#include "resources/change_display_window.h"
#include "resources/choice_sample_window.h"
#include "resources/control_properties_window.h"
#include "resources/controls_and_fields_window.h"
#include "resources/designer_window.h"
#include "resources/enter_text_window.h"
#include "resources/export_designs_window.h"
#include "resources/field_form_window.h"
#include "resources/fields_on_type_window.h"
#include "resources/fields_window.h"
#include "resources/import_designs_window.h"
#include "resources/import_window.h"
#include "resources/jump_to_page_window.h"
#include "resources/paper_format_form_window.h"
#include "resources/paper_formats_window.h"
#include "resources/picture_editor_window.h"
#include "resources/progress_window.h"
#include "resources/rebuild_keys_window.h"
#include "resources/report_preview_window.h"
#include "resources/report_properties_window.h"
#include "resources/report_type_band_form_window.h"
#include "resources/report_type_form_window.h"
#include "resources/report_types_window.h"
#include "resources/sample_form_window.h"
#include "resources/save_open_design_window.h"
#include "resources/select_database_files_window.h"
#include "resources/select_new_band_window.h"
#include "resources/select_report_type_window.h"
#include "resources/setup_frame_window.h"
#include "resources/translation_editor_window.h"
#include "resources/update_merge_window.h"

namespace {

using Declared = const ui::WindowSpec& (*)();

const std::vector<Declared>& declaredWindows() {
  static const std::vector<Declared> all{
      resources::aboutWindow,
      resources::bandPropertiesWindow,
      resources::canvasSampleWindow,
      resources::changeDisplayWindow,
      resources::choiceSampleWindow,
      resources::controlPropertiesWindow,
      resources::controlsAndFieldsWindow,
      resources::designerWindow,
      resources::enterTextWindow,
      resources::exportDesignsWindow,
      resources::fieldFormWindow,
      resources::fieldsOnTypeWindow,
      resources::fieldsWindow,
      resources::importDesignsWindow,
      resources::importWindow,
      resources::jumpToPageWindow,
      resources::paperFormatFormWindow,
      resources::paperFormatsWindow,
      resources::pictureEditorWindow,
      resources::progressWindow,
      resources::rebuildKeysWindow,
      resources::reportPreviewWindow,
      resources::reportPropertiesWindow,
      resources::reportTypeBandFormWindow,
      resources::reportTypeFormWindow,
      resources::reportTypesWindow,
      resources::sampleFormWindow,
      resources::saveOpenDesignWindow,
      resources::selectDatabaseFilesWindow,
      resources::selectNewBandWindow,
      resources::selectReportTypeWindow,
      resources::setupFrameWindow,
      resources::translationEditorWindow,
      resources::updateMergeWindow,
  };
  return all;
}

TEST(WindowTexts, EveryWindowDeclaredIsMeasured) {
  static const std::regex declaration(R"(const ui::WindowSpec& \w+Window\(\);)");
  std::size_t declared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TOLMERIN_RESOURCES_SOURCE)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    declared +=
        std::distance(std::sregex_iterator(text.begin(), text.end(), declaration), std::sregex_iterator());
  }
  EXPECT_EQ(declared, declaredWindows().size()) << "a window declared in resources/ is missing from the list";
}

TEST(WindowTexts, EveryDeclaredTextFitsItsControlInTheRealFont) {
  ui::test::TestRuntime rt;
  for (Declared declared : declaredWindows()) {
    const ui::WindowSpec& spec = declared();
    const int thread = rt.start([&spec] {
      ui::Window window(spec);
      window.open();
      while (window.accept()) {
      }
    });
    ui::Window& window = *rt.window(thread);
    for (const ui::ControlSpec& control : spec.controls) {
      const int number = control.use.empty() ? 0 : window.control(control.use);
      if (number == 0) continue;
      const std::string overflow = rt.textOverflow(thread, number);
      EXPECT_EQ(overflow, "") << spec.caption << ": " << control.use << " \"" << control.text << "\"";
    }
    rt.post(ui::Event::CloseWindow, 0, thread);
  }
}

}  // namespace
