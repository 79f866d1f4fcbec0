// DesignerClass: the design open in the designer window (paper, detail area, bands with their
// controls) and its editing state (selection, tags, drag, numbering of window controls).
// Layer: designer/ (model); it shows the design only through CanvasWindow, never as a widget.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "designer/band.h"
#include "designer/canvas_window.h"
#include "designer/designer_dialogs.h"
#include "designer/detail_bands.h"
#include "designer/object_queue.h"
#include "designer/screen_control.h"
#include "designer/sizing_handles.h"
#include "platform/base/fixed_string.h"

namespace designer {

// The design's bands in band-position order: page form, page header, page footer, then the
// report type's detail bands by ascending detail number. ONEBAND is the current entry's band.
class BandsQueue : public ObjectQueue<BandClass> {
 public:
  BandClass* ONEBAND() const { return current(); }
};

// The tagged controls, each by its handles, in tagging order. ONETAG is the current entry's.
class TaggedControlsQueue : public ObjectQueue<SizingHandlesClass> {
 public:
  SizingHandlesClass* ONETAG() const { return current(); }
};

// What is selected (SELECTEDCTRL).
enum Selection : std::uint8_t {
  SelectedNothing = 0,
  SelectedPaper = 1,
  SelectedDetailArea = 2,
  SelectedBand = 3,
  SelectedControl = 8,
};

// State bits of ISDRAGGING beside the drag-mode bits (DragMode).
enum DragState : std::int16_t {
  DragCounts = 0x40,  // the mouse has moved far enough for the drag to count
};

// Window control numbers of the fixed items of a design.
inline constexpr std::int32_t PaperControlNumber = 100;
inline constexpr std::int32_t DetailAreaControlNumber = 101;

class DesignerClass {
 public:
  DesignerClass() = default;
  DesignerClass(const DesignerClass&) = delete;
  DesignerClass& operator=(const DesignerClass&) = delete;

  CanvasWindow* DESIGNERWINDOW = nullptr;          // the window whose canvas holds the controls; not owned
  std::uint8_t DESIGNCHANGED = 0;                  // 1 when changed since begun, loaded or saved
  char PAPERSCALE = '1';                           // '1' thousandths of an inch, 'M' millimetres
  char CURRENTVIEW = 'B';                          // 'B' band view, 'F' page-form view
  char ORIENTATION = 'P';                          // 'P' portrait, 'L' landscape
  std::unique_ptr<ScreenControlClass> PAPERCTRL;   // the paper; owned
  std::unique_ptr<ScreenControlClass> DETAILAREA;  // the detail area; owned
  store::FixedString<64> FONTNAME;                 // the report's default font face, blank = not set
  std::int16_t FONTSTYLE = 0;                      // the report's default font style, 0 = not set
  std::int16_t FONTSIZE = 0;                       // the report's default font size, 0 = not set
  std::int32_t FONTCOLOR = 0;                      // the report's default font colour
  store::FixedString<64> DFONTNAME;                // the window's own font when the design was begun
  std::int16_t DFONTSTYLE = 0;
  std::int16_t DFONTSIZE = 0;
  std::int32_t NEXTCTRL = 0;                         // next free window control number
  std::int32_t FIRSTTAGCTRL = 0;                     // NEXTCTRL when the selection's handles were numbered
  std::int32_t CURRENTBAND = 0;                      // place in BANDS of the current band, 0 = none
  std::int32_t CURRENTCONTROL = 0;                   // window control number of the current control, 0 = none
  std::uint8_t SELECTEDCTRL = 0;                     // Selection
  std::unique_ptr<SizingHandlesClass> SELECTEDTAG;   // handles around the selected item; owned
  std::unique_ptr<BandsQueue> BANDS;                 // the design's bands; owned with its bands
  std::uint8_t ISINSERTING = 0;                      // 1 while the next left click inserts a control
  std::unique_ptr<TaggedControlsQueue> TAGGEDCTRLS;  // tagged controls by their handles; owned
  std::int16_t ISDRAGGING = 0;                       // drag-mode bits of a drag in progress
  std::int32_t DRAGSTARTX = 0;                       // mouse position where the drag started
  std::int32_t DRAGSTARTY = 0;
  std::int32_t LASTMOUSEX = 0;  // mouse position at the last drag step
  std::int32_t LASTMOUSEY = 0;
  std::int32_t STEPSIZE = 0;  // keyboard step: 40 thousandths of an inch, 1 mm

  DesignerDialogs dialogs;  // the dialogs the editing commands open; empty entries count as cancelled

  // Records of the loaded design that it does not show, so that no save loses what is stored:
  // those that name a band it cannot show (one the report type lacks), written back after the
  // rest and converted with it on a change of unit; and those of a record type no reader knows,
  // written back as they were.
  std::vector<EncodedLayoutRecord> UNSHOWNRECORDS;
  // Header records after the first (an import wrote one per REPORT line; the library, like the
  // designer, takes the first): written back after it. Each names its own unit.
  std::vector<LayoutHeader> LATERHEADERS;
  // The loaded design counted detail bands by place (it was stored by an earlier version) and has
  // unshown records: it is saved so again, as those records' positions mean places.
  bool SAVEBYPLACE = false;
  // The load turned the paper to its orientation (it was stored as the sheet it prints on): saves
  // store it the way it was stored until the user sets the paper in the report settings.
  bool PAPERTURNED = false;

  // Begins a new design for a report type on window: paper (100), detail area (101), the page
  // form, header and footer (102 to 104) and the type's detail bands from R_BonTypes (105 on),
  // none present, those numbered 1 to 252 (a stored band position, 3 + the detail number, is one
  // byte); the paper is selected. Call DisposeDesign first when a design is open.
  void InitDesign(CanvasWindow& window, std::int32_t reportType);
  // The same with the report type's detail bands given (ascending detail number).
  void InitDesign(CanvasWindow& window, const std::vector<DetailBandDefinition>& detailBands);

  // Brings the canvas in line with the design: window size, default font, paper, detail area,
  // the bands of the current view (detail bands stacked in band view) and their controls, the
  // tags' handles; fits the selection to the view. Writes only what differs.
  void RefreshDesignWindow();
  // Puts the selection's handles around the selected item and writes the two status zones.
  void ShowSelectionStatus();
  // Prepares a newly begun design: every band present, the paper selected, the canvas refreshed.
  void ShowAllBands();

  // Writes the design as design number's content records in R_Content (open on this thread),
  // detail bands at 3 + their detail number, with every record it holds but does not show, and
  // with the stored values of what the user left as a load showed it: reuses
  // the design's old records in sequence order, adds beyond them, deletes the surplus, all in one
  // transaction. On any store failure nothing changes, a message gives the store's code
  // and text, DESIGNCHANGED stays set and the result is false.
  bool SaveLayout(std::int32_t designNumber);
  // Reads design number's content records into a design fresh from InitDesign for its report
  // type (records of bands it does not have are kept aside, named in one message; of several
  // headers the first and of several band records at one place the last counts, as in the
  // library, the others are kept), then selects the paper and refreshes the canvas. False when
  // the read ended on an error or read nothing (a message "Layout not read: " with the store's
  // code says so).
  bool LoadLayout(std::int32_t designNumber);

  // Resets parts of the editing state by bits: 1 cursor, 2 insert mode, 4 tags, 8 drag,
  // 16 the selection's handle regions, 32 recreates every control of every present band.
  void ClearDesignerState(std::int32_t mask);
  // Frees the whole design: handles, tags, bands with their controls, detail area and paper.
  void DisposeDesign();

  // Handles the designer window's current canvas event: selection by mouse and keyboard, tagging
  // with Ctrl+click, dragging handles and outlines, moving and sizing by the step, and the
  // editing keys. 1: the event is consumed and the window does nothing more with it (for a
  // PreAlert: the press goes on to the control, so a drag of a handle can begin); 0: the window
  // goes on with its own handling.
  std::int16_t HandleCanvasEvent();
  // What lies under the mouse, as a selection kind (1 paper, 2 detail area, 3 band, 8 control)
  // with the control's number and the band's place (0 where none). The mouse on the current
  // control, on a tagged control or outside everything the view shows keeps the current item:
  // the answer is then SELECTEDCTRL with CURRENTCONTROL and CURRENTBAND.
  std::int16_t FindItemAtMouse(std::int32_t& controlNumber, std::int32_t& bandPosition);

  // 1 when the current view has a band that is not present (band view: places 2 and up;
  // page-form view: the page form).
  std::int16_t CanInsertBand();
  std::int32_t GetStepSize() const { return STEPSIZE; }
  std::int16_t IsControlSelected() const { return SELECTEDCTRL == SelectedControl ? 1 : 0; }
  std::int16_t IsBandSelected() const { return SELECTEDCTRL == SelectedBand ? 1 : 0; }
  char GetMeasureUnit() const { return PAPERSCALE; }
  char GetCurrentView() const { return CURRENTVIEW; }
  std::uint8_t IsDesignChanged() const { return DESIGNCHANGED; }
  std::int32_t CountTaggedControls() const {
    return TAGGEDCTRLS ? static_cast<std::int32_t>(TAGGEDCTRLS->records()) : 0;
  }

  // The tagged controls take the selected control's canvas height, width or both; tags and
  // selection stay.
  void MakeSameHeight();
  void MakeSameWidth();
  void MakeSameSize();
  // The tagged controls move to the selected control's top, bottom, left or right canvas edge, as
  // far as their own bands allow.
  void AlignTopEdges();
  void AlignBottomEdges();
  void AlignLeftEdges();
  void AlignRightEdges();

  // The keyboard step in design units; nothing else changes.
  void SetStepSize(std::int32_t step) { STEPSIZE = step; }
  // Switches the design to millimetres ('M') or thousandths of an inch (anything else): the
  // window's unit, every position and size, the handle size and the step. Nothing happens when
  // the design is in that unit already.
  void SetMeasureUnit(char unit);
  // Band view ('B') or page-form view ('F'); the paper becomes the selection.
  void SetCurrentView(char view);

  // The next left click on the canvas inserts a control (cross-hair cursor, status line).
  void StartInsertMode();
  // Inserts a control at the mouse into the band there (or the current band when the click keeps
  // the current item) through dialogs.addBandControl; the number is consumed only when confirmed.
  void InsertControlAtMouse();
  // Removes the tagged controls and the current control; their band becomes the selection.
  void DeleteSelectedControls();
  // Makes the current band absent and removes its controls; the paper becomes the selection.
  void RemoveSelectedBand();
  // Offers every absent band of the current view through dialogs.selectNewBand and makes the one
  // chosen present and selected.
  void InsertBand();

  // The property dialogs of the selection: control, band or report settings by SELECTEDCTRL.
  void EditSelection();
  // Edits the current control through the control properties dialog; when confirmed the canvas is
  // refreshed and the design marked changed. Nothing happens without a current control.
  void EditSelectedControl();
  // Edits the current band through dialogs.bandProperties; when confirmed the canvas is refreshed
  // and the design marked changed. Nothing happens without a current band.
  void EditSelectedBand();
  // Edits the paper, unit, orientation, default font and detail area through
  // dialogs.reportProperties, with the paper selected. Confirmed, the values come back in the unit
  // chosen there; a change of unit converts the bands, their controls and the step as well.
  void EditReportSettings();
  // The paper as the page prints: its long side across in landscape ('L'), down in any other
  // orientation; its width and height change places when they lie the other way (true then).
  bool FitPaperToOrientation();

  // The band at a place of BANDS (1 page form ...), nullptr when there is none.
  BandClass* band(std::size_t place) const { return BANDS ? BANDS->at(place) : nullptr; }

 private:
  // Switches the window's unit, PAPERSCALE, the handle size, the step and every band with its
  // controls, and the records it does not show, to millimetres or thousandths of an inch; the
  // paper and the detail area are the caller's.
  void switchUnit(bool toMillimetres);
  // Converts the positions and sizes of UNSHOWNRECORDS' band and control records to the unit.
  void convertUnshownRecords(char unit);
  // The end of showing a new or loaded design: the handles on the paper, the status zones
  // written, the canvas refreshed, and the design counted as unchanged.
  void ShowPaperHandles();

  // The selection as a triple, and making a hit the current item.
  bool isCurrentItem(std::int16_t kind, std::int32_t controlNumber, std::int32_t bandPosition) const;
  void makeCurrent(std::int16_t kind, std::int32_t controlNumber, std::int32_t bandPosition);
  // A press on the hit keeps the selection: the hit is the current item, or a tagged control
  // while a control is current.
  bool keepsSelection(std::int16_t kind, std::int32_t controlNumber, std::int32_t bandPosition) const;
  // The current control's object when a control is selected, else nullptr.
  ReportControlClass* currentControl() const;
  bool isTagged(std::int32_t controlNumber) const;
  // True when the band is present and shown in the current view.
  bool isInView(const BandClass& band) const;

  // Parts of HandleCanvasEvent (canvas_events.cpp, canvas_drag.cpp, canvas_navigation.cpp).
  std::int16_t handleAlertKey(int keyCode);
  std::int16_t selectAtMouse();
  std::int16_t tagAtMouse();
  void stepSelectedControls(int keyCode);
  std::int16_t startDrag();
  std::int16_t dragStep();
  std::int16_t dropDrag();
  void selectNextItem();
  void selectPreviousItem();
  // The align and same-size family: change applied to each tagged control against the selected
  // item's screen control, then the refresh, and the design marked changed.
  void forEachTaggedControl(
      const std::function<void(ScreenControlClass& tagged, const ScreenControlClass& selected)>& change);
};

}  // namespace designer
