// BandProperties: the modal band properties dialog in which the user sets a band's position and
// size (each a default or a fixed value) and, for a detail band, its page options and keep-together
// counts. Layer: designer/ (dialogs); a window procedure on the caller's logical thread, working
// only on Glo_BandProperties.
#pragma once

namespace designer {

// Before the call the designer sets Glo_PropRequest and fills Glo_BandProperties. Closing with OK
// writes its values back (a page form, header or footer always fixed on the page, without page
// breaks or keep-together counts); any other close leaves it as it was. On return Glo_PropResponse
// and Glo:Response are 1 (OK) or 2.
void BandProperties();

}  // namespace designer
