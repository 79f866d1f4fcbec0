// DesignerClass: beginning a design for a report type, resetting the editing state and freeing
// the design. Layer: designer/ (model); reaches the canvas only through CanvasWindow.
#include "designer/designer_object.h"

#include "designer/designer_globals.h"
#include "designer/layout_record.h"

namespace designer {

namespace {

// A new box on the canvas under number, bordered black, with fill (-1 none), shown.
std::unique_ptr<ScreenControlClass> makeBox(CanvasWindow& window, std::int32_t number, std::int32_t fill) {
  auto box = std::make_unique<ScreenControlClass>(window);
  box->CreateScreenControl(number, ControlKind::Box);
  box->updateProperty(CanvasProperty::Color, 0);
  box->updateProperty(CanvasProperty::Fill, fill);
  return box;
}

}  // namespace

// Fills every field before any control is made, then hands out control numbers from
// PaperControlNumber in a fixed order: the paper, the detail area, the three page bands, then each
// detail band that fits. The design starts in thousandths of an inch (PAPERSCALE '1', canvas not
// in millimetres) and in band view.
void DesignerClass::InitDesign(CanvasWindow& window, const std::vector<DetailBandDefinition>& detailBands) {
  DESIGNERWINDOW = &window;
  DESIGNCHANGED = 0;
  PAPERSCALE = '1';
  CURRENTVIEW = 'B';
  ORIENTATION = 'P';
  FONTNAME.clear();
  FONTSTYLE = FONTSIZE = 0;
  FONTCOLOR = 0;
  // The canvas's own font becomes the default, which RefreshDesignWindow falls back to while
  // FONTNAME is blank and the style or size is 0.
  DFONTNAME.assign(window.textProperty(0, CanvasProperty::FontName));
  DFONTSTYLE = static_cast<std::int16_t>(window.property(0, CanvasProperty::FontStyle));
  DFONTSIZE = static_cast<std::int16_t>(window.property(0, CanvasProperty::FontSize));
  NEXTCTRL = PaperControlNumber;
  FIRSTTAGCTRL = CURRENTBAND = CURRENTCONTROL = 0;
  SELECTEDCTRL = SelectedPaper;
  SELECTEDTAG = std::make_unique<SizingHandlesClass>();
  BANDS = std::make_unique<BandsQueue>();
  ISINSERTING = 0;
  TAGGEDCTRLS = std::make_unique<TaggedControlsQueue>();
  ISDRAGGING = 0;
  DRAGSTARTX = DRAGSTARTY = LASTMOUSEX = LASTMOUSEY = 0;
  // With 70, RefreshDesignWindow's canvas margin of ten handle sizes is 700 thousandths beyond the
  // paper.
  Glo_HandleSize = 70;
  STEPSIZE = 40;
  UNSHOWNRECORDS.clear();
  LATERHEADERS.clear();
  SAVEBYPLACE = false;
  PAPERTURNED = false;

  window.setUnitMillimetres(false);
  window.setProperty(0, CanvasProperty::Width, 8500);
  window.setProperty(0, CanvasProperty::Height, 11700);
  PAPERCTRL = makeBox(window, NEXTCTRL++, 0xFFFFFF);
  PAPERCTRL->SetScreenControlPosition(0, 0, 0, 0, 8500, 11700, 0, 0);
  PAPERCTRL->setHidden(false);

  DETAILAREA = makeBox(window, NEXTCTRL++, -1);
  // The detail area leaves 800 on the left and right (800 + 6900 = 7700 of 8500) and 1000 above
  // and below (1000 + 9700 = 10700 of 11700).
  DETAILAREA->SetScreenControlPosition(0, 0, 800, 1000, 6900, 9700, 0, 0);
  DETAILAREA->setHidden(false);

  const struct {
    std::int16_t type;
    const char* name;
  } pageBands[] = {
      {PageFormBand, "PageForm"}, {PageHeaderBand, "PageHeader"}, {PageFooterBand, "PageFooter"}};
  // The page bands come first in BANDS, so band place 1 is the page form, which
  // RefreshDesignWindow tests as CURRENTBAND == 1.
  for (const auto& pageBand : pageBands) {
    BandClass* band = BANDS->add(std::make_unique<BandClass>(window));
    band->InitBand(NEXTCTRL++, pageBand.type, 0, pageBand.name);
  }

  // A band's position is stored in one byte: a detail band whose position (3 + its number) does not
  // fit gets no band, as the library finds none there, so that no saved position wraps onto another.
  for (const DetailBandDefinition& detail : detailBands) {
    if (detailBandPosition(detail.DETAILNUMBER) == 0) continue;
    BandClass* band = BANDS->add(std::make_unique<BandClass>(window));
    band->InitBand(NEXTCTRL++, DetailBand, detail.DETAILNUMBER, detail.DETAILNAME.clipped());
    band->ABSOLUTE = detail.ABSOLUTE;
    band->PAGEBEFORE = detail.PAGEBEFORE;
    band->PAGEAFTER = detail.PAGEAFTER;
    band->WITHPRIOR = detail.WITHPRIOR;
    band->WITHNEXT = detail.WITHNEXT;
    // A stored 0 becomes -1; RefreshDesignWindow takes a negative HEIGHT as a band sized by its
    // controls and places it again once their natural height is known.
    const std::int32_t width = detail.WIDTH == 0 ? -1 : detail.WIDTH;
    const std::int32_t height = detail.HEIGHT == 0 ? -1 : detail.HEIGHT;
    // A band fixed on the page is placed on the page, any other within the detail area.
    const std::int32_t originX = band->ABSOLUTE ? 0 : 800;
    const std::int32_t originY = band->ABSOLUTE ? 0 : 1000;
    band->CTRL->SetScreenControlPosition(originX, originY, detail.XPOS, detail.YPOS, width, height,
                                         DETAILAREA->WIDTH, 200);
  }
  DESIGNCHANGED = 0;
}

// Each bit clears one thing: 1 cursor, 2 inserting, 4 tagged handles, 8 dragging and outline
// colours, 16 selection handles, 32 control windows. For example, 5 = 1 + 4.
void DesignerClass::ClearDesignerState(std::int32_t mask) {
  if ((mask & 1) && DESIGNERWINDOW) DESIGNERWINDOW->setMouseCursor(CanvasCursor::Default);
  if (mask & 2) ISINSERTING = 0;
  if ((mask & 4) && TAGGEDCTRLS) {
    for (const auto& tag : *TAGGEDCTRLS)
      tag->DisposeHandles();
    TAGGEDCTRLS->clear();
  }
  if (mask & 8) {
    ISDRAGGING = 0;
    if (SELECTEDTAG && SELECTEDTAG->BOXCTRL) SELECTEDTAG->BOXCTRL->updateProperty(CanvasProperty::Color, -1);
    if (TAGGEDCTRLS) {
      for (const auto& tag : *TAGGEDCTRLS) {
        if (tag->BOXCTRL) tag->BOXCTRL->updateProperty(CanvasProperty::Color, -1);
      }
    }
  }
  if (mask & 16) {
    if (SELECTEDTAG) SELECTEDTAG->DisposeHandles();
    // ShowSelectionStatus sets FIRSTTAGCTRL to NEXTCTRL before handles are made, so this gives the
    // handles' numbers back for reuse.
    NEXTCTRL = FIRSTTAGCTRL;
  }
  if ((mask & 32) && BANDS) {
    for (const auto& band : *BANDS) {
      // Absent bands and bands without a control queue are skipped.
      if (!band->PRESENT || !band->BANDCONTROLS) continue;
      for (const auto& control : *band->BANDCONTROLS)
        control->RecreateControlWindow();
    }
  }
}

void DesignerClass::DisposeDesign() {
  // Mask 5 resets the cursor and disposes the tagged controls' handles before the queues go.
  ClearDesignerState(5);
  if (SELECTEDTAG) SELECTEDTAG->DisposeHandles();
  SELECTEDTAG.reset();
  TAGGEDCTRLS.reset();
  if (BANDS) {
    // Bands are disposed from the last place to the first, counting from 1; an empty queue runs no
    // step.
    for (std::size_t place = BANDS->records(); place >= 1; --place)
      BANDS->at(place)->DisposeBand();
    BANDS->clear();
  }
  BANDS.reset();
  if (DETAILAREA) DETAILAREA->DestroyWindowControl();
  DETAILAREA.reset();
  if (PAPERCTRL) PAPERCTRL->DestroyWindowControl();
  PAPERCTRL.reset();
  // With BANDS now null, RefreshDesignWindow and ShowSelectionStatus return at once until
  // InitDesign runs again.
  CURRENTBAND = CURRENTCONTROL = 0;
  UNSHOWNRECORDS.clear();
  LATERHEADERS.clear();
  SAVEBYPLACE = false;
  PAPERTURNED = false;
}

}  // namespace designer
