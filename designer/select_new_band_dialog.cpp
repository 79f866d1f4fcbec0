// SelectNewBand: the select-new-band dialog's window procedure: a drop list of band names, OK and
// Cancel. Layer: designer/ (dialogs); the window only through platform/ui.
#include "designer/select_new_band_dialog.h"

#include "designer/property_exchange.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/base/fixed_string.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "resources/select_new_band_window.h"

namespace designer {

namespace {

using ui::Event;
using ui::Prop;

// Runs the dialog over the names; the chosen one (LOC:SELECTEDBAND, a STRING(32)) after OK.
std::optional<store::FixedString<32>> chooseBand(const std::vector<std::string>& names) {
  *Glo_Request = Glo_PropRequest;
  frame::ProcedureRequest request;
  store::FixedString<32> LOC_SELECTEDBAND;
  {
    ui::Window window(resources::selectNewBandWindow());
    window.open();
    const auto& t = frame::DesignerTexts;
    window.setProperty(0, Prop::Text, t.CaptionSelectNewBand.str());
    window.setProperty(0, Prop::Hlp, t.HelpSelectBand.str());
    window.setProperty("?LOC:SELECTEDBAND:PROMPT", Prop::Text, t.TextsSelectBand.str());
    window.setProperty("?OK", Prop::Text, t.TextButtonOk.str());
    window.setProperty("?OK", Prop::Tip, t.TipButtonOk.str());
    window.setProperty("?CANCEL", Prop::Text, t.TextButtonCancel.str());
    window.setProperty("?CANCEL", Prop::Tip, t.TipButtonCancel.str());
    // Rows rather than "|"-joined items, so that every name is one entry whatever it holds.
    std::vector<ui::ListRow> rows;
    for (const std::string& name : names)
      rows.push_back({ui::ListCell{name}});
    const int list = window.control("?LOC:SELECTEDBAND");
    window.setRows(list, std::move(rows));
    // Selected is 1-based: 1 highlights the first name, and an empty list gets 0, no row.
    window.setProperty(list, Prop::Selected, names.empty() ? 0 : 1);

    // accept() runs until OK or Cancel calls close(); the open event only gives the list the
    // focus.
    while (window.accept()) {
      const int event = window.event();
      const int field = window.field();
      if (event == Event::OpenWindow) {
        window.select(list);
      } else if (field == window.control("?OK") && event == Event::Accepted) {
        // The 1-based selection maps to names[chosen − 1]; 2 among Header, Detail and Footer picks
        // Detail.
        const long chosen = window.property(list, Prop::Selected).number();
        if (chosen >= 1 && chosen <= static_cast<long>(names.size())) LOC_SELECTEDBAND = names[chosen - 1];
        request.response = frame::RequestCompleted;
        window.close();
      } else if (field == window.control("?CANCEL") && event == Event::Accepted) {
        request.response = frame::RequestCancelled;
        window.close();
      }
    }
  }
  // Only a completed request yields a name; Glo_PropResponse is set in both cases, before
  // returning.
  const bool confirmed = request.response == frame::RequestCompleted;
  Glo_PropResponse = confirmed ? PropConfirmed : PropCancelled;
  if (!confirmed) return std::nullopt;
  return LOC_SELECTEDBAND;
}

}  // namespace

void SelectNewBand(std::string& names) {
  std::vector<std::string> entries;
  std::string_view rest = store::clip(names);
  // Each pass takes the text up to the next bar. "Header|Footer" yields Header then Footer, a
  // doubled bar yields an empty name, and a trailing bar ends the loop without adding one.
  while (!rest.empty()) {
    const std::size_t bar = rest.find('|');
    entries.emplace_back(rest.substr(0, bar));
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
  // On Cancel nothing is returned and the buffer is left untouched.
  if (const auto chosen = chooseBand(entries)) {
    const std::string_view name = chosen->view();
    // The buffer keeps its length: it is blanked, then the name overwrites its start, cut to fit;
    // length 10 and Group give "Group" and five blanks.
    names.assign(names.size(), ' ');
    names.replace(0, std::min(names.size(), name.size()), name.substr(0, names.size()));
  }
}

// Names are passed through without splitting, so a name holding a bar stays one entry.
std::optional<std::string> SelectNewBandByDialog(const std::vector<std::string>& names) {
  const auto chosen = chooseBand(names);
  if (!chosen) return std::nullopt;
  return std::string(chosen->view());
}

}  // namespace designer
