// Every window the programs declare under resources/, for tests that go through all of them. Test
// support only; resources/ declares nothing else, and the fit test counts the declarations against it.
#pragma once

#include <vector>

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

namespace testsupport {

using Declared = const ui::WindowSpec& (*)();

// Returns the one list of window declarations, in the same alphabetical order as the includes
// above. Each entry is a function that yields a reference to its window's spec, so a test calls
// the entry to reach the spec. A new window under resources/ needs both its include and an entry
// here.
const std::vector<Declared>& declaredWindows() {
  // A function-local static is built once, on the first call, and C++ makes that first
  // initialisation thread-safe. It holds 34 function pointers, one per include. Storing pointers
  // rather than specs means no window spec is touched until a test calls its entry.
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
  // Hands back a const reference to the static, so every caller shares the same vector without a
  // copy. The reference stays valid until the program ends.
  return all;
}

}  // namespace testsupport
