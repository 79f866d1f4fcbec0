// BandProperties: the band properties dialog's window procedure: four options each choosing a
// default or a fixed value for its entry, and the detail band's options, hidden for other bands.
// Layer: designer/ (dialogs); the window only through platform/ui, the values through
// Glo_BandProperties.
#include "designer/band_properties_dialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "designer/layout_record.h"
#include "designer/property_exchange.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "resources/band_properties_window.h"

namespace designer {

namespace {

using frame::DesignerTexts;
using ui::Event;
using ui::Prop;

// One of the four position and size values: its option (1 default or full, 2 fixed) and entry.
struct PositionValue {
  const char* option;
  const char* entry;
  std::uint8_t isDefault = 1;  // the option's LOC:DEFAULTX ... : 1 default or full, 0 fixed
  std::int32_t value = 0;      // LOC:X ...; 0 while the option is on its default
};

std::int32_t toLong(long number) {
  return static_cast<std::int32_t>(std::clamp<long>(number, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
}

std::uint8_t toByte(long number) {
  return static_cast<std::uint8_t>(std::clamp<long>(number, 0, 255));
}

class BandPropertiesWindow {
 public:
  explicit BandPropertiesWindow(ui::Window& window) : w_(window) {}

  // x, y, width, height, in that order.
  PositionValue values[4] = {{"?LOC:DEFAULTX", "?LOC:X"},
                             {"?LOC:DEFAULTY", "?LOC:Y"},
                             {"?LOC:DEFAULTW", "?LOC:W"},
                             {"?LOC:DEFAULTH", "?LOC:H"}};
  std::uint8_t flags[5] = {};  // LOC:ABSOLUTE, LOC:PAGEBEFORE, LOC:PAGEAFTER, LOC:WITHPRIOR, LOC:WITHNEXT

  void setTexts(const BandPropertiesGroup& band) {
    const auto& t = DesignerTexts;
    w_.setProperty(0, Prop::Text, t.CaptionBandProporties.str() + " (" + band.bandName.str() + ")");
    w_.setProperty(0, Prop::Hlp, t.HelpBandProperties.str());
    const std::pair<const char*, const store::FixedString<40>*> texts[] = {
        {"?TAB1", &t.CaptionBandProporties},
        {"?GROUP1", &t.TextsPosition},
        {"?LOC:DEFAULTX", &t.TextsLeftMargin},
        {"?LOC:DEFAULTY", &t.TextsTopMargin},
        {"?LOC:DEFAULTW", &t.TextsWidth},
        {"?LOC:DEFAULTH", &t.TextsHeight},
        {"?LOC:DEFAULTFIXED:RADIO1", &t.TextsDefault},
        {"?LOC:DEFAULTY:RADIO1", &t.TextsDefault},
        {"?LOC:DEFAULTW:RADIO1", &t.TextsFull},
        {"?LOC:DEFAULTH:RADIO1", &t.TextsDefault},
        {"?LOC:DEFAULTFIXED:RADIO2", &t.TextsFixed},
        {"?LOC:DEFAULTY:RADIO2", &t.TextsFixed},
        {"?LOC:DEFAULTW:RADIO2", &t.TextsFixed},
        {"?LOC:DEFAULTH:RADIO2", &t.TextsFixed},
        {"?GROUP2", &t.TextsOptions},
        {"?LOC:ABSOLUTE", &t.TextsFixedOnPage},
        {"?LOC:PAGEBEFORE", &t.TextsPageBefore},
        {"?LOC:PAGEAFTER", &t.TextsPageAfter},
        {"?GROUP3", &t.TextsWidowOrphan},
        {"?LOC:WITHPRIOR:PROMPT", &t.TextsWithPrior},
        {"?LOC:WITHNEXT:PROMPT", &t.TextsWithNext},
        {"?OK", &t.TextButtonOk},
        {"?CANCEL", &t.TextButtonCancel},
        {"?HELP", &t.TextButtonHelp},
    };
    for (const auto& [use, text] : texts)
      w_.setProperty(use, Prop::Text, text->str());
    w_.setProperty("?OK", Prop::Tip, t.TipButtonOk.str());
    w_.setProperty("?CANCEL", Prop::Tip, t.TipButtonCancel.str());
    w_.setProperty("?HELP", Prop::Tip, t.TipButtonHelp.str());
  }

  // The page form, header and footer have no page options: the window shrinks to the position
  // group, their margins are fixed, and the band is fixed on the page without breaks or counts.
  void limitToPagePosition() {
    for (const char* use :
         {"?GROUP2", "?LOC:ABSOLUTE", "?LOC:PAGEBEFORE", "?LOC:PAGEAFTER", "?GROUP3", "?LOC:WITHPRIOR:PROMPT",
          "?LOC:WITHPRIOR", "?LOC:WITHNEXT:PROMPT", "?LOC:WITHNEXT"}) {
      w_.setProperty(use, Prop::Hide, 1);
      w_.setProperty(use, Prop::Disable, 1);
    }
    const long shrinkBy = w_.property(0, Prop::Height).number() - resources::kBandPropertiesShortHeight;
    w_.setProperty(0, Prop::Height, resources::kBandPropertiesShortHeight);
    w_.setProperty("?SHEET1", Prop::Height, w_.property("?SHEET1", Prop::Height).number() - shrinkBy);
    for (PositionValue* margin : {&values[0], &values[1]}) {
      margin->isDefault = 0;
      w_.setProperty(margin->option, Prop::Disable, 1);
    }
    flags[0] = 1;
    std::fill(flags + 1, flags + 5, 0);
  }

  // An option on its default disables its entry and empties it; on "Fixed" the entry is open.
  void followOptions() {
    for (PositionValue& v : values) {
      if (v.isDefault) v.value = 0;
      w_.setProperty(v.entry, Prop::Disable, v.isDefault ? 1 : 0);
    }
  }

  void display() {
    for (const PositionValue& v : values) {
      w_.setProperty(v.option, Prop::Selected, v.isDefault ? 1 : 2);
      w_.setProperty(v.entry, Prop::Text, static_cast<long>(v.value));
    }
    w_.setProperty("?LOC:ABSOLUTE", Prop::Checked, flags[0]);
    w_.setProperty("?LOC:PAGEBEFORE", Prop::Checked, flags[1]);
    w_.setProperty("?LOC:PAGEAFTER", Prop::Checked, flags[2]);
    w_.setProperty("?LOC:WITHPRIOR", Prop::Text, flags[3]);
    w_.setProperty("?LOC:WITHNEXT", Prop::Text, flags[4]);
  }

  // The value of the control an event concerns, as the user left it; true when it was an option.
  bool take(const std::string& use) {
    for (PositionValue& v : values) {
      if (use == v.option) {
        v.isDefault = w_.property(use, Prop::Selected).number() == 2 ? 0 : 1;
        return true;
      }
      if (use == v.entry) v.value = toLong(w_.property(use, Prop::Text).number());
    }
    const char* const checks[] = {"?LOC:ABSOLUTE", "?LOC:PAGEBEFORE", "?LOC:PAGEAFTER"};
    for (int i = 0; i < 3; ++i)
      if (use == checks[i]) flags[i] = w_.property(use, Prop::Checked).number() ? 1 : 0;
    if (use == "?LOC:WITHPRIOR") flags[3] = toByte(w_.property(use, Prop::Text).number());
    if (use == "?LOC:WITHNEXT") flags[4] = toByte(w_.property(use, Prop::Text).number());
    return false;
  }

 private:
  ui::Window& w_;
};

}  // namespace

void BandProperties() {
  *Glo_Request = Glo_PropRequest;
  frame::ProcedureRequest request;
  BandPropertiesGroup& band = Glo_BandProperties;
  ui::Window window(resources::bandPropertiesWindow());
  window.open();
  BandPropertiesWindow dialog(window);
  // A position is fixed when above 0, a size when 0 or more; -1 is the full width or natural height.
  const std::int32_t given[4] = {band.x, band.y, band.width, band.height};
  for (int i = 0; i < 4; ++i) {
    const bool fixed = i < 2 ? given[i] > 0 : given[i] >= 0;
    dialog.values[i].isDefault = fixed ? 0 : 1;
    dialog.values[i].value = fixed ? given[i] : 0;
  }
  const std::uint8_t flags[5] = {band.absolute, band.pageBefore, band.pageAfter, band.withPrior,
                                 band.withNext};
  std::copy(flags, flags + 5, dialog.flags);
  if (band.bandType != DetailBand) dialog.limitToPagePosition();
  dialog.followOptions();
  dialog.setTexts(band);
  dialog.display();

  while (window.accept()) {
    const int event = window.event();
    const int field = window.field();
    const std::string use = field ? window.property(field, Prop::Use).text() : std::string();
    if (event == Event::OpenWindow) {
      window.select(window.control("?LOC:DEFAULTFIXED:RADIO1"));
    } else if (use == "?OK" && event == Event::Accepted) {
      // What the entries and boxes show now is what the user means, accepted or not.
      for (const char* shown : {"?LOC:X", "?LOC:Y", "?LOC:W", "?LOC:H", "?LOC:ABSOLUTE", "?LOC:PAGEBEFORE",
                                "?LOC:PAGEAFTER", "?LOC:WITHPRIOR", "?LOC:WITHNEXT"})
        if (!window.property(shown, Prop::Disable).number()) dialog.take(shown);
      request.response = frame::RequestCompleted;
      window.close();
    } else if (use == "?CANCEL" && event == Event::Accepted) {
      request.response = frame::RequestCancelled;
      window.close();
    } else if (event == Event::Accepted || event == Event::NewSelection) {
      if (dialog.take(use)) {
        dialog.followOptions();
        dialog.display();
      }
    }
  }
  if (request.response == frame::RequestCompleted) {
    const PositionValue* v = dialog.values;
    band.x = v[0].isDefault ? 0 : v[0].value;
    band.y = v[1].isDefault ? 0 : v[1].value;
    band.width = v[2].isDefault ? -1 : v[2].value;
    band.height = v[3].isDefault ? -1 : v[3].value;
    band.absolute = dialog.flags[0];
    band.pageBefore = dialog.flags[1];
    band.pageAfter = dialog.flags[2];
    band.withPrior = dialog.flags[3];
    band.withNext = dialog.flags[4];
  }
  Glo_PropResponse = request.response == frame::RequestCompleted ? PropConfirmed : PropCancelled;
}

}  // namespace designer
