// EditReportProperties: the report properties dialog's window procedure: the paper list from the
// paper formats, the dialog's own unit conversion, the detail area's limits and the font dialog.
// Layer: designer/ (dialogs); the window only through platform/ui, the values through
// Glo_ReportProperties.
#include "designer/report_properties_dialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "designer/design_geometry.h"
#include "designer/drop_list_items.h"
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
#include "resources/report_properties_window.h"

namespace designer {

namespace {

using frame::DesignerTexts;
using ui::Event;
using ui::Prop;

// The unit texts of the unit drop list; a unit text beginning with "1" is thousandths of an inch,
// any other millimetres.
const DropItems kUnitTexts = {"1/1000 inch", "Millimeter"};

bool isThousandths(std::string_view unitText) {
  return !unitText.empty() && unitText.front() == '1';
}

// One line of the paper list.
struct PaperLine {
  store::FixedString<40> name;  // blank for the line of a paper set by hand
  std::int32_t width = 0;       // in the line's unit
  std::int32_t height = 0;
  store::FixedString<20> unit;         // unit text
  store::FixedString<20> orientation;  // orientation text
};

std::int32_t toLong(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The dialog's own unit conversion, with the factor 40 (not the designer's 25.4): to thousandths
// v x 40; to millimetres ROUND(v / 40, 1), halves away from zero (8500 gives 213).
std::int32_t convertByForty(std::int32_t value, bool toThousandths) {
  if (toThousandths) return toLong(std::int64_t{value} * 40);
  const std::int64_t v = value;
  return toLong(v >= 0 ? (v + 20) / 40 : -((-v + 20) / 40));
}

// The dialog's values (its window's use variables and locals).
struct ReportForm {
  store::FixedString<40> LOC_PAPER;
  store::FixedString<20> LOC_SCALE;
  store::FixedString<20> LOC_ORIENTATION;
  std::int32_t LOC_PAPERWIDTH = 0;
  std::int32_t LOC_PAPERHEIGHT = 0;
  std::int32_t LOC_DETAILX = 0;
  std::int32_t LOC_DETAILY = 0;
  std::int32_t LOC_DETAILWIDTH = 0;
  std::int32_t LOC_DETAILHEIGHT = 0;
  ui::FontChoice font;               // name (64), size, colour, style
  store::FixedString<20> notedUnit;  // LOC_SCALE before the user changes it
};

class ReportPropertiesWindow {
 public:
  ReportPropertiesWindow(ui::Window& window, ReportForm& form)
      : w_(window), f_(form), papers_(window, window.control("?LOC:PAPER")) {}

  void setTexts() {
    const auto& t = DesignerTexts;
    w_.setProperty(0, Prop::Text, t.CaptionReportProporties.str());
    w_.setProperty(0, Prop::Hlp, t.HelpReportProperties.str());
    const std::pair<const char*, const store::FixedString<40>*> texts[] = {
        {"?TAB1", &t.CaptionReportProporties},
        {"?GROUP1", &t.TextsPaper},
        {"?LOC:PAPER:PROMPT", &t.TextsPapertype},
        {"?LOC:SCALE:PROMPT", &t.TextsUnit},
        {"?LOC:ORIENTATION:PROMPT", &t.TextsOrientation},
        {"?LOC:PAPERWIDTH:PROMPT", &t.TextsWidth},
        {"?LOC:PAPERHEIGHT:PROMPT", &t.TextsHeight},
        {"?GROUP2", &t.TextsDetailArea},
        {"?LOC:DETAILX:PROMPT", &t.TextsLeftMargin},
        {"?LOC:DETAILY:PROMPT", &t.TextsTopMargin},
        {"?LOC:DETAILWIDTH:PROMPT", &t.TextsWidth},
        {"?LOC:DETAILHEIGHT:PROMPT", &t.TextsHeight},
        {"?BUTTON1", &t.ButtonReportFont},
        {"?OK", &t.TextButtonOk},
        {"?CANCEL", &t.TextButtonCancel},
        {"?HELP", &t.TextButtonHelp},
    };
    for (const auto& [use, text] : texts)
      w_.setProperty(use, Prop::Text, text->str());
    const std::pair<const char*, const store::FixedString<40>*> tips[] = {
        {"?BUTTON1", &t.ButtonReportFontTip},
        {"?OK", &t.TipButtonOk},
        {"?CANCEL", &t.TipButtonCancel},
        {"?HELP", &t.TipButtonHelp}};
    for (const auto& [use, tip] : tips)
      w_.setProperty(use, Prop::Tip, tip->str());
    orientations_ = {t.PaperOrientationPortrait.str(), t.PaperOrientationLandscape.str()};
    w_.setProperty("?LOC:ORIENTATION", Prop::From, JoinedItems(orientations_));
  }

  const std::string& portraitText() const { return orientations_.front(); }

  // The paper's width and height as the page prints and the designer shows it: a paper format
  // holds the sheet it prints on, so a landscape paper stored upright is turned (any orientation
  // text but the portrait one is landscape, as OK takes it).
  std::pair<std::int64_t, std::int64_t> pageSize() const {
    const std::int64_t width = f_.LOC_PAPERWIDTH;
    const std::int64_t height = f_.LOC_PAPERHEIGHT;
    if (paperLiesTurned(width, height, f_.LOC_ORIENTATION != portraitText())) return {height, width};
    return {width, height};
  }

  // The paper list: the line for a paper set by hand, then every paper format by name.
  void fillPaperList() {
    lines_.clear();
    lines_.push_back({"", 8500, 11700, kUnitTexts[0], portraitText()});
    R_Pformats->clear();
    if (R_Pformats->set(R_P_FORMATKEY)) {
      while (R_Pformats->next())
        lines_.push_back(
            {R_P->FORMATNAME, R_P->PAPERWIDTH, R_P->PAPERHEIGHT, R_P->PAPERSCALE, R_P->PAPERORIENTATION});
    }
    std::vector<ui::ListRow> rows;
    for (const PaperLine& line : lines_)
      rows.push_back({ui::ListCell{line.name.str()}});
    papers_.setRows(std::move(rows));
    // The list shows the paper of the name held, the line set by hand for a blank one.
    for (std::size_t row = 1; row <= lines_.size(); ++row) {
      if (lines_[row - 1].name == f_.LOC_PAPER) {
        papers_.select(row);
        break;
      }
    }
  }

  // The list takes its event: true when its highlight moved to another line.
  bool paperMoved(int event) { return papers_.take(event); }

  // The highlighted paper's size, unit and orientation, and the detail area at the default margins
  // of its unit. A named paper's size can only be changed by choosing another.
  void choosePaper() {
    const std::size_t row = papers_.selected();
    if (row < 1 || row > lines_.size()) return;
    const PaperLine& line = lines_[row - 1];
    f_.LOC_PAPER = line.name;
    f_.LOC_PAPERWIDTH = line.width;
    f_.LOC_PAPERHEIGHT = line.height;
    f_.LOC_SCALE = line.unit;
    f_.LOC_ORIENTATION = line.orientation;
    // A paper of another unit needs no conversion: its values are in its own unit.
    f_.notedUnit = f_.LOC_SCALE;
    const std::int32_t margin = isThousandths(f_.LOC_SCALE.view()) ? 800 : 20;
    const auto [across, down] = pageSize();
    f_.LOC_DETAILX = f_.LOC_DETAILY = margin;
    f_.LOC_DETAILWIDTH = toLong(across - 2 * margin);
    f_.LOC_DETAILHEIGHT = toLong(down - 2 * margin);
    const int named = line.name.isBlank() ? 0 : 1;
    w_.setProperty("?LOC:PAPERWIDTH", Prop::Disable, named);
    w_.setProperty("?LOC:PAPERHEIGHT", Prop::Disable, named);
    display();
    setLimits();
  }

  // A change of unit converts the paper and the detail area with the factor 40. Units are told by
  // their first character, so a paper format's own spelling of its unit converts nothing again.
  void changeUnit() {
    if (f_.LOC_SCALE == f_.notedUnit) return;
    const bool toThousandths = isThousandths(f_.LOC_SCALE.view());
    if (toThousandths != isThousandths(f_.notedUnit.view())) {
      for (std::int32_t* value : {&f_.LOC_PAPERWIDTH, &f_.LOC_PAPERHEIGHT, &f_.LOC_DETAILX, &f_.LOC_DETAILY,
                                  &f_.LOC_DETAILWIDTH, &f_.LOC_DETAILHEIGHT})
        *value = convertByForty(*value, toThousandths);
    }
    f_.notedUnit = f_.LOC_SCALE;
    display();
    setLimits();
  }

  // A change of orientation turns the page: the limits, once set, are set again for it.
  void changeOrientation(const store::FixedString<20>& before) {
    if (limitsSet_ && !(f_.LOC_ORIENTATION == before)) setLimits();
  }

  // The detail area stays on the page: x and width up to its width, y and height up to its height.
  void setLimits() {
    limitsSet_ = true;
    const auto [across, down] = pageSize();
    const std::pair<const char*, std::int64_t> highs[] = {
        {"?LOC:DETAILX", across},
        {"?LOC:DETAILY", down},
        {"?LOC:DETAILWIDTH", across - f_.LOC_DETAILX},
        {"?LOC:DETAILHEIGHT", down - f_.LOC_DETAILY},
    };
    for (const auto& [use, high] : highs) {
      w_.setProperty(use, Prop::RangeLow, 0);
      w_.setProperty(use, Prop::RangeHigh, static_cast<long>(toLong(high)));
    }
  }

  // Every control shows the form's value.
  void display() {
    w_.setProperty("?LOC:SCALE", Prop::Selected, isThousandths(f_.LOC_SCALE.view()) ? 1 : 2);
    w_.setProperty("?LOC:ORIENTATION", Prop::Selected, ItemPlace(orientations_, f_.LOC_ORIENTATION));
    for (const auto& [use, value] : entries())
      w_.setProperty(use, Prop::Text, static_cast<long>(*value));
  }

  // The value of the control an event concerns, as the user left it.
  void take(const std::string& use) {
    const long selected = w_.property(use, Prop::Selected).number();
    if (use == "?LOC:SCALE") {
      if (const std::string unit = ItemAt(kUnitTexts, selected); !unit.empty()) f_.LOC_SCALE = unit;
    } else if (use == "?LOC:ORIENTATION") {
      if (const std::string text = ItemAt(orientations_, selected); !text.empty()) f_.LOC_ORIENTATION = text;
    } else {
      for (const auto& [entry, value] : entries()) {
        if (use == entry) *value = toLong(w_.property(use, Prop::Text).number());
      }
    }
  }

 private:
  std::vector<std::pair<const char*, std::int32_t*>> entries() {
    return {{"?LOC:PAPERWIDTH", &f_.LOC_PAPERWIDTH},   {"?LOC:PAPERHEIGHT", &f_.LOC_PAPERHEIGHT},
            {"?LOC:DETAILX", &f_.LOC_DETAILX},         {"?LOC:DETAILY", &f_.LOC_DETAILY},
            {"?LOC:DETAILWIDTH", &f_.LOC_DETAILWIDTH}, {"?LOC:DETAILHEIGHT", &f_.LOC_DETAILHEIGHT}};
  }

  ui::Window& w_;
  ReportForm& f_;
  QueueList papers_;
  std::vector<PaperLine> lines_;
  DropItems orientations_;
  bool limitsSet_ = false;  // the detail area's limits are in force (set after a paper, unit or size)
};

}  // namespace

void EditReportProperties() {
  *Glo_Request = Glo_PropRequest;
  frame::ProcedureRequest request;
  ReportForm form;
  {
    TablesInUse tables{R_Pformats};
    ui::Window window(resources::reportPropertiesWindow());
    window.open();
    ReportPropertiesWindow dialog(window, form);
    dialog.setTexts();

    const ReportPropertiesGroup& in = Glo_ReportProperties;
    form.LOC_SCALE = in.unit == 'M' ? kUnitTexts[1] : kUnitTexts[0];
    form.notedUnit = form.LOC_SCALE;
    form.LOC_ORIENTATION = in.orientation == 'P' ? frame::DesignerTexts.PaperOrientationPortrait.view()
                                                 : frame::DesignerTexts.PaperOrientationLandscape.view();
    form.LOC_PAPERWIDTH = in.paperWidth;
    form.LOC_PAPERHEIGHT = in.paperHeight;
    form.font = {in.fontName.str(), in.fontSize, in.fontColor, in.fontStyle};
    form.LOC_DETAILX = in.detailX;
    form.LOC_DETAILY = in.detailY;
    form.LOC_DETAILWIDTH = in.detailWidth;
    form.LOC_DETAILHEIGHT = in.detailHeight;
    dialog.fillPaperList();
    dialog.display();

    while (window.accept()) {
      const int event = window.event();
      const int field = window.field();
      const std::string use = field ? window.property(field, Prop::Use).text() : std::string();
      const bool chosen = event == Event::Accepted || event == Event::NewSelection;
      if (event == Event::OpenWindow) {
        window.select(window.control("?LOC:PAPER"));
      } else if (use == "?LOC:PAPER") {
        // A click (on any line, the highlighted one too) or a move of the highlight chooses the
        // paper it reaches; never while OK has the window accept every control.
        const bool moved = dialog.paperMoved(event);
        if ((moved || chosen) && !window.property(0, Prop::AcceptAll).number()) dialog.choosePaper();
      } else if (use == "?LOC:SCALE" && chosen) {
        dialog.take(use);
        dialog.changeUnit();
      } else if (use == "?LOC:ORIENTATION" && chosen) {
        const store::FixedString<20> before = form.LOC_ORIENTATION;
        dialog.take(use);
        dialog.changeOrientation(before);
      } else if ((use == "?LOC:PAPERWIDTH" || use == "?LOC:PAPERHEIGHT") && event == Event::Accepted) {
        dialog.take(use);
        dialog.setLimits();
      } else if (use.rfind("?LOC:DETAIL", 0) == 0 && event == Event::Accepted) {
        dialog.take(use);
      } else if (use == "?BUTTON1" && event == Event::Accepted) {
        ui::FontChoice font = form.font;
        if (ui::fontDialog(frame::DesignerTexts.CaptionReportFont.str(), font)) form.font = font;
      } else if (use == "?OK" && event == Event::Accepted) {
        // Every value control is taken in turn; one out of its limits stops the closing there.
        window.setProperty(0, Prop::AcceptAll, 1);
      } else if (event == Event::Completed) {
        request.response = frame::RequestCompleted;
        window.close();
      } else if (use == "?CANCEL" && event == Event::Accepted) {
        request.response = frame::RequestCancelled;
        window.close();
      }
    }
  }
  if (request.response == frame::RequestCompleted) {
    ReportPropertiesGroup& out = Glo_ReportProperties;
    out.unit = form.LOC_SCALE.view().front();
    out.orientation = form.LOC_ORIENTATION == frame::DesignerTexts.PaperOrientationPortrait ? 'P' : 'L';
    out.paperWidth = form.LOC_PAPERWIDTH;
    out.paperHeight = form.LOC_PAPERHEIGHT;
    out.fontName = form.font.name;
    out.fontStyle = static_cast<std::int16_t>(form.font.style);
    out.fontSize = static_cast<std::int16_t>(form.font.size);
    out.fontColor = static_cast<std::int32_t>(form.font.color);
    out.detailX = form.LOC_DETAILX;
    out.detailY = form.LOC_DETAILY;
    out.detailWidth = form.LOC_DETAILWIDTH;
    out.detailHeight = form.LOC_DETAILHEIGHT;
  }
  Glo_PropResponse = request.response == frame::RequestCompleted ? PropConfirmed : PropCancelled;
}

}  // namespace designer
