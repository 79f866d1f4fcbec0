// SelectNewBand: the small modal dialog in which the user picks one of the bands that can still be
// inserted in the current view. Layer: designer/ (dialogs); a window procedure on the caller's
// logical thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace designer {

// names holds the band names separated by "|" in a buffer of fixed length (names.size()). On OK the
// chosen name replaces the buffer's contents, blank-padded to its length; otherwise it is left as it
// was. On return Glo_PropResponse and Glo:Response are 1 (OK) or 2. Glo:Request is taken from
// Glo_PropRequest.
void SelectNewBand(std::string& names);

// The same dialog offering names as they are (a name may hold a "|"): the chosen name, or nothing
// when the user cancelled. The program's DesignerDialogs::selectNewBand.
std::optional<std::string> SelectNewBandByDialog(const std::vector<std::string>& names);

}  // namespace designer
