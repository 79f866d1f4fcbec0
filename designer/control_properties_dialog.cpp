// EditControlProperties: the control properties dialog's window procedure over its form: the controls
// each control type shows, the field list, the picture editor, the colour, font and file dialogs.
// Layer: designer/ (dialogs); the window only through platform/ui, the values through
// ControlPropertiesForm and Glo_ControlProperties.
#include "designer/control_properties_dialog.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "designer/control_properties.h"
#include "designer/control_properties_form.h"
#include "designer/control_type_text.h"
#include "designer/drop_list_items.h"
#include "designer/layout_record.h"
#include "designer/picture_editor.h"
#include "designer/property_exchange.h"
#include "designer/queue_list.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "frame/tables_in_use.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "resources/control_properties_window.h"

namespace designer {

namespace {

using frame::DesignerTexts;
using ui::Event;
using ui::Prop;
using Text = const store::FixedString<40> frame::DesignerTextTable::*;

// What a control of one type shows. Unchanged: the control lies on the tab the type hides.
enum class Shown : std::uint8_t { Unchanged, Hidden, Shown };

struct TypeLayout {
  Shown fieldList;      // the field list and its prompt (an image's only while it has no file name)
  Text textCaption;     // the caption of the text entry's prompt; nullptr: the prompt is hidden
  Shown textEntry;      // ?LOC:PICTEXTFILE
  bool textRequired;    // the entry is marked required (it acts in an accept-all pass only)
  Shown lookupFile;     // ?LOOKUPFILE
  Shown pictureButton;  // ?PICTUREBUTTON
  Shown fieldProps;     // ?GROUP8, transparent, justification with its prompt, font button
  Shown resize;         // ?LOC:RESIZE
  Shown extraTab;       // ?TAB3 and ?GROUP2
  Shown group7;         // ?GROUP7, captioned ControlBoxOptionGroupText for a box, else group7Caption
  const char* group7Caption;
  Shown roundAndBox;  // ?LOC:ROUND and ?TESTBOX
  Shown testLine;     // ?TESTLINE
  Shown lineColour;   // prompt, entry, lookup and swatch
  Shown fillColour;
  Shown transparencyInfo;  // ?STRING1
};

constexpr Shown H = Shown::Hidden, S = Shown::Shown, U = Shown::Unchanged;
using T = frame::DesignerTextTable;

// By control type 1 image ... 8 text field.
const TypeLayout kLayouts[] = {
    {S, &T::TextsFilename, S, false, S, H, H, H, H, H, "", H, U, H, H, H},
    {H, nullptr, H, false, H, H, H, H, S, S, "", S, H, S, S, S},
    {H, nullptr, H, false, H, H, H, H, S, S, "xxx", H, S, S, H, S},
    {H, &T::TextsText, S, true, H, H, S, H, H, H, "", U, U, U, U, U},
    {H, &T::TextsText, S, true, H, H, S, H, H, H, "", U, U, U, U, U},
    {S, &T::TextsPicture, S, true, H, S, S, H, H, H, "", U, U, U, U, U},
    {S, &T::TextsText, S, false, H, H, S, H, H, H, "", U, U, U, U, U},
    {S, nullptr, H, false, H, H, S, S, H, H, "", U, U, U, U, U},
};

// A number typed into an entry, held within its limits.
std::int32_t entryNumber(const ui::Value& typed, long long low, long long high) {
  return static_cast<std::int32_t>(std::clamp<long long>(typed.number(), low, high));
}

class ControlPropertiesWindow {
 public:
  ControlPropertiesWindow(ui::Window& window, ControlPropertiesForm& form)
      : w_(window), f_(form), fields_(window, window.control("?LOC:FIELD")) {}

  void setTexts() {
    const auto& t = DesignerTexts;
    w_.setProperty(0, Prop::Text, t.WinCaptionControlProp.str());
    w_.setProperty(0, Prop::Hlp, t.HelpControlProperties.str());
    const std::pair<const char*, Text> texts[] = {
        {"?TAB2", &T::TextsControlPropTab2},
        {"?GROUP3", &T::TextsControlProp},
        {"?LOC:CTRLTYPE:PROMPT", &T::TextsControlType},
        {"?LOC:FIELD:PROMPT", &T::TextsField},
        {"?GROUP8", &T::TextsFieldProp},
        {"?LOC:TRANSP", &T::TextsTransparent},
        {"?LOC:RESIZE", &T::TextsResizeToFit},
        {"?LOC:JUST:PROMPT", &T::TextsJustification},
        {"?TAB3", &T::TextsControlPropTab3},
        {"?GROUP2", &T::TextsBoxLineProperties},
        {"?LOC:ROUND", &T::TextsRoundCorners},
        {"?GROUP6", &T::TextsLineFillColor},
        {"?LOC:LINECOLOR:PROMPT", &T::TextsLineColor},
        {"?LOC:FILLCOLLOR:PROMPT", &T::TextsFillColor},
        {"?STRING1", &T::TextsTranspInfo},
        {"?TAB1", &T::TextsControlPropTab1},
        {"?GROUP1", &T::TextsPosition},
        {"?GROUP4", &T::TextsLeft},
        {"?GROUP5", &T::TextsTop},
        {"?PROMPT6", &T::TextsFromMargin},
        {"?PROMPT7", &T::TextsFromMargin},
        {"?LOC:DEFAULTW", &T::TextsWidth},
        {"?LOC:DEFAULTH", &T::TextsHeight},
        {"?LOC:DEFAULTW:RADIO1", &T::TextsDefault},
        {"?LOC:DEFAULTW:RADIO2", &T::TextsFixed},
        {"?LOC:DEFAULTH:RADIO1", &T::TextsDefault},
        {"?LOC:DEFAULTH:RADIO2", &T::TextsFixed},
        {"?SELECTFONT", &T::ButtonReportFont},
        {"?OK", &T::TextButtonOk},
        {"?CANCEL", &T::TextButtonCancel},
        {"?HELP", &T::TextButtonHelp},
    };
    for (const auto& [use, text] : texts)
      w_.setProperty(use, Prop::Text, (t.*text).str());
    w_.setProperty("?GROUP7", Prop::Text, "");
    const std::pair<const char*, Text> tips[] = {{"?SELECTFONT", &T::ButtonReportFontTip},
                                                 {"?OK", &T::TipButtonOk},
                                                 {"?CANCEL", &T::TipButtonCancel},
                                                 {"?HELP", &T::TipButtonHelp}};
    for (const auto& [use, tip] : tips)
      w_.setProperty(use, Prop::Tip, (t.*tip).str());

    for (std::uint8_t type = ImageControl; type <= TextFieldControl; ++type)
      types_.push_back(ControlTypeText(type));
    justifications_ = {t.JustLeft.str(), t.JustRight.str(), t.JustCenter.str(), t.JustDefault.str()};
    w_.setProperty("?LOC:CTRLTYPE", Prop::From, JoinedItems(types_));
    w_.setProperty("?LOC:JUST", Prop::From, JoinedItems(justifications_));
    w_.setProperty("?LOC:FIELD", Prop::Format, "128L(2)|M~" + t.TextsField.str() + "~@s32@");
    // The picture button stands where the file button stands: a type shows one of them.
    w_.setProperty("?PICTUREBUTTON", Prop::Xpos, w_.property("?LOOKUPFILE", Prop::Xpos));
  }

  // The controls of the type, the field-type mask, the default sizes and the colour samples.
  void setControlsByType() {
    f_.setTypeAndSizes();
    const std::uint8_t type = f_.controlType();
    if (type >= ImageControl && type <= TextFieldControl) {
      const TypeLayout& l = kLayouts[type - 1];
      show({"?LOC:FIELD", "?LOC:FIELD:PROMPT"}, l.fieldList);
      showListForImage();
      show({"?LOC:PICTEXTFILE:PROMPT"}, l.textCaption ? S : H);
      if (l.textCaption)
        w_.setProperty("?LOC:PICTEXTFILE:PROMPT", Prop::Text, (DesignerTexts.*l.textCaption).str());
      show({"?LOC:PICTEXTFILE"}, l.textEntry);
      w_.setProperty("?LOC:PICTEXTFILE", Prop::Req, l.textRequired ? 1 : 0);
      show({"?LOOKUPFILE"}, l.lookupFile);
      show({"?PICTUREBUTTON"}, l.pictureButton);
      show({"?GROUP8", "?LOC:TRANSP", "?LOC:JUST", "?LOC:JUST:PROMPT", "?SELECTFONT"}, l.fieldProps);
      show({"?LOC:RESIZE"}, l.resize);
      show({"?TAB3", "?GROUP2"}, l.extraTab);
      show({"?GROUP7"}, l.group7);
      if (l.group7 == S)
        w_.setProperty("?GROUP7", Prop::Text,
                       type == BoxControl ? DesignerTexts.ControlBoxOptionGroupText.str() : l.group7Caption);
      show({"?LOC:ROUND", "?TESTBOX"}, l.roundAndBox);
      show({"?TESTLINE"}, l.testLine);
      show({"?LOC:LINECOLOR:PROMPT", "?LOC:LINECOLOR", "?LOOKUPLINEC", "?BOX1"}, l.lineColour);
      show({"?LOC:FILLCOLLOR:PROMPT", "?LOC:FILLCOLOR", "?LOOKUPFILLC", "?BOX2"}, l.fillColour);
      show({"?STRING1"}, l.transparencyInfo);
      // The tab shown last may be one the new type hides: the first tab then comes forward.
      if (l.extraTab == H && w_.property("?SHEET", Prop::Selected) == 2)
        w_.setProperty("?SHEET", Prop::Selected, 1);
    }
    w_.setProperty("?LOC:W", Prop::Disable, f_.LOC_DEFAULTW ? 1 : 0);
    w_.setProperty("?LOC:H", Prop::Disable, f_.LOC_DEFAULTH ? 1 : 0);
    if (type == BoxControl || type == LineControl) paintColours();
  }

  // The swatches and samples in the current colours.
  void paintColours() {
    w_.setProperty("?BOX1", Prop::Fill, f_.LOC_LINECOLOR);
    w_.setProperty("?BOX1", Prop::Color, f_.LOC_LINECOLOR);
    w_.setProperty("?BOX2", Prop::Fill, f_.LOC_FILLCOLOR);
    w_.setProperty("?BOX2", Prop::Color, f_.LOC_FILLCOLOR);
    w_.setProperty("?TESTBOX", Prop::Fill, f_.LOC_FILLCOLOR);
    w_.setProperty("?TESTBOX", Prop::Color, f_.LOC_LINECOLOR);
    w_.setProperty("?TESTBOX", Prop::Round, f_.LOC_ROUND);
    w_.setProperty("?TESTLINE", Prop::Color, f_.LOC_LINECOLOR);
    w_.setProperty("?TESTLINE", Prop::Fill, f_.LOC_LINECOLOR);
  }

  // The field list's rows and highlight as the form holds them.
  void showFieldList() {
    std::vector<ui::ListRow> rows;
    for (const FieldListRow& row : f_.fieldList)
      rows.push_back({ui::ListCell{row.userFieldName.str()}});
    fields_.setRows(std::move(rows));
    fields_.select(f_.highlighted);
  }

  // The field list takes its event: true when its highlight moved to another row.
  bool fieldMoved(int event) { return fields_.take(event); }
  std::size_t fieldRow() const { return fields_.selected(); }

  // Every control shows the form's value.
  void display() {
    w_.setProperty("?LOC:CTRLTYPE", Prop::Selected, ItemPlace(types_, f_.LOC_CTRLTYPE));
    fields_.select(f_.highlighted);
    w_.setProperty("?LOC:PICTEXTFILE", Prop::Text, f_.LOC_PICTEXTFILE.str());
    w_.setProperty("?LOC:ENTRYPATTERN", Prop::Text, f_.LOC_ENTRYPATTERN.str());
    w_.setProperty("?LOC:JUST", Prop::Selected, ItemPlace(justifications_, f_.LOC_JUST));
    w_.setProperty("?LOC:TRANSP", Prop::Checked, f_.LOC_TRANSP);
    w_.setProperty("?LOC:RESIZE", Prop::Checked, f_.LOC_RESIZE);
    w_.setProperty("?LOC:ROUND", Prop::Checked, f_.LOC_ROUND);
    w_.setProperty("?LOC:LINECOLOR", Prop::Text, blankWhenZero(f_.LOC_LINECOLOR));
    w_.setProperty("?LOC:FILLCOLOR", Prop::Text, blankWhenZero(f_.LOC_FILLCOLOR));
    w_.setProperty("?LOC:X", Prop::Text, std::to_string(f_.LOC_X));
    w_.setProperty("?LOC:Y", Prop::Text, std::to_string(f_.LOC_Y));
    w_.setProperty("?LOC:DEFAULTW", Prop::Selected, f_.LOC_DEFAULTW ? 1 : 2);
    w_.setProperty("?LOC:DEFAULTH", Prop::Selected, f_.LOC_DEFAULTH ? 1 : 2);
    w_.setProperty("?LOC:W", Prop::Text, blankWhenZero(f_.LOC_W));
    w_.setProperty("?LOC:H", Prop::Text, blankWhenZero(f_.LOC_H));
  }

  // The value of the control an event concerns, as the user left it.
  void take(const std::string& use) {
    const ui::Value value = w_.property(use, Prop::Text);
    const long selected = w_.property(use, Prop::Selected).number();
    if (use == "?LOC:CTRLTYPE") {
      if (const std::string type = ItemAt(types_, selected); !type.empty()) f_.LOC_CTRLTYPE = type;
    } else if (use == "?LOC:JUST") {
      if (const std::string just = ItemAt(justifications_, selected); !just.empty()) f_.LOC_JUST = just;
    } else if (use == "?LOC:PICTEXTFILE") {
      f_.LOC_PICTEXTFILE = value.text();
    } else if (use == "?LOC:TRANSP") {
      f_.LOC_TRANSP = w_.property(use, Prop::Checked).number() ? 1 : 0;
    } else if (use == "?LOC:RESIZE") {
      f_.LOC_RESIZE = w_.property(use, Prop::Checked).number() ? 1 : 0;
    } else if (use == "?LOC:ROUND") {
      f_.LOC_ROUND = w_.property(use, Prop::Checked).number() ? 1 : 0;
    } else if (use == "?LOC:LINECOLOR") {
      f_.LOC_LINECOLOR = entryNumber(value, INT_MIN, INT_MAX);
    } else if (use == "?LOC:FILLCOLOR") {
      f_.LOC_FILLCOLOR = entryNumber(value, INT_MIN, INT_MAX);
    } else if (use == "?LOC:X") {
      f_.LOC_X = entryNumber(value, 0, 999999);
    } else if (use == "?LOC:Y") {
      f_.LOC_Y = entryNumber(value, 0, 999999);
    } else if (use == "?LOC:W") {
      f_.LOC_W = entryNumber(value, 0, 999999);
    } else if (use == "?LOC:H") {
      f_.LOC_H = entryNumber(value, 0, 999999);
    } else if (use == "?LOC:DEFAULTW") {
      f_.LOC_DEFAULTW = selected == 1 ? 1 : 0;
    } else if (use == "?LOC:DEFAULTH") {
      f_.LOC_DEFAULTH = selected == 1 ? 1 : 0;
    }
  }

  // Before OK: whatever the entries and boxes show now is what the user means, accepted or not.
  void takeAll() {
    for (const char* use : {"?LOC:PICTEXTFILE", "?LOC:TRANSP", "?LOC:RESIZE", "?LOC:ROUND", "?LOC:LINECOLOR",
                            "?LOC:FILLCOLOR", "?LOC:X", "?LOC:Y", "?LOC:W", "?LOC:H"})
      take(use);
  }

  // An image's file name hides the field list; without one the list is offered again.
  void showListForImage() {
    if (f_.controlType() != ImageControl) return;
    const int hidden = f_.LOC_PICTEXTFILE.isBlank() ? 0 : 1;
    for (const char* use : {"?LOC:FIELD", "?LOC:FIELD:PROMPT"}) {
      w_.setProperty(use, Prop::Hide, hidden);
      w_.setProperty(use, Prop::Disable, hidden);
    }
  }

 private:
  static std::string blankWhenZero(std::int32_t value) {
    return value == 0 ? std::string() : std::to_string(value);
  }

  void show(std::initializer_list<const char*> uses, Shown shown) {
    if (shown == Shown::Unchanged) return;
    for (const char* use : uses) {
      w_.setProperty(use, Prop::Hide, shown == Shown::Hidden ? 1 : 0);
      if (shown == Shown::Shown) w_.setProperty(use, Prop::Disable, 0);
    }
  }

  ui::Window& w_;
  ControlPropertiesForm& f_;
  QueueList fields_;
  DropItems types_, justifications_;
};

// The file dialog for an image, in the current directory, which it leaves as it was.
void lookUpImageFile(ControlPropertiesForm& form) {
  std::error_code error;
  const std::filesystem::path kept = std::filesystem::current_path(error);
  std::string path = form.LOC_PICTEXTFILE.str();
  if (ui::fileDialog(DesignerTexts.CaptionSelectImageFile.str(), path, DesignerTexts.ImageFileMasks.str()))
    form.LOC_PICTEXTFILE = path;
  if (!error) std::filesystem::current_path(kept, error);
}

bool lookUpColour(Text caption, std::int32_t& colour) {
  long chosen = colour;
  if (!ui::colorDialog((DesignerTexts.*caption).str(), chosen)) return false;
  colour = static_cast<std::int32_t>(chosen);
  return true;
}

}  // namespace

void EditControlProperties() {
  *Glo_Request = Glo_PropRequest;
  frame::ProcedureRequest request;
  TablesInUse tables{R_Fields, R_FonT, R_Types};
  ui::Window window(resources::controlPropertiesWindow());
  window.open();
  ControlPropertiesForm form;
  form.takeExchange();
  ControlPropertiesWindow dialog(window, form);
  dialog.setTexts();
  dialog.setControlsByType();
  form.fillFieldList(false);
  dialog.showFieldList();
  dialog.display();

  while (window.accept()) {
    const int event = window.event();
    const int field = window.field();
    const std::string use = field ? window.property(field, Prop::Use).text() : std::string();
    const bool chosen = event == Event::Accepted || event == Event::NewSelection;
    if (event == Event::OpenWindow) {
      window.select(window.control("?LOC:CTRLTYPE"));
    } else if (use == "?LOC:CTRLTYPE" && event == Event::NewSelection) {
      dialog.take(use);
      form.LOC_FIELD.clear();
      dialog.setControlsByType();
      form.fillFieldList(true);
      dialog.showFieldList();
      dialog.display();
    } else if (use == "?LOC:CTRLTYPE" && event == Event::Accepted) {
      dialog.take(use);
      dialog.setControlsByType();
      form.fillFieldList(false);
      form.chooseFieldRow(form.highlighted, false);
      dialog.showFieldList();
      dialog.display();
    } else if (use == "?LOC:FIELD") {
      // A click or a move of the highlight is a new selection of the row it reaches.
      if (dialog.fieldMoved(event)) {
        form.chooseFieldRow(dialog.fieldRow(), true);
        dialog.display();
      } else if (event == Event::Accepted) {
        form.chooseFieldRow(dialog.fieldRow(), false);
        dialog.display();
      }
    } else if (use == "?LOC:PICTEXTFILE" && event == Event::Accepted) {
      dialog.take(use);
      dialog.showListForImage();
      // The example line follows a field's picture as typed.
      if (form.controlType() == FieldControl) {
        form.takeExample();
        dialog.display();
      }
    } else if (use == "?LOOKUPFILE" && event == Event::Accepted) {
      lookUpImageFile(form);
      dialog.display();
      window.post(Event::Accepted, window.control("?LOC:PICTEXTFILE"));
    } else if (use == "?PICTUREBUTTON" && event == Event::Accepted) {
      dialog.take("?LOC:PICTEXTFILE");
      // The picture editor answers the picture as passed, cut, after Cancel: only OK changes it.
      const store::FixedString<40> edited =
          EditPicture(form.LOC_PICTEXTFILE.clipped(), form.LOC_ENTRYPATTERN, 0);
      if (*Glo_Response == frame::RequestCompleted) form.LOC_PICTEXTFILE = edited;
      dialog.display();
    } else if ((use == "?LOC:ROUND" && event == Event::Accepted) ||
               ((use == "?LOC:LINECOLOR" || use == "?LOC:FILLCOLOR") && chosen)) {
      dialog.take(use);
      dialog.paintColours();
    } else if (use == "?LOOKUPLINEC" && event == Event::Accepted) {
      dialog.take("?LOC:LINECOLOR");
      if (lookUpColour(&T::CaptionSelectLineColor, form.LOC_LINECOLOR)) dialog.paintColours();
      dialog.display();
    } else if (use == "?LOOKUPFILLC" && event == Event::Accepted) {
      dialog.take("?LOC:FILLCOLOR");
      if (lookUpColour(&T::CaptionSelectFillColor, form.LOC_FILLCOLOR)) dialog.paintColours();
      dialog.display();
    } else if ((use == "?LOC:DEFAULTW" || use == "?LOC:DEFAULTH") && event == Event::Accepted) {
      dialog.take("?LOC:W");
      dialog.take("?LOC:H");
      dialog.take(use);
      dialog.setControlsByType();
      dialog.display();
    } else if (use == "?SELECTFONT" && event == Event::Accepted) {
      ui::FontChoice font{form.fontName.str(), form.fontSize, form.fontColor, form.fontStyle};
      if (ui::fontDialog(DesignerTexts.CaptionSelectControlFont.str(), font)) {
        form.fontName = font.name;
        form.fontSize = static_cast<std::int16_t>(font.size);
        form.fontColor = static_cast<std::int32_t>(font.color);
        form.fontStyle = static_cast<std::int16_t>(font.style);
      }
    } else if (use == "?LOC:JUST" && chosen) {
      dialog.take(use);
    } else if ((use == "?LOC:TRANSP" || use == "?LOC:RESIZE") && event == Event::Accepted) {
      dialog.take(use);
    } else if ((use == "?LOC:X" || use == "?LOC:Y" || use == "?LOC:W" || use == "?LOC:H") &&
               event == Event::Accepted) {
      dialog.take(use);
      dialog.display();
    } else if (use == "?SHEET") {
      dialog.display();
    } else if (use == "?OK" && event == Event::Accepted) {
      // OK closes at once: the entries' required marks act only in an accept-all pass.
      dialog.takeAll();
      request.response = frame::RequestCompleted;
      window.close();
    } else if (use == "?CANCEL" && event == Event::Accepted) {
      request.response = frame::RequestCancelled;
      window.close();
    }
  }
  if (request.response == frame::RequestCompleted) form.writeExchange();
  Glo_PropResponse = request.response == frame::RequestCompleted ? PropConfirmed : PropCancelled;
}

}  // namespace designer
