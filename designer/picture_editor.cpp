// EditPicture: the picture editor's window procedure over its model, and its silent mode.
// Layer: designer/ (dialogs); the window only through platform/ui, the parts through PictureModel.
#include "designer/picture_editor.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "designer/drop_list_items.h"
#include "designer/picture_model.h"
#include "designer/queue_list.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "resources/picture_editor_window.h"

namespace designer {

namespace {

using frame::DesignerTexts;
using ui::Event;
using ui::Prop;

// Opening steps 2 to 4: the picture taken apart by its type, or a blank one as the editor's default
// string picture.
void takePicture(PictureModel& model, const store::FixedString<40>& picture) {
  // The picture is stored in the model before anything else. FillFormatLists then fills the date,
  // separator and time rows that setTexts later shows.
  model.LOC_PICTURE = picture;
  model.FillFormatLists();
  // A picture that is not blank is taken apart: its kind comes from the text itself, the numeric
  // parts are reset, and ParsePicture then splits the picture into the model's parts.
  if (!model.LOC_PICTURE.isBlank()) {
    model.setKind(PictureKindOf(model.LOC_PICTURE.view()));
    model.ResetNumericParts();
    model.ParsePicture();
  } else {
    // A blank picture starts as the string kind with total size 20. BuildPicture composes
    // LOC_PICTURE from those parts, so the editor opens on a picture that is not blank.
    model.setKind(PictureKind::String);
    model.LOC_TOTALSIZE = 20;
    model.BuildPicture();
  }
}

using Items = DropItems;

// Binds the editor window's controls, found by their use names, to one PictureModel. The item
// texts of the drop lists are kept here so that display can map a model text to a list place and
// take can map a list place back to a text. setTexts must therefore run before showTypeControls,
// display or take.
class PictureEditorWindow {
 public:
  // The three format lists are looked up by use name when the editor is built, so each QueueList
  // knows its control number.
  PictureEditorWindow(ui::Window& window, PictureModel& model)
      : w_(window),
        m_(model),
        dates_(window, window.control("?LIST2")),
        separators_(window, window.control("?LIST3")),
        times_(window, window.control("?LIST4")) {}

  // The texts of the window and its controls, the drop lists' items and the format lists' rows.
  void setTexts() {
    const auto& t = DesignerTexts;
    w_.setProperty(0, Prop::Text, t.PictureWindowCaption.str());
    text("?LOC:PICTURETYPE:PROMPT", t.PictureTypePrompt.str());
    text("?LOC:BLANKWHENZERO", t.PictureBlankWhenZero.str());
    text("?LOC:LEADINGZERO", t.PictureLeadingZero.str());
    text("?STRING1", t.PictureText.str());
    text("?STRING7", t.PictureExample.str());
    text("?LOC:TOTALSIZE:PROMPT", t.PictureSizePrompt.str());
    text("?LOC:PLACES:PROMPT", t.PicturePlacesPrompt.str());
    text("?LOC:SIGN:PROMPT", t.PictureSignText.str());
    text("?LOC:FILLING:PROMPT", t.PictureFillingPrompt.str());
    text("?LOC:GROUPING:PROMPT", t.PictureGroupingPrompt.str());
    text("?LOC:DECIMALPOINT:PROMPT", t.PictureDecimalPtPrompt.str());
    text("?LOC:PREFIXTEXT:PROMPT", t.PicturePrefixPrompt.str());
    text("?LOC:SUFFIXTEXT:PROMPT", t.PictureSuffixPrompt.str());
    text("?STRING4", t.PictureDateFormatPrompt.str());
    text("?STRING5", t.PictureSeparatorPrompt.str());
    text("?STRING6", t.PictureTimeFormatPrompt.str());
    text("?LOC:PICTURE:PROMPT", t.PictureText.str());
    text("?OK", t.TextButtonOk.str());
    w_.setProperty("?OK", Prop::Tip, t.TipButtonOk.str());
    w_.setProperty("?OK", Prop::Msg, t.TipButtonOk.str());
    text("?CANCEL", t.TextButtonCancel.str());
    w_.setProperty("?CANCEL", Prop::Tip, t.TipButtonCancel.str());
    w_.setProperty("?CANCEL", Prop::Msg, t.TipButtonCancel.str());

    // The order of each list is the drop-down order. showTypeControls treats the first filling as
    // "no filling" and the first grouping as the default grouping.
    types_ = {t.PictureTypeString.str(), t.PictureTypeNumeric.str(), t.PictureTypeDate.str(),
              t.PictureTypeTime.str(), t.PictureTypeManual.str()};
    signs_ = {t.PictureSignNone.str(), t.PictureSignLeading.str(), t.PictureSignTrailing.str()};
    fillings_ = {t.PictureFillNone.str(), t.PictureFillSpace.str(), t.PictureFillAsterisk.str(),
                 t.PictureFillZero.str()};
    groupings_ = {t.PictureGroupDefault.str(), t.PictureGroupPeriod.str(), t.PictureGroupSpace.str(),
                  t.PictureGroupHyphen.str()};
    points_ = {t.PictureDecimalPtNone.str(), t.PictureDecimalPtPeriod.str(), t.PictureDecimalPtComma.str()};
    w_.setProperty("?LOC:PICTURETYPE", Prop::From, JoinedItems(types_));
    w_.setProperty("?LOC:SIGN", Prop::From, JoinedItems(signs_));
    w_.setProperty("?LOC:FILLING", Prop::From, JoinedItems(fillings_));
    w_.setProperty("?LOC:GROUPING", Prop::From, JoinedItems(groupings_));
    w_.setProperty("?LOC:DECIMALPOINT", Prop::From, JoinedItems(points_));

    // These rows come from the lists that FillFormatLists built in takePicture, so the picture
    // must be taken before the texts are set.
    Items dates, times, separators;
    for (const PictureFormatRow& row : m_.lists.dates)
      dates.push_back(row.format);
    for (const PictureFormatRow& row : m_.lists.times)
      times.push_back(row.format);
    for (const PictureSeparatorRow& row : m_.lists.separators)
      separators.push_back(row.name);
    // The column widths are given in characters: 18 for dates and 10 for separators and times.
    showRows(dates_, t.PictureDateFormatPrompt.str(), 18, dates);
    showRows(separators_, t.PictureSeparatorPrompt.str(), 10, separators);
    showRows(times_, t.PictureTimeFormatPrompt.str(), 10, times);
  }

  // Shows the controls of the picture's type and hides the others; grouping only while there is no
  // filling (with a filling it is the default grouping).
  void showTypeControls() {
    const PictureKind kind = m_.kind();
    const bool numeric = kind == PictureKind::Numeric;
    const bool dateOrTime = kind == PictureKind::Date || kind == PictureKind::Time;
    // A filling counts as absent only when the model holds the first filling item's text. With any
    // other filling, a numeric picture's grouping is forced to the default grouping item, which
    // changes the model itself.
    const bool noFilling = m_.LOC_FILLING == store::FixedString<20>(fillings_[0]);
    if (numeric && !noFilling) m_.LOC_GROUPING = groupings_[0];
    // The total size applies to string and numeric pictures only.
    show({"?LOC:TOTALSIZE", "?LOC:TOTALSIZE:PROMPT"}, kind == PictureKind::String || numeric);
    show({"?LOC:PLACES", "?LOC:PLACES:PROMPT", "?LOC:SIGN", "?LOC:SIGN:PROMPT", "?LOC:FILLING",
          "?LOC:FILLING:PROMPT", "?LOC:DECIMALPOINT", "?LOC:DECIMALPOINT:PROMPT", "?LOC:PREFIXTEXT",
          "?LOC:PREFIXTEXT:PROMPT", "?LOC:SUFFIXTEXT", "?LOC:SUFFIXTEXT:PROMPT"},
         numeric);
    show({"?LOC:GROUPING", "?LOC:GROUPING:PROMPT"}, numeric && noFilling);
    // Blank-when-zero applies to numeric, date and time pictures. Leading zero and the separators
    // apply to date and time pictures only.
    show({"?LOC:BLANKWHENZERO"}, numeric || dateOrTime);
    show({"?LOC:LEADINGZERO", "?LIST3", "?STRING5"}, dateOrTime);
    show({"?LIST2", "?STRING4"}, kind == PictureKind::Date);
    show({"?LIST4", "?STRING6"}, kind == PictureKind::Time);
    // The free-text picture field is shown only for a manual picture.
    show({"?LOC:PICTURE:2", "?LOC:PICTURE:PROMPT"}, kind == PictureKind::Manual);
  }

  // The tab of the picture's type.
  void selectTab() {
    // Tabs count from 1 in this order, so a date picture selects tab 3. A kind that is not in the
    // list leaves the selected tab unchanged.
    static constexpr std::array<PictureKind, 5> kTabs = {
        PictureKind::String, PictureKind::Numeric, PictureKind::Date, PictureKind::Time, PictureKind::Manual};
    const auto tab = std::find(kTabs.begin(), kTabs.end(), m_.kind());
    if (tab != kTabs.end())
      w_.setProperty("?SHEET1", Prop::Selected, static_cast<int>(tab - kTabs.begin() + 1));
  }

  // Every control shows its part as the model holds it.
  void display() {
    // Each drop list selects the place whose item text equals the model's part.
    w_.setProperty("?LOC:PICTURETYPE", Prop::Selected, ItemPlace(types_, m_.LOC_PICTURETYPE));
    w_.setProperty("?LOC:BLANKWHENZERO", Prop::Checked, m_.LOC_BLANKWHENZERO);
    w_.setProperty("?LOC:LEADINGZERO", Prop::Checked, m_.LOC_LEADINGZERO);
    text("?LOC:PICTURE", m_.LOC_PICTURE.str());
    text("?LOC:PICTURE:2", m_.LOC_PICTURE.str());
    text("?LOC:RESULTOFPICTURE", m_.LOC_RESULTOFPICTURE.str());
    w_.setProperty("?LOC:TOTALSIZE", Prop::Text, int(m_.LOC_TOTALSIZE));
    w_.setProperty("?LOC:PLACES", Prop::Text, int(m_.LOC_PLACES));
    w_.setProperty("?LOC:SIGN", Prop::Selected, ItemPlace(signs_, m_.LOC_SIGN));
    w_.setProperty("?LOC:FILLING", Prop::Selected, ItemPlace(fillings_, m_.LOC_FILLING));
    w_.setProperty("?LOC:GROUPING", Prop::Selected, ItemPlace(groupings_, m_.LOC_GROUPING));
    w_.setProperty("?LOC:DECIMALPOINT", Prop::Selected, ItemPlace(points_, m_.LOC_DECIMALPOINT));
    text("?LOC:PREFIXTEXT", m_.LOC_PREFIXTEXT.str());
    text("?LOC:SUFFIXTEXT", m_.LOC_SUFFIXTEXT.str());
    // The format lists highlight the model's row numbers, which are cast to list places.
    dates_.select(static_cast<std::size_t>(m_.dateRow()));
    times_.select(static_cast<std::size_t>(m_.timeRow()));
    separators_.select(static_cast<std::size_t>(m_.separator));
  }

  // The part of the control the event concerns, as the user left it.
  void take(int control) {
    // The control's use name decides which part of the model the event updates.
    const std::string use = w_.property(control, Prop::Use).text();
    // Maps the selected place back to its item text. An empty text leaves the part unchanged.
    auto chosen = [&](const Items& items) {
      return ItemAt(items, w_.property(control, Prop::Selected).number());
    };
    // Clamps the typed number and writes it back, so the field shows what the model keeps. For
    // example, 300 typed as the total size becomes 255, and 0 becomes 1.
    auto number = [&](int low, int high) {
      const int value = std::clamp(int(w_.property(control, Prop::Text).number()), low, high);
      w_.setProperty(control, Prop::Text, value);
      return static_cast<std::uint8_t>(value);
    };
    // A list with no selected row leaves the model's row number unchanged.
    auto row = [](const QueueList& list, std::int32_t& part) {
      if (list.selected() > 0) part = static_cast<std::int32_t>(list.selected());
    };
    if (use == "?LOC:PICTURETYPE") {
      if (const std::string type = chosen(types_); !type.empty()) m_.LOC_PICTURETYPE = type;
    } else if (use == "?LOC:BLANKWHENZERO") {
      m_.LOC_BLANKWHENZERO = w_.property(control, Prop::Checked).number() ? 1 : 0;
    } else if (use == "?LOC:LEADINGZERO") {
      m_.LOC_LEADINGZERO = w_.property(control, Prop::Checked).number() ? 1 : 0;
    } else if (use == "?LOC:TOTALSIZE") {
      m_.LOC_TOTALSIZE = number(1, 255);
    } else if (use == "?LOC:PLACES") {
      m_.LOC_PLACES = number(0, 255);
    } else if (use == "?LOC:SIGN") {
      if (const std::string sign = chosen(signs_); !sign.empty()) m_.LOC_SIGN = sign;
    } else if (use == "?LOC:FILLING") {
      if (const std::string filling = chosen(fillings_); !filling.empty()) m_.LOC_FILLING = filling;
    } else if (use == "?LOC:GROUPING") {
      if (const std::string grouping = chosen(groupings_); !grouping.empty()) m_.LOC_GROUPING = grouping;
    } else if (use == "?LOC:DECIMALPOINT") {
      if (const std::string point = chosen(points_); !point.empty()) m_.LOC_DECIMALPOINT = point;
    } else if (use == "?LOC:PREFIXTEXT") {
      m_.LOC_PREFIXTEXT = w_.property(control, Prop::Text).text();
    } else if (use == "?LOC:SUFFIXTEXT") {
      m_.LOC_SUFFIXTEXT = w_.property(control, Prop::Text).text();
    } else if (use == "?LOC:PICTURE:2") {
      m_.LOC_PICTURE = w_.property(control, Prop::Text).text();
    } else if (use == "?LIST2") {
      row(dates_, m_.dateFormat);
    } else if (use == "?LIST3") {
      row(separators_, m_.separator);
    } else if (use == "?LIST4") {
      row(times_, m_.timeFormat);
    }
  }

  // The format list an event concerns takes it: true when its highlight moved to another row.
  bool listMoved(int control, int event) {
    // The first format list whose control matches handles the event. Events of any other control
    // return false.
    for (QueueList* list : {&dates_, &separators_, &times_})
      if (list->control() == control) return list->take(event);
    return false;
  }

 private:
  void text(const char* use, const std::string& value) { w_.setProperty(use, Prop::Text, value); }

  void show(std::initializer_list<const char*> uses, bool shown) {
    for (const char* use : uses)
      w_.setProperty(use, Prop::Hide, shown ? 0 : 1);
  }

  // A list of one column, headed and as wide as its texts may be.
  void showRows(QueueList& list, const std::string& header, int characters, const Items& texts) {
    std::vector<ui::ListRow> rows;
    for (const std::string& row : texts)
      rows.push_back({ui::ListCell{row}});
    // The format width is four units per character; for example, 18 characters give "72L(2)|M~"
    // followed by the header and "~@s18@".
    w_.setProperty(
        list.control(), Prop::Format,
        std::to_string(characters * 4) + "L(2)|M~" + header + "~@s" + std::to_string(characters) + "@");
    list.setRows(std::move(rows));
  }

  ui::Window& w_;
  PictureModel& m_;
  QueueList dates_, separators_, times_;
  Items types_, signs_, fillings_, groupings_, points_;
};

}  // namespace

// Returns the edited picture only after OK. On any other end it returns the picture that was
// passed. The example buffer receives the picture's sample result in silent mode and on OK.
store::FixedString<40> EditPicture(std::string_view picture, std::span<char> example, std::uint8_t silent) {
  frame::ProcedureRequest request;
  const store::FixedString<40> passed(picture);
  PictureModel model;
  takePicture(model, passed);
  // Silent mode opens no window: it fills the example from the parsed picture and returns the
  // passed picture unchanged.
  if (silent) {
    store::assignPadded(example, model.LOC_RESULTOFPICTURE.clipped());
    return passed;
  }

  ui::Window window(resources::pictureEditorWindow());
  window.open();
  PictureEditorWindow editor(window, model);
  // The item texts set here are what showTypeControls and display compare against.
  editor.setTexts();
  editor.showTypeControls();
  editor.selectTab();
  editor.display();
  const int typeList = window.control("?LOC:PICTURETYPE");
  // Holds the kind before a change in the type list. The Selected event refreshes it, and the
  // Accepted event compares the new kind against it.
  PictureKind remembered = model.kind();
  while (window.accept()) {
    const int event = window.event();
    const int field = window.field();
    const std::string use = field ? window.property(field, Prop::Use).text() : std::string();
    // For the drop lists and number fields, both an accepted entry and a new selection count as a
    // change.
    const bool changed = event == Event::Accepted || event == Event::NewSelection;
    // When the window opens, focus goes to the type list.
    if (event == Event::OpenWindow) {
      window.select(typeList);
    } else if (field == typeList && event == Event::Selected) {
      remembered = model.kind();
    } else if (field == typeList && event == Event::Accepted) {
      editor.take(field);
      // A new kind other than manual starts from a blank picture and result. A manual picture
      // keeps its text and is re-parsed as it stands.
      if (model.kind() != remembered) {
        // Any other type starts from its own blank picture; a manual picture is edited as it stands.
        if (model.kind() != PictureKind::Manual) {
          model.LOC_PICTURE.clear();
          model.LOC_RESULTOFPICTURE.clear();
        }
        editor.selectTab();
        model.ResetNumericParts();
      }
      editor.showTypeControls();
      model.ParsePicture();
      editor.display();
      // Updated so that an Accepted event without a preceding Selected event compares against the
      // current kind.
      remembered = model.kind();
    } else if ((use == "?LOC:BLANKWHENZERO" || use == "?LOC:LEADINGZERO" || use == "?LOC:PREFIXTEXT" ||
                use == "?LOC:SUFFIXTEXT" || use == "?LOC:PICTURE:2") &&
               event == Event::Accepted) {
      // These parts change the picture, so it is rebuilt from the parts and shown again.
      editor.take(field);
      model.BuildPicture();
      editor.display();
    } else if (use == "?LIST2" || use == "?LIST3" || use == "?LIST4") {
      // A click or a move of the highlight is a new selection of the row it reaches.
      if (editor.listMoved(field, event) || event == Event::Accepted) {
        editor.take(field);
        model.BuildPicture();
        editor.display();
      }
    } else if ((use == "?LOC:TOTALSIZE" || use == "?LOC:PLACES" || use == "?LOC:SIGN" ||
                use == "?LOC:GROUPING" || use == "?LOC:DECIMALPOINT") &&
               changed) {
      editor.take(field);
      model.BuildPicture();
      editor.display();
    } else if (use == "?LOC:FILLING" && changed) {
      // showTypeControls runs before BuildPicture because a filling can force the grouping to its
      // default, and the rebuilt picture must use that grouping.
      editor.take(field);
      editor.showTypeControls();
      model.BuildPicture();
      editor.display();
    } else if (use == "?SHEET1") {
      // Switching tabs only redraws the controls from the model.
      editor.display();
    } else if (use == "?OK" && event == Event::Accepted) {
      store::assignPadded(example, model.LOC_RESULTOFPICTURE.clipped());
      request.response = frame::RequestCompleted;
      window.close();
    } else if (use == "?CANCEL" && event == Event::Accepted) {
      // Cancel restores the picture that was passed, so the caller gets it back unchanged.
      model.LOC_PICTURE = passed;
      request.response = frame::RequestCancelled;
      window.close();
    }
  }
  // Once the window has closed, the format rows are dropped.
  model.lists = PictureFormatLists{};
  // Closing the window any way other than OK counts as cancelled and restores the passed picture.
  if (request.response != frame::RequestCompleted) {
    request.response = frame::RequestCancelled;
    model.LOC_PICTURE = passed;
  }
  return model.LOC_PICTURE;
}

}  // namespace designer
