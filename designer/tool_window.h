// The controls-and-fields tool window's state and its handling of one event at a time: the values
// it shows, the field list, rolling, moving and resizing. Layer: designer/ (windows); drives its
// window only through ui::Window, reaches the designer through the shared globals and user events.
#pragma once

#include <cstdint>
#include <vector>

#include "designer/queue_list.h"
#include "platform/base/fixed_string.h"

namespace ui {
class Window;
}

namespace designer {

class ToolWindow {
 public:
  // window must be open.
  explicit ToolWindow(ui::Window& window);

  // The user-interface texts and tips, the font and size lists.
  void setTexts();
  // The fields of Glo_ToolboxReportType, by user name: R_FonT and R_Fields open on this thread.
  void fillFieldList();
  // Opening place and size: at (x, y), 105 by 123, rolled down, with the list and grip below.
  void placeAt(long x, long y);
  // The designer's current control in the window's controls; a control that is gone counts as none.
  void showCurrentControl();
  // Handles the window's current event (after accept()).
  void handle();

  // Where the window was when it last stood still, in the window's unit.
  long lastX() const { return placeX_; }
  long lastY() const { return placeY_; }

 private:
  void showNothing();
  void handTypedText();
  void display();
  void showStyleImages();
  void take(int control);
  void handSettings();
  void giveFocusBack();
  void pressed(int control);
  void mouseMoved(int control);
  void released(int control);
  void roll();
  void sized();
  void editText();
  void chooseImageFile();
  void fitList(long expandedHeight);
  int control(const char* use) const;

  ui::Window& w_;
  QueueList fields_;
  std::vector<std::int32_t> fieldNumbers_;  // by row of the field list

  // The window's values.
  store::FixedString<40> LOC_FONTNAME;
  std::int16_t LOC_FONTSIZE = 10;
  std::int32_t fontColor_ = 0;  // 0BBGGRRh
  std::uint8_t LOC_FONTBOLD = 0;
  std::uint8_t LOC_FONTITALIC = 0;
  std::uint8_t LOC_FONTUNDERLINE = 0;
  std::uint8_t LOC_ALIGNMENT = 1;  // 1 left, 2 centre, 3 right
  store::FixedString<255> LOC_STRINGFIELDTEXT;
  std::uint8_t controlType_ = 0;   // the shown control's type; 0 while none is shown
  std::int32_t shownControl_ = 0;  // the shown control's number in the designer; 0 while none is shown

  // Rolling, moving and resizing.
  bool rolledDown_ = true;
  long expandedHeight_ = 123;  // the height when rolled down
  long placeX_ = 1;            // the remembered place
  long placeY_ = 1;
  bool moving_ = false;
  bool resizing_ = false;
  long pressX_ = 0;  // mouse where the caption strip was pressed, in the client area
  long pressY_ = 0;
};

}  // namespace designer
