// ControlsAndFieldsWindow: the tool window's procedure: its opening and closing, the designer's
// events, handing its settings to the designer, the tools, rolling, moving and resizing, and the
// field list's drag. Layer: designer/ (windows); the window only through platform/ui.
#include "designer/controls_and_fields_window.h"

#include <algorithm>
#include <string>

#include "designer/designer_events.h"
#include "designer/designer_globals.h"
#include "designer/tool_window.h"
#include "frame/design_database.h"
#include "frame/font_faces.h"
#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "frame/translation_file.h"
#include "platform/files/settings_file.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "resources/controls_and_fields_window.h"

namespace designer {

namespace {

constexpr const char* kSection = "PropertiesBox";

long settingOf(const char* key) {
  const std::string text = files::readSetting(frame::kTranslationFileName, kSection, key, "1");
  return ui::Value(text).number();
}

}  // namespace

void ControlsAndFieldsWindow() {
  frame::ProcedureRequest request;
  FillFontFaceList();
  TablesInUse tables{R_Fields, R_FonT, R_Types};
  {
    ui::Window window(resources::controlsAndFieldsWindow());
    window.open();
    ToolWindow tool(window);
    tool.setTexts();
    tool.fillFieldList();
    tool.placeAt(settingOf("WindowXposition"), settingOf("WindowYposition"));
    Glo_ToolboxThread = window.thread();
    // A dialog of either window (a text entry here, the control properties there) keeps the other
    // from taking input meanwhile: what it hands back then concerns what was current when it opened.
    ui::ModalTie tie(Glo_DesignerThread);
    // The designer's current control from the start, so that nothing stale is ever handed to it.
    tool.showCurrentControl();

    while (window.accept()) {
      tool.handle();
    }
    // Closed: the place it had is where it opens next time; the file's other lines stay.
    files::writeSetting(frame::kTranslationFileName, kSection, "WindowXposition",
                        std::to_string(tool.lastX()));
    files::writeSetting(frame::kTranslationFileName, kSection, "WindowYposition",
                        std::to_string(tool.lastY()));
  }
  FONT_Q.free();
  Glo_ToolboxThread = 0;
}

}  // namespace designer
