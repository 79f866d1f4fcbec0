// BandClass::EditBand: a band's position, size and page options through the band properties
// dialog. Layer: designer/ (model); the dialog only through the callable it is given.
#include "designer/band.h"
#include "designer/property_exchange.h"

namespace designer {

void BandClass::EditBand(const std::function<void()>& dialog) {
  if (!CTRL) return;
  BandPropertiesGroup& band = Glo_BandProperties;
  band.x = CTRL->XPOS;
  band.y = CTRL->YPOS;
  band.width = CTRL->WIDTH;
  band.height = CTRL->HEIGHT;
  band.bandType = BANDTYPE;
  band.bandName = BANDNAME;
  band.absolute = ABSOLUTE;
  band.pageBefore = PAGEBEFORE;
  band.pageAfter = PAGEAFTER;
  band.withPrior = WITHPRIOR;
  band.withNext = WITHNEXT;
  Glo_PropRequest = PropChange;
  Glo_PropResponse = PropCancelled;
  if (dialog) dialog();
  if (Glo_PropResponse != PropConfirmed) return;

  CTRL->XPOS = band.x;
  CTRL->YPOS = band.y;
  CTRL->WIDTH = band.width;
  CTRL->HEIGHT = band.height;
  BANDTYPE = band.bandType;
  BANDNAME = band.bandName;
  ABSOLUTE = band.absolute;
  PAGEBEFORE = band.pageBefore;
  PAGEAFTER = band.pageAfter;
  WITHPRIOR = band.withPrior;
  WITHNEXT = band.withNext;
  // The page bands stand on the page; a detail band is placed by the next refresh, which stacks it.
  switch (BANDTYPE) {
    case PageFormBand:
      CTRL->SetScreenControlPosition(0, 0, CTRL->XPOS, CTRL->YPOS, CTRL->WIDTH, CTRL->HEIGHT, 6900, 10100);
      break;
    case PageHeaderBand:
    case PageFooterBand:
      CTRL->SetScreenControlPosition(0, 0, CTRL->XPOS, CTRL->YPOS, CTRL->WIDTH, CTRL->HEIGHT, 6900, 200);
      break;
    default:
      break;
  }
}

}  // namespace designer
