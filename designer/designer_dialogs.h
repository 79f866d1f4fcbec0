// The modal dialogs that the designer's editing commands open, as calls the designer object makes
// through this table: the window that owns the designer fills them, and a test answers them.
// Layer: designer/ (model); holds plain callables, opens no window itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace designer {

class BandClass;

// An empty entry is a dialog the program does not offer: the command takes it as cancelled.
struct DesignerDialogs {
  // The select-new-band dialog: offers the names (in this order) and answers the name chosen, as
  // the dialog hands it back (trailing blanks allowed), or nothing when the user cancelled.
  std::function<std::optional<std::string>(const std::vector<std::string>& names)> selectNewBand;
  // A new control inserted into band at the mouse through the control properties dialog, under
  // controlNumber: true when the user confirmed and the control is now in the band, placed and
  // shown; false when cancelled, and then the band is as it was.
  std::function<bool(BandClass& band, std::int32_t controlNumber)> addBandControl;
  // The report properties dialog over Glo_ReportProperties, and the band properties dialog over
  // Glo_BandProperties: each sets Glo_PropResponse (1 confirmed) and, confirmed, writes the values
  // back. The program's are EditReportProperties and BandProperties.
  std::function<void()> reportProperties;
  std::function<void()> bandProperties;
};

// The program's addBandControl: the band's AddBandControl with Glo:PropRequest 1, which opens the
// control properties dialog; true when the user confirmed (Glo:PropResponse 1).
bool AddBandControlByDialog(BandClass& band, std::int32_t controlNumber);

}  // namespace designer
