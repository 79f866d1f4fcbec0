// DesignerClass: the editing commands of the designer's menus, toolbar and canvas keys: aligning
// and sizing the tagged controls to the selected one, inserting and removing controls and bands,
// and the property dialogs of the selection. They ask nothing and report nothing; one that lacks
// its selection does nothing. Layer: designer/ (model); dialogs only through DesignerDialogs.
#include "designer/design_geometry.h"
#include "designer/designer_object.h"
#include "designer/property_exchange.h"
#include "frame/designer_texts.h"

namespace designer {

// In the form view ('F') only place 1, the page form, counts: 1 when it exists and is not present.
// Otherwise the bands from place 2 up are scanned until the first absent one is met, and then get
// is called on the current band's place (0 when CURRENTBAND is not positive) before the result is
// returned.
std::int16_t DesignerClass::CanInsertBand() {
  if (!BANDS) return 0;
  if (CURRENTVIEW == 'F') {
    const BandClass* pageForm = BANDS->at(1);
    return pageForm && !pageForm->PRESENT ? 1 : 0;
  }
  std::int16_t absent = 0;
  for (std::size_t place = 2; place <= BANDS->records() && !absent; ++place)
    absent = BANDS->at(place)->PRESENT ? 0 : 1;
  BANDS->get(static_cast<std::size_t>(CURRENTBAND > 0 ? CURRENTBAND : 0));
  return absent;
}

// --- align and same size -------------------------------------------------------------------------

void DesignerClass::forEachTaggedControl(
    const std::function<void(ScreenControlClass& tagged, const ScreenControlClass& selected)>& change) {
  // Each tagged control that has a control is changed against the selected tag's control. With no
  // selected control nothing is changed, yet the window is still refreshed and DESIGNCHANGED set,
  // because both follow the loop unconditionally.
  if (!BANDS) return;
  if (const ScreenControlClass* selected = SELECTEDTAG ? SELECTEDTAG->CTRL : nullptr) {
    for (const auto& tag : *TAGGEDCTRLS) {
      if (tag->CTRL) change(*tag->CTRL, *selected);
    }
  }
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

// Both the logical HEIGHT and the window WINHEIGHT take the selected control's WINHEIGHT, so the
// two sizes stay equal.
void DesignerClass::MakeSameHeight() {
  forEachTaggedControl(
      [](ScreenControlClass& t, const ScreenControlClass& s) { t.HEIGHT = t.WINHEIGHT = s.WINHEIGHT; });
}

void DesignerClass::MakeSameWidth() {
  forEachTaggedControl(
      [](ScreenControlClass& t, const ScreenControlClass& s) { t.WIDTH = t.WINWIDTH = s.WINWIDTH; });
}

void DesignerClass::MakeSameSize() {
  forEachTaggedControl([](ScreenControlClass& t, const ScreenControlClass& s) {
    t.HEIGHT = t.WINHEIGHT = s.WINHEIGHT;
    t.WIDTH = t.WINWIDTH = s.WINWIDTH;
  });
}

// DragMove with the tagged control's own width and height moves it without resizing; only x
// changes, to the selected control's x.
void DesignerClass::AlignLeftEdges() {
  forEachTaggedControl([](ScreenControlClass& t, const ScreenControlClass& s) {
    t.MoveResizeScreenControl(s.WINXPOS, t.WINYPOS, t.WINWIDTH, DragMove, t.WINHEIGHT);
  });
}

void DesignerClass::AlignRightEdges() {
  forEachTaggedControl([](ScreenControlClass& t, const ScreenControlClass& s) {
    // The sum is taken in 64 bits before addLong. Example: selected at x 100, width 50; tagged
    // width 30 gives x = 100 + 50 - 30 = 120, so both right edges end at 150.
    const std::int32_t x = addLong(std::int64_t{s.WINXPOS} + s.WINWIDTH, -std::int64_t{t.WINWIDTH});
    t.MoveResizeScreenControl(x, t.WINYPOS, t.WINWIDTH, DragMove, t.WINHEIGHT);
  });
}

void DesignerClass::AlignTopEdges() {
  forEachTaggedControl([](ScreenControlClass& t, const ScreenControlClass& s) {
    t.MoveResizeScreenControl(t.WINXPOS, s.WINYPOS, t.WINWIDTH, DragMove, t.WINHEIGHT);
  });
}

void DesignerClass::AlignBottomEdges() {
  forEachTaggedControl([](ScreenControlClass& t, const ScreenControlClass& s) {
    // As for right edges, vertically: selected y 40, height 20, tagged height 8 gives y = 52, so
    // both bottoms end at 60.
    const std::int32_t y = addLong(std::int64_t{s.WINYPOS} + s.WINHEIGHT, -std::int64_t{t.WINHEIGHT});
    t.MoveResizeScreenControl(t.WINXPOS, y, t.WINWIDTH, DragMove, t.WINHEIGHT);
  });
}

// --- controls ------------------------------------------------------------------------------------

void DesignerClass::StartInsertMode() {
  // This only arms insert mode: cross cursor, ISINSERTING set and a prompt in status field 2; no
  // control is created here.
  if (!DESIGNERWINDOW) return;
  ClearDesignerState(14);
  DESIGNERWINDOW->setMouseCursor(CanvasCursor::Cross);
  ISINSERTING = 1;
  DESIGNERWINDOW->setStatusText(2, frame::DesignerTexts.TextsPlaceNewControl.clipped());
}

void DesignerClass::InsertControlAtMouse() {
  if (!BANDS) return;
  ClearDesignerState(15);
  std::int32_t control = 0, bandPosition = 0;
  // FindItemAtMouse fills the control number and the band position; a position of 0 or below
  // becomes place 0, and when no band is there only the status is shown.
  FindItemAtMouse(control, bandPosition);
  BandClass* band = BANDS->at(static_cast<std::size_t>(bandPosition > 0 ? bandPosition : 0));
  if (!band) {
    ShowSelectionStatus();
    return;
  }
  makeCurrent(SelectedBand, 0, bandPosition);
  // NEXTCTRL is advanced only when the dialog reports the control added, so a cancelled or missing
  // dialog uses up no number.
  const std::int32_t number = NEXTCTRL;
  if (!dialogs.addBandControl || !dialogs.addBandControl(*band, number)) {
    ShowSelectionStatus();
    return;
  }
  makeCurrent(SelectedControl, number, bandPosition);
  NEXTCTRL = addLong(number, 1);
  ShowSelectionStatus();
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

void DesignerClass::DeleteSelectedControls() {
  // Does nothing unless a control is current.
  if (!currentControl()) return;
  ClearDesignerState(11);
  for (const auto& tag : *TAGGEDCTRLS) {
    // The tag's control goes first: the handles only point at it.
    const std::int32_t number = tag->CTRL ? tag->CTRL->CTRLNO : 0;
    tag->CTRL = nullptr;
    // Only the first band that has the control loses it; a tag without a control searches for
    // number 0.
    for (const auto& band : *BANDS) {
      if (band->BandHasControl(number)) {
        band->RemoveBandControl(number);
        break;
      }
    }
    tag->DisposeHandles();
  }
  TAGGEDCTRLS->clear();
  SELECTEDTAG->CTRL = nullptr;
  // The current control is removed from the current band as well, and the selection falls back to
  // that band.
  BANDS->at(static_cast<std::size_t>(CURRENTBAND))->RemoveBandControl(CURRENTCONTROL);
  SELECTEDCTRL = SelectedBand;
  ShowSelectionStatus();
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

// --- bands ---------------------------------------------------------------------------------------

void DesignerClass::RemoveSelectedBand() {
  // A CURRENTBAND of 0 or below looks up place 0; when no band is found nothing is cleared and no
  // state changes.
  BandClass* band = BANDS ? BANDS->at(static_cast<std::size_t>(CURRENTBAND > 0 ? CURRENTBAND : 0)) : nullptr;
  if (!band) return;
  ClearDesignerState(15);
  SELECTEDTAG->CTRL = nullptr;  // it may stand on a control of the band
  band->ClearBand();
  // With its band cleared, the selection moves to the paper.
  SELECTEDCTRL = SelectedPaper;
  ShowSelectionStatus();
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

void DesignerClass::InsertBand() {
  if (!BANDS) return;
  // Every absent band of the view is offered, however many there are; the answer is matched
  // against these bands only, so a present band of the same name is never taken.
  std::vector<std::size_t> offered;
  std::vector<std::string> names;
  for (std::size_t place = 1; place <= BANDS->records(); ++place) {
    const BandClass& band = *BANDS->at(place);
    // The form view offers only page-form bands; every other view offers every type except the
    // page form.
    const bool ofView = CURRENTVIEW == 'F' ? band.BANDTYPE == PageFormBand : band.BANDTYPE != PageFormBand;
    if (band.PRESENT || !ofView) continue;
    offered.push_back(place);
    names.emplace_back(band.BANDNAME.clipped());
  }
  if (offered.empty()) return;
  ClearDesignerState(15);
  const std::optional<std::string> chosen =
      dialogs.selectNewBand ? dialogs.selectNewBand(names) : std::optional<std::string>();
  std::size_t found = 0;
  if (chosen) {
    // The answer is clipped before matching; an empty answer matches nothing, and on duplicate
    // names the first offered place wins.
    const std::string_view name = store::clip(*chosen);
    for (std::size_t i = 0; i < offered.size() && found == 0; ++i) {
      if (!name.empty() && names[i] == name) found = offered[i];
    }
  }
  if (found == 0) {
    ShowSelectionStatus();
    return;
  }
  // The chosen band becomes present and current, and is selected as a band.
  BandClass& band = *BANDS->get(found);
  band.PRESENT = 1;
  makeCurrent(SelectedBand, 0, static_cast<std::int32_t>(found));
  ShowSelectionStatus();
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

// --- property dialogs of the selection -----------------------------------------------------------

void DesignerClass::EditSelection() {
  // Any selection that is neither a control nor a band, such as the paper, opens the report
  // settings.
  switch (SELECTEDCTRL) {
    case SelectedControl:
      EditSelectedControl();
      break;
    case SelectedBand:
      EditSelectedBand();
      break;
    default:
      EditReportSettings();
      break;
  }
}

void DesignerClass::EditSelectedControl() {
  ReportControlClass* control = currentControl();
  if (!control) return;
  ClearDesignerState(15);
  // The band locates the current control first, so EditBandControl works on it; the window is
  // refreshed and the design marked changed only when Glo_PropResponse is PropConfirmed.
  BandClass& band = *BANDS->at(static_cast<std::size_t>(CURRENTBAND));
  band.FindBandControl(CURRENTCONTROL);
  SELECTEDCTRL = SelectedControl;
  ShowSelectionStatus();
  band.EditBandControl();
  if (Glo_PropResponse != PropConfirmed) return;
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

void DesignerClass::EditSelectedBand() {
  BandClass* band = BANDS ? BANDS->at(static_cast<std::size_t>(CURRENTBAND > 0 ? CURRENTBAND : 0)) : nullptr;
  if (!band) return;
  ClearDesignerState(15);
  SELECTEDCTRL = SelectedBand;
  ShowSelectionStatus();
  // The band's dialog comes through dialogs.bandProperties; as with controls, anything but
  // PropConfirmed leaves the design unmarked.
  band->EditBand(dialogs.bandProperties);
  if (Glo_PropResponse != PropConfirmed) return;
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

}  // namespace designer
