// A stand-in for the controls-and-fields tool window, for the tests of the designer window itself
// (the program's tool window is tested with it in designer_with_tool_window_test.cpp): a small window on a
// logical thread of its own that lists the fields of Glo_ToolboxReportType as strings to drag onto the
// designer's canvas, offers the tools as buttons (GLO_CONTROL_DROPPING), keeps Glo_ToolboxThread, and records
// the events the designer posts to it. Test helper of tests/designer.
#pragma once

#include <string>
#include <vector>

#include "designer/designer_events.h"
#include "designer/designer_globals.h"
#include "frame/design_database.h"
#include "frame/tables_in_use.h"
#include "platform/ui/events.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace designer::test {

class StandInToolbox {
 public:
  // Control numbers: the tools 1 (arrow) to 5 (string), a field's string 100 + its place.
  static constexpr int FirstField = 100;

  // The events the designer posted, in order, over every run.
  static std::vector<int>& received() {
    static std::vector<int> events;
    return events;
  }

  // The window procedure, as the designer window starts the tool window.
  static void run() {
    TablesInUse tables{R_Fields, R_FonT};
    ui::Window window(spec());
    window.open();
    Glo_ToolboxThread = ui::currentThread();
    std::vector<std::int32_t> fields = listFields(window);
    while (window.accept()) {
      const int event = window.event();
      const int field = window.field();
      if (event >= DesignerEvent::ToolSettingsChanged) received().push_back(event);
      if (event == ui::Event::CloseWindow) received().push_back(event);
      if (event == DesignerEvent::ReportTypeChanged) fields = listFields(window);
      if (event == ui::Event::Accepted && field >= 1 && field <= 5)
        GLO_CONTROL_DROPPING = static_cast<std::uint8_t>(field - 1);
      if (event == ui::Event::Dragging && field >= FirstField &&
          field - FirstField < static_cast<int>(fields.size()))
        window.setDropId(std::to_string(fields[static_cast<std::size_t>(field - FirstField)]));
    }
    Glo_ToolboxThread = 0;
  }

 private:
  static ui::WindowSpec spec() {
    ui::WindowSpec w;
    w.caption = "Tools";
    // Right of the canvas of a letter-sized paper, so that it never lies over the place of a drop.
    w.x = 620;
    w.y = 40;
    w.width = 90;
    w.height = 160;
    w.fontName = "Liberation Sans";
    const char* tools[] = {"Arrow", "Box", "Line", "Image", "String"};
    for (int i = 0; i < 5; ++i)
      w.controls.push_back(
          {std::string("?Tool") + tools[i], i + 1, ui::ControlKind::Button, 4, 4 + 14 * i, 82, 12, tools[i]});
    return w;
  }

  // The report type's fields as draggable strings, in the order of R_FonT; their numbers.
  static std::vector<std::int32_t> listFields(ui::Window& window) {
    for (int number = FirstField; number < FirstField + 50; ++number)
      if (window.hasControl(number)) window.destroy(number);
    std::vector<std::int32_t> numbers;
    R_FonT->clear();
    R_O->TYPENUMBER = Glo_ToolboxReportType;
    if (!R_FonT->setFromBuffer(R_O_TYPEKEY)) return numbers;
    while (R_FonT->next() && R_O->TYPENUMBER == Glo_ToolboxReportType && numbers.size() < 50) {
      R_Fields->clear();
      R_F->FIELDNUMBER = R_O->FIELDNUMBER;
      if (!R_Fields->get(R_F_FIELDNUMBERKEY)) continue;
      const int control = FirstField + static_cast<int>(numbers.size());
      window.create(control, ui::ControlKind::String);
      window.setProperty(control, ui::Prop::Text, R_F->USERFIELDNAME.str());
      window.setProperty(control, ui::Prop::Xpos, 4);
      window.setProperty(control, ui::Prop::Ypos, 76 + 12 * static_cast<int>(numbers.size()));
      window.setProperty(control, ui::Prop::Width, 82);
      window.setProperty(control, ui::Prop::Height, 10);
      window.setProperty(control, ui::Prop::DragID, std::string(DragFromFieldList));
      numbers.push_back(R_F->FIELDNUMBER);
    }
    return numbers;
  }
};

}  // namespace designer::test
