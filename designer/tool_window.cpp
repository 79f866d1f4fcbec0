// The controls-and-fields tool window's handling of its events: the current control shown, the
// settings handed to the designer, the tools, the field list's drag, rolling, moving and resizing.
// Layer: designer/ (windows); the window only through platform/ui.
#include "designer/tool_window.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "designer/designer_events.h"
#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/enter_text_dialog.h"
#include "designer/layout_record.h"
#include "designer/picture_editor.h"
#include "designer/report_type_fields.h"
#include "designer/tool_settings.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/font_faces.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/files/file_system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "resources/controls_and_fields_window.h"

namespace designer {

namespace {

using frame::DesignerTexts;
using ui::Event;
using ui::Key;
using ui::Prop;

// The window's opening size, in dialog units, and what lies above the field list.
constexpr long kWidth = 105;
// The width the window is given after each resize; placeAt opens it at kWidth.
constexpr long kSizedWidth = 107;
constexpr long kLeastHeight = 123;
// The height of the rolled-up window; sized() does nothing while rolled up, so this height is
// never kept as the expanded height.
constexpr long kRolledUpHeight = 9;
// The list gets the expanded height less this; at the least height 123 the list is 47 high and
// ?REGION2 sits at 70 + 47 + 2 = 119.
constexpr long kAboveList = 76;
constexpr long kListY = 70;

// The images the user clicks, the check boxes under them, and each image's picture as its box is
// clear or checked.
struct StyleImage {
  const char* image;
  const char* check;
  const char* clear;
  const char* checked;
};
// Walked by showStyleImages to draw each image, and by handle to turn a left click on an image
// into a toggle of its check box.
constexpr StyleImage kStyleImages[] = {
    {"?BOLDOPTION", "?LOC:FONTBOLD", ":/tolmerin/tool_bold.xpm", ":/tolmerin/tool_bold_on.xpm"},
    {"?ITALICOPTION", "?LOC:FONTITALIC", ":/tolmerin/tool_italic.xpm", ":/tolmerin/tool_italic_on.xpm"},
    {"?FONTUNDERLINEOPTION", "?LOC:FONTUNDERLINE", ":/tolmerin/tool_underline.xpm",
     ":/tolmerin/tool_underline_on.xpm"}};

// The same three types whose PICTURE ApplyToolSettings replaces with the handed-over text.
bool holdsText(std::uint8_t type) {
  return type == ImageControl || type == StringControl || type == FieldControl;
}

}  // namespace

// fields_ works on ?LIST3 of the same window.
ToolWindow::ToolWindow(ui::Window& window) : w_(window), fields_(window, window.control("?LIST3")) {}

int ToolWindow::control(const char* use) const {
  return w_.control(use);
}

void ToolWindow::setTexts() {
  const auto& t = DesignerTexts;
  // The caption goes both to the window and to its ?CAPTIONSTRING control.
  w_.setProperty(0, Prop::Text, t.WindowCaption.str());
  w_.setProperty("?CAPTIONSTRING", Prop::Text, t.WindowCaption.str());
  const std::pair<const char*, const store::FixedString<40>*> tips[] = {
      {"?CLOSEBUTTON", &t.CloseButtonTooltip},
      {"?BOLDOPTION", &t.BoldButtonTooltip},
      {"?ITALICOPTION", &t.ItalicButtonTooltip},
      {"?FONTUNDERLINEOPTION", &t.UnderlineButtonTooltip},
      {"?COLORBUTTON", &t.FontColorButtonTooltip},
      {"?ALIGNMENTLEFT", &t.LeftAlignButtonTooltip},
      {"?ALIGNMENTCENTER", &t.CenterAlignButtonTooltip},
      {"?ALIGNMENTRIGHT", &t.RightAlignButtonTooltip},
      {"?LOC:FONTNAME", &t.FontNameListboxTooltip},
      {"?LOC:FONTSIZE", &t.FontSizeListboxTooltip},
      {"?ARROWOPTION", &t.TipButtonCancel},
      {"?BOXOPTION", &t.ControlTypeBox},
      {"?LINEOPTION", &t.ControlTypeLine},
      {"?IMAGEOPTION", &t.ControlTypeImage},
      {"?STRINGOPTION", &t.ControlTypeString},
  };
  for (const auto& [use, tip] : tips)
    w_.setProperty(use, Prop::Tip, tip->str());
  w_.setProperty("?LIST3", Prop::Format, "128L(2)|M~" + t.FieldListboxHeaderText.str() + "~@s32@");

  // Faces are listed in FONT_Q order, so list row i + 1 is FONT_Q[i]; display() and take() rely on
  // that numbering, as they rely on the size rows following ToolFontSizes.
  std::vector<ui::ListRow> faces;
  for (const FONT_Q_Entry& face : FONT_Q)
    faces.push_back({ui::ListCell{face.FACE}});
  w_.setRows(control("?LOC:FONTNAME"), std::move(faces));
  std::vector<ui::ListRow> sizes;
  for (std::int16_t size : ToolFontSizes())
    sizes.push_back({ui::ListCell{std::to_string(size)}});
  w_.setRows(control("?LOC:FONTSIZE"), std::move(sizes));
}

void ToolWindow::fillFieldList() {
  struct Row {
    store::FixedString<32> name;
    std::int32_t number;
  };
  std::vector<Row> rows;
  // The callback takes each field's name and number from the R_F buffer as it is called.
  ForEachFieldOfReportType(Glo_ToolboxReportType, [&rows] {
    rows.push_back({R_F->USERFIELDNAME, R_F->FIELDNUMBER});
  });
  // By name; fields of the same name in the order they were read.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.name.view() < b.name.view(); });
  std::vector<ui::ListRow> shown;
  // fieldNumbers_ runs parallel to the list rows: row r, counted from 1, is the field
  // fieldNumbers_[r - 1], which handle() gives as the drop id of a drag.
  fieldNumbers_.clear();
  for (const Row& row : rows) {
    shown.push_back({ui::ListCell{row.name.str()}, ui::ListCell{std::to_string(row.number)}});
    fieldNumbers_.push_back(row.number);
  }
  fields_.setRows(std::move(shown));
}

// The kept position is where ShowToolbox puts the window back; the window opens rolled down at the
// least height with the list fitted to it.
void ToolWindow::placeAt(long x, long y) {
  placeX_ = x;
  placeY_ = y;
  w_.setProperty(0, Prop::Xpos, x);
  w_.setProperty(0, Prop::Ypos, y);
  w_.setProperty(0, Prop::Width, kWidth);
  rolledDown_ = true;
  w_.setProperty("?ROLLBUTTON", Prop::Icon, resources::kRollUpIcon);
  w_.setProperty("?ROLLBUTTON", Prop::Tip, DesignerTexts.RollupButtonTooltip.str());
  w_.setProperty(0, Prop::Height, kLeastHeight);
  w_.setProperty("?LIST3", Prop::Ypos, kListY);
  fitList(kLeastHeight);
}

void ToolWindow::fitList(long expandedHeight) {
  // Kept as the height roll() restores when the window rolls down.
  expandedHeight_ = expandedHeight;
  w_.setProperty("?LIST3", Prop::Height, expandedHeight - kAboveList);
  w_.setProperty("?REGION2", Prop::Ypos, kListY + (expandedHeight - kAboveList) + 2);
}

void ToolWindow::showCurrentControl() {
  const ReportControlClass* shown = Glo_Designer ? CurrentReportControl(*Glo_Designer) : nullptr;
  if (!shown) {
    showNothing();
    return;
  }
  // Text typed for the control shown until now is handed over first, while shownControl_ still
  // names that control.
  handTypedText();
  shownControl_ = Glo_Designer->CURRENTCONTROL;
  LOC_FONTNAME = shown->FONTNAME.view();
  // A blank font name shows as Arial and size 0 as 10; only the window's values change here, the
  // control keeps its own until settings are handed over.
  if (LOC_FONTNAME.isBlank()) LOC_FONTNAME = "Arial";
  LOC_FONTSIZE = shown->FONTSIZE != 0 ? shown->FONTSIZE : 10;
  fontColor_ = shown->FONTCOLOR;
  const StyleChecks checks = ChecksOfStyle(shown->FONTSTYLE);
  LOC_FONTBOLD = checks.bold;
  LOC_FONTITALIC = checks.italic;
  LOC_FONTUNDERLINE = checks.underline;
  // Matched without regard to case.
  switch (std::toupper(static_cast<unsigned char>(shown->JUSTIFICATION))) {
    case 'L':
      LOC_ALIGNMENT = 1;
      break;
    case 'C':
      LOC_ALIGNMENT = 2;
      break;
    case 'R':
      LOC_ALIGNMENT = 3;
      break;
    default:
      break;  // the option stays as it was
  }
  controlType_ = shown->CONTROLTYPE;
  // Only image, string and field controls have text; for the others the entry is emptied and it
  // and the picture button are disabled.
  LOC_STRINGFIELDTEXT = holdsText(controlType_) ? shown->PICTURE.view() : std::string_view();
  for (const char* use : {"?LOC:STRINGFIELDTEXT", "?PICTUREBUTTON"})
    w_.setProperty(use, Prop::Disable, holdsText(controlType_) ? 0 : 1);
  display();
  // The designer window takes the focus again, so the user goes on working there.
  giveFocusBack();
}

// No control is current: the text belongs to none, and nothing is handed to the designer until a
// control is shown again.
void ToolWindow::showNothing() {
  handTypedText();
  // controlType_ 0 makes handSettings return at once until showCurrentControl runs again.
  controlType_ = 0;
  shownControl_ = 0;
  LOC_STRINGFIELDTEXT.clear();
  for (const char* use : {"?LOC:STRINGFIELDTEXT", "?PICTUREBUTTON"})
    w_.setProperty(use, Prop::Disable, 1);
  display();
}

// Text typed into the entry and not yet handed over (its Accepted comes when the entry loses the
// focus, which may be after the designer made another control current) belongs to the control it
// was typed for: it is handed over before the window shows another.
void ToolWindow::handTypedText() {
  if (controlType_ == 0 || !holdsText(controlType_)) return;
  // The entry differs from the last value taken, so the user typed without the entry being
  // accepted; handSettings takes that text and hands it over for the control still shown.
  if (!(LOC_STRINGFIELDTEXT == w_.property("?LOC:STRINGFIELDTEXT", Prop::Text).text())) handSettings();
}

void ToolWindow::display() {
  // A face that is not installed shows as the one the control prints with; the control keeps its
  // own font name until the user chooses another face.
  const std::string listed = ListedFontFace(LOC_FONTNAME.clipped());
  int face = 0;
  // Rows count from 1 and 0 selects none, as when the face is not listed or ListedFontFace gives
  // an empty name; a face equal to FONT_Q[2] selects row 3.
  for (std::size_t i = 0; i < FONT_Q.records() && face == 0 && !listed.empty(); ++i)
    if (listed == FONT_Q[i].FACE) face = static_cast<int>(i + 1);
  w_.setProperty("?LOC:FONTNAME", Prop::Selected, face);
  const auto& sizes = ToolFontSizes();
  // A size outside the list, such as 13, selects no row.
  const auto size = std::find(sizes.begin(), sizes.end(), LOC_FONTSIZE);
  w_.setProperty("?LOC:FONTSIZE", Prop::Selected,
                 size == sizes.end() ? 0 : static_cast<int>(size - sizes.begin() + 1));
  w_.setProperty("?LOC:FONTBOLD", Prop::Checked, LOC_FONTBOLD);
  w_.setProperty("?LOC:FONTITALIC", Prop::Checked, LOC_FONTITALIC);
  w_.setProperty("?LOC:FONTUNDERLINE", Prop::Checked, LOC_FONTUNDERLINE);
  showStyleImages();
  w_.setProperty("?LOC:ALIGNMENT", Prop::Selected, LOC_ALIGNMENT);
  // The option's rows count tools from 1, while GLO_CONTROL_DROPPING counts them from 0.
  w_.setProperty("?GLO:CONTROL:DROPPING", Prop::Selected, GLO_CONTROL_DROPPING + 1);
  w_.setProperty("?LOC:STRINGFIELDTEXT", Prop::Text, LOC_STRINGFIELDTEXT.str());
  w_.display();
}

// The check boxes lie under their images: each image shows its box's state.
void ToolWindow::showStyleImages() {
  for (const StyleImage& style : kStyleImages)
    w_.setProperty(style.image, Prop::Text,
                   w_.property(style.check, Prop::Checked).number() ? style.checked : style.clear);
}

void ToolWindow::take(int field) {
  const std::string use = w_.property(field, Prop::Use).text();
  // Selected is read for every field but used only by the lists and the options; a selection out
  // of range leaves the held value as it was.
  const long selected = w_.property(field, Prop::Selected).number();
  if (use == "?LOC:FONTNAME") {
    if (selected >= 1 && static_cast<std::size_t>(selected) <= FONT_Q.records())
      LOC_FONTNAME = std::string_view(FONT_Q[static_cast<std::size_t>(selected - 1)].FACE);
  } else if (use == "?LOC:FONTSIZE") {
    const auto& sizes = ToolFontSizes();
    if (selected >= 1 && static_cast<std::size_t>(selected) <= sizes.size())
      LOC_FONTSIZE = sizes[static_cast<std::size_t>(selected - 1)];
  } else if (use == "?LOC:FONTBOLD") {
    LOC_FONTBOLD = w_.property(field, Prop::Checked).number() ? 1 : 0;
  } else if (use == "?LOC:FONTITALIC") {
    LOC_FONTITALIC = w_.property(field, Prop::Checked).number() ? 1 : 0;
  } else if (use == "?LOC:FONTUNDERLINE") {
    LOC_FONTUNDERLINE = w_.property(field, Prop::Checked).number() ? 1 : 0;
  } else if (use == "?LOC:ALIGNMENT") {
    if (selected >= 1 && selected <= 3) LOC_ALIGNMENT = static_cast<std::uint8_t>(selected);
  } else if (use == "?GLO:CONTROL:DROPPING") {
    // Rows 1 to 5 become tools 0 to 4; the cursor is set to a cross for any tool but the arrow,
    // even when the row was out of range.
    if (selected >= 1 && selected <= 5) GLO_CONTROL_DROPPING = static_cast<std::uint8_t>(selected - 1);
    ui::setCursor(GLO_CONTROL_DROPPING != ToolArrow ? ui::Cursor::Cross : ui::Cursor::Normal);
  } else if (use == "?LOC:STRINGFIELDTEXT") {
    LOC_STRINGFIELDTEXT = w_.property(field, Prop::Text).text();
  }
}

void ToolWindow::handSettings() {
  // Settings are a control's: with none shown there is nothing to hand over.
  if (controlType_ == 0) return;
  // The entry shows what the user typed last, whichever control handed the settings over.
  if (holdsText(controlType_)) take(control("?LOC:STRINGFIELDTEXT"));
  // The control shown, not the designer's current one, so ApplyToolSettings applies them to that
  // control even when the selection moved on meanwhile.
  ToolSettingsGroup& settings = Glo_ToolSettings;
  settings.CONTROL = shownControl_;
  settings.FONTNAME = LOC_FONTNAME;
  settings.COLOR = fontColor_;
  settings.SIZE = LOC_FONTSIZE;
  // Bold with underline, for example, gives 700 + 8192 = 8892.
  settings.STYLE = StyleOfChecks(LOC_FONTBOLD, LOC_FONTITALIC, LOC_FONTUNDERLINE);
  settings.JUSTIFICATION = LOC_ALIGNMENT;
  settings.TEXT = LOC_STRINGFIELDTEXT;
  // The group is filled before the post, since the designer reads it when it handles the event on
  // its own thread.
  ui::post(DesignerEvent::ToolSettingsChanged, 0, Glo_DesignerThread);
  giveFocusBack();
}

void ToolWindow::giveFocusBack() {
  // Nothing happens while the designer has no window handle.
  if (Glo_DesignerHandle) Glo_DesignerHandle->setProperty(0, Prop::Active, 1);
}

void ToolWindow::handle() {
  const int event = w_.event();
  const int field = w_.field();
  // The use of the control that raised the event; empty for events of the window itself, where
  // field is 0.
  const std::string use = field ? w_.property(field, Prop::Use).text() : std::string();
  switch (event) {
    case DesignerEvent::ControlSelected:
      showCurrentControl();
      return;
    case DesignerEvent::NothingSelected:
      showNothing();
      return;
    // The field list is rebuilt for the report type now in Glo_ToolboxReportType.
    case DesignerEvent::ReportTypeChanged:
      fillFieldList();
      giveFocusBack();
      return;
    // The window goes back to the position kept by placeAt, by a move or by a close.
    case DesignerEvent::ShowToolbox:
      w_.setProperty(0, Prop::Xpos, placeX_);
      w_.setProperty(0, Prop::Ypos, placeY_);
      giveFocusBack();
      return;
    case DesignerEvent::ToolConsumed:
    // These only redraw the window from the held values.
    case Event::OpenWindow:
    case Event::GainFocus:
      display();
      return;
    case Event::Sized:
      sized();
      return;
    case Event::CloseDown:
      // The designer closes it as it closes itself, after its own question: should its user cancel
      // that, the tool window stays too.
      if (Glo_Designer) {
        // Consumed, so the window stays open until the designer closes it.
        w_.consume();
        return;
      }
      [[fallthrough]];
    case Event::CloseWindow:
      // The position is kept for the next ShowToolbox.
      placeX_ = w_.property(0, Prop::Xpos).number();
      placeY_ = w_.property(0, Prop::Ypos).number();
      return;
    default:
      break;
  }
  // Events of the window itself were handled above; what follows concerns a control.
  if (field == 0) return;

  for (const StyleImage& style : kStyleImages) {
    // The check box under the image is flipped and Accepted is posted for it, so the Accepted
    // branch below takes its state and hands the settings over.
    if (use == style.image && event == Event::AlertKey && w_.keyCode() == Key::LeftButton) {
      const int check = control(style.check);
      w_.setProperty(check, Prop::Checked, w_.property(check, Prop::Checked).number() ? 0 : 1);
      showStyleImages();
      w_.display();
      w_.post(Event::Accepted, check);
      return;
    }
  }
  // A press on ?REGION1 starts a move of the window, a press on ?REGION2 a resize; move and
  // release go to the same helpers.
  if (use == "?REGION1" || use == "?REGION2") {
    if (event == Event::AlertKey && w_.keyCode() == Key::LeftButton) pressed(field);
    if (event == Event::MouseMove) mouseMoved(field);
    if (event == Event::MouseUp) released(field);
    return;
  }
  if (use == "?LIST3") {
    // The drop id is the selected field's number as text, empty when no row is selected.
    const std::size_t row = fields_.selected();
    const std::string number =
        row >= 1 && row <= fieldNumbers_.size() ? std::to_string(fieldNumbers_[row - 1]) : "";
    if (event == Event::Dragging) {
      ui::setCursor(ui::Cursor::Cross);
      w_.setDropId(number);
    } else if (event == Event::Drag) {
      w_.setDropId(number);
    } else if (event == Event::Drop) {
      // After the drop the id is cleared and the cursor set back.
      w_.setDropId("");
      ui::setCursor(ui::Cursor::Normal);
    } else {
      // Other list events go to the list itself.
      fields_.take(event);
    }
    return;
  }
  if (event == Event::Selected &&
      (use == "?ALIGNMENTLEFT" || use == "?ALIGNMENTCENTER" || use == "?ALIGNMENTRIGHT")) {
    // The alignment buttons select rows of ?LOC:ALIGNMENT; posting Accepted for it makes take read
    // the new row and hand the settings over.
    w_.post(Event::Accepted, control("?LOC:ALIGNMENT"));
    return;
  }
  // Everything below acts only on Accepted.
  if (event != Event::Accepted) return;
  if (use == "?CLOSEBUTTON") {
    w_.post(Event::CloseWindow);
  } else if (use == "?ROLLBUTTON") {
    roll();
  } else if (use == "?COLORBUTTON") {
    long colour = fontColor_;
    // fontColor_ changes only when the dialog reports a choice, but the settings are handed over
    // either way.
    if (ui::colorDialog(DesignerTexts.FontColourDialogHeader.str(), colour))
      fontColor_ = static_cast<std::int32_t>(colour);
    handSettings();
  } else if (use == "?PICTUREBUTTON") {
    // The entry's text is taken first, so the editor starts from what was typed rather than from
    // the last value taken.
    take(control("?LOC:STRINGFIELDTEXT"));
    editText();
    display();
    handSettings();
  } else if (use == "?LOC:FONTNAME" || use == "?LOC:FONTSIZE" || use == "?LOC:FONTBOLD" ||
             use == "?LOC:FONTITALIC" || use == "?LOC:FONTUNDERLINE" || use == "?LOC:ALIGNMENT" ||
             use == "?GLO:CONTROL:DROPPING" || use == "?LOC:STRINGFIELDTEXT") {
    // take reads the control's new value; handSettings then sends every setting for the control
    // shown.
    take(field);
    handSettings();
  }
}

void ToolWindow::editText() {
  switch (controlType_) {
    case FieldControl: {
      store::FixedString<255> example;
      // The edited picture is kept only when the response is RequestCompleted; otherwise the text
      // stays as it was.
      const store::FixedString<40> edited = EditPicture(LOC_STRINGFIELDTEXT.clipped(), example, 0);
      if (*Glo_Response == frame::RequestCompleted) LOC_STRINGFIELDTEXT = edited;
      break;
    }
    case StringControl:
      // The text entered replaces the control's text.
      LOC_STRINGFIELDTEXT = EnterText(LOC_STRINGFIELDTEXT.view());
      break;
    case ImageControl:
      chooseImageFile();
      break;
    default:
      break;
  }
}

// The image's file: a file in the current directory is kept by its name alone, any other by its
// whole path. The dialog may change the current directory; it is set back whatever the user chose.
void ToolWindow::chooseImageFile() {
  // The directory is restored only when it could be read as non-empty; with kept empty, here is
  // empty too and only a path with no drive or folder keeps its bare name.
  const std::string kept = files::currentDirectory();
  std::string path = LOC_STRINGFIELDTEXT.str();
  const bool chosen =
      ui::fileDialog(DesignerTexts.CaptionSelectImageFile.str(), path, DesignerTexts.ImageFileMasks.str());
  if (!kept.empty()) files::setCurrentDirectory(kept);
  if (!chosen) return;
  const files::PathParts parts = files::splitPath(path);
  // The current directory ending in '/', so /data/reports becomes /data/reports/ to compare with
  // the chosen file's drive and folder.
  const std::string here = kept.empty() || kept.back() == '/' ? kept : kept + "/";
  // Compared exactly: this system's file names tell capitals from small letters.
  LOC_STRINGFIELDTEXT = parts.drive + parts.folder == here ? parts.name + parts.extension : path;
}

void ToolWindow::pressed(int field) {
  // A press on ?REGION1 records the press point for the move; a press on any other field starts
  // resizing.
  if (field == control("?REGION1")) {
    moving_ = true;
    pressX_ = w_.mouseX();
    pressY_ = w_.mouseY();
  } else {
    resizing_ = true;
  }
}

void ToolWindow::mouseMoved(int field) {
  if (field == control("?REGION1") && moving_) {
    // The window follows the mouse, never beyond the screen's top or left edge.
    const long x = std::max(0L, w_.property(0, Prop::Xpos).number() + w_.mouseX() - pressX_);
    const long y = std::max(0L, w_.property(0, Prop::Ypos).number() + w_.mouseY() - pressY_);
    w_.setProperty(0, Prop::Xpos, x);
    w_.setProperty(0, Prop::Ypos, y);
    placeX_ = x;
    placeY_ = y;
  } else if (field == control("?REGION2") && resizing_ && w_.mouseY() > kLeastHeight) {
    w_.setProperty(0, Prop::Height, w_.mouseY());
    expandedHeight_ = w_.mouseY();
    w_.post(Event::Sized);
  }
}

void ToolWindow::released(int field) {
  // A release on ?REGION1 ends the move and gives the focus back; any other ends the resize and
  // fits the list to the last height.
  if (field == control("?REGION1")) {
    moving_ = false;
    giveFocusBack();
  } else {
    resizing_ = false;
    fitList(expandedHeight_);
  }
}

void ToolWindow::roll() {
  if (rolledDown_) {
    rolledDown_ = false;
    // Rolling up keeps the current height, to be restored on rolling down.
    expandedHeight_ = w_.property(0, Prop::Height).number();
    w_.setProperty(0, Prop::Height, kRolledUpHeight);
    w_.setProperty("?ROLLBUTTON", Prop::Icon, resources::kRollDownIcon);
    w_.setProperty("?ROLLBUTTON", Prop::Tip, DesignerTexts.RolldownButtonTooltip.str());
  } else {
    rolledDown_ = true;
    w_.setProperty(0, Prop::Height, expandedHeight_);
    w_.setProperty("?ROLLBUTTON", Prop::Icon, resources::kRollUpIcon);
    w_.setProperty("?ROLLBUTTON", Prop::Tip, DesignerTexts.RollupButtonTooltip.str());
  }
  // The list is fitted to the expanded height either way, so it is right when the window rolls
  // down again.
  fitList(expandedHeight_);
}

void ToolWindow::sized() {
  // Ignored while rolled up, so the rolled-up height is never taken as the expanded height.
  if (!rolledDown_) return;
  w_.setProperty(0, Prop::Width, kSizedWidth);
  long height = w_.property(0, Prop::Height).number();
  // A height under 123 is raised to 123, so the list always keeps 47.
  if (height < kLeastHeight) {
    height = kLeastHeight;
    w_.setProperty(0, Prop::Height, height);
  }
  fitList(height);
  // The list is scrolled to its top after each resize.
  fields_.scrollToTop();
}

}  // namespace designer
