// DesignerClass: saving the design as content records of R_Content and loading it back.
// Layer: designer/ (layout storage); reaches the store only through the design tables of frame/
// and the canvas only through CanvasWindow. Which model member goes into which record field is the
// field tables' (layout_fields.h).
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "designer/design_units.h"
#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/layout_fields.h"
#include "designer/layout_record.h"
#include "designer/layout_record_walker.h"
#include "designer/place_numbering.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"

namespace designer {

namespace {

// Writes one design's records: reuses its old records in ascending sequence number while there
// are any, then adds. Every store operation is checked; the first failure stops the writer.
class LayoutWriter {
 public:
  explicit LayoutWriter(std::int32_t designNumber) : design_(designNumber) {}

  // Positions on the design's old records.
  bool start() {
    R_Content->clear();
    R_C->DESIGNNUMBER = design_;
    R_C->SEQUENCENUMBER = 0;
    return R_Content->setFromBuffer(R_C_DESIGNNUMBERSEQ);
  }

  // NextLayoutRecord and StoreLayoutRecord: one record with the encoded fields.
  bool store(const EncodedLayoutRecord& encoded) {
    if (!next()) return false;
    putLayoutRecord(*R_C, encoded);
    return reusing_ ? R_Content->put() : R_Content->add();
  }

  // Deletes every old record beyond the ones reused.
  bool deleteSurplus() {
    while (true) {
      if (!next()) return false;
      if (!reusing_) return true;
      if (!R_Content->erase()) return false;
    }
  }

 private:
  // NextLayoutRecord: the next old record of the design, renumbered and blanked, or once they are
  // used up a cleared buffer for a new one. Only the end of the table ends reuse without error.
  bool next() {
    if (reusing_) {
      if (R_Content->next() && R_C->DESIGNNUMBER == design_) {
        R_C->SEQUENCENUMBER = sequence_++;
        R_C->THEDATA.clear();
        return true;
      }
      if (R_Content->errorCode() != store::NoError && R_Content->errorCode() != store::RecordNotAvailable)
        return false;
      reusing_ = false;
    }
    R_Content->clear();
    R_C->DESIGNNUMBER = design_;
    R_C->SEQUENCENUMBER = sequence_++;
    return true;
  }

  std::int32_t design_;
  std::int32_t sequence_ = 1;
  bool reusing_ = true;
};

// The band position a band of BANDS at place is stored under: its place for the page form, header
// and footer (and for every band when byPlace); 3 + its detail number for a detail band.
std::uint8_t storedPosition(const BandClass& band, std::size_t place, bool byPlace) {
  if (byPlace || band.BANDTYPE != DetailBand) return static_cast<std::uint8_t>(place);
  return detailBandPosition(band.DETAILNO);
}

// Which band of BANDS each stored band position names: a page band at its place, a detail band at
// 3 + its detail number; in a design stored by place, a detail band at its place among BANDS' detail
// bands.
class BandsByPosition {
 public:
  BandsByPosition(const BandsQueue& bands, bool byPlace) {
    std::vector<std::uint8_t> detailNumbers;
    for (std::size_t place = 1; place <= bands.records(); ++place) {
      BandClass* band = bands.at(place);
      const std::uint8_t position = storedPosition(*band, place, false);
      if (position != 0) bands_[position] = band;
      if (band->BANDTYPE == DetailBand) detailNumbers.push_back(band->DETAILNO);
    }
    if (byPlace) places_.emplace(detailNumbers);
  }
  BandClass* at(std::uint8_t stored) const { return bands_[places_ ? places_->positionOf(stored) : stored]; }

 private:
  std::array<BandClass*, 256> bands_{};
  std::optional<PlaceNumbering> places_;  // set for a design stored by place
};

// How the designer shows a stored band or control: a place below 0 (the import's "left to the
// report") at 0, where the canvas puts it, and a check box without a justification of its own
// with its caption on the right.
LayoutBand shownAs(LayoutBand band) {
  band.XPOS = std::max(band.XPOS, 0);
  band.YPOS = std::max(band.YPOS, 0);
  return band;
}
LayoutControl shownAs(LayoutControl control) {
  control.XPOS = std::max(control.XPOS, 0);
  control.YPOS = std::max(control.YPOS, 0);
  if (control.CONTROLTYPE == CheckBoxControl && control.JUSTIFICATION == 'D') control.JUSTIFICATION = 'R';
  return control;
}

// A band or control saved from the model, with the stored values back in the fields the user left
// as the designer showed them.
template <class Fields, class Record>
void keepStored(const Fields& fields, Record& record, const Record* stored) {
  if (stored) keepStoredFields(fields, record, shownAs(*stored), *stored);
}

// The store's code and text of the last failure; for a file-system error also the system's text.
std::string storeFailureText() {
  std::string text = std::to_string(ERRORCODE()) + " " + ERROR();
  if (ERRORCODE() == store::FileSystemError && !FILEERROR().empty()) text += " (" + FILEERROR() + ")";
  return text;
}

}  // namespace

bool DesignerClass::SaveLayout(std::int32_t designNumber) {
  store::Table& content = *R_Content;
  bool saved = LOGOUT(2, {&content});
  if (saved) {
    LayoutWriter writer(designNumber);
    saved = writer.start();

    LayoutHeader header;
    saveFields(kHeaderFields, *this, header);
    if (PAPERTURNED) std::swap(header.paper.WIDTH, header.paper.HEIGHT);
    header.BCTYPE = SAVEBYPLACE ? kPlaceNumberedHeader : kDetailNumberedHeader;
    saved = saved && writer.store(encodeLayoutHeader(header));
    // After the first, so that it stays the first; every header says how the positions count.
    for (LayoutHeader later : LATERHEADERS) {
      later.BCTYPE = header.BCTYPE;
      saved = saved && writer.store(encodeLayoutHeader(later));
    }

    for (std::size_t place = 1; saved && place <= BANDS->records(); ++place) {
      const BandClass& band = *BANDS->at(place);
      if (!band.PRESENT) continue;
      const std::uint8_t position = storedPosition(band, place, SAVEBYPLACE);
      // The band's other records before its own, which a load then shows again.
      for (LayoutBand earlier : band.EARLIERRECORDS) {
        earlier.bandPosition = position;
        saved = saved && writer.store(encodeLayoutBand(earlier));
      }
      LayoutBand record;
      record.BANDTYPE = static_cast<std::uint8_t>(band.BANDTYPE);
      record.bandPosition = position;
      saveFields(kBandFields, band, record);
      keepStored(kBandFields, record, band.STOREDRECORD ? &*band.STOREDRECORD : nullptr);
      saved = saved && writer.store(encodeLayoutBand(record));
    }

    // Controls of present bands, and those a load put into a band that had no band record: they
    // came from the stored design and must not be lost by opening and saving it.
    for (std::size_t place = 1; saved && place <= BANDS->records(); ++place) {
      const BandClass& band = *BANDS->at(place);
      if (!band.PRESENT && band.BANDCONTROLS->isEmpty()) continue;
      for (const auto& control : *band.BANDCONTROLS) {
        LayoutControl record;
        record.CONTROLTYPE = control->CONTROLTYPE;
        record.bandPosition = storedPosition(band, place, SAVEBYPLACE);
        saveFields(kControlFields, *control, record);
        keepStored(kControlFields, record, control->STOREDRECORD.get());
        saved = writer.store(encodeLayoutControl(record));
        if (!saved) break;
      }
    }
    for (const EncodedLayoutRecord& unshown : UNSHOWNRECORDS)
      saved = saved && writer.store(unshown);
    saved = saved && writer.deleteSurplus();
    saved = saved && COMMIT();
  }
  if (!saved) {
    // The message names the failing operation's error, read before the rollback sets its own.
    const std::string failure = storeFailureText();
    if (DesignSession().inTransaction()) ROLLBACK();
    DESIGNERWINDOW->showMessage("Layout not saved: " + failure,
                                frame::DesignerTexts.MsgLayoutNotSavedCaption.clipped());
    return false;
  }
  DESIGNCHANGED = 0;
  return true;
}

void DesignerClass::convertUnshownRecords(char unit) {
  for (EncodedLayoutRecord& record : UNSHOWNRECORDS) {
    if (record.RECORDTYPE == kBandRecord) {
      LayoutBand band = decodeLayoutBand(record.BCTYPE, record.THEDATA.view());
      ConvertControlUnits(band, unit);
      record = encodeLayoutBand(band);
    } else if (record.RECORDTYPE == kControlRecord) {
      LayoutControl control = decodeLayoutControl(record.BCTYPE, record.THEDATA.view());
      ConvertControlUnits(control, unit);
      record = encodeLayoutControl(control);
    }
  }
}

bool DesignerClass::LoadLayout(std::int32_t designNumber) {
  CanvasWindow& window = *DESIGNERWINDOW;
  const char rememberedScale = PAPERSCALE;
  bool nothingRead = true;

  // The design is read whole, in one committed state of the file, before any of it is shown: a
  // design that another station saves meanwhile never shows half old and half new, and one that
  // cannot be read is not shown in part (saving the part would store it as the whole design).
  const WholeDesign design = ReadWholeDesign(*R_Content, R_C_DESIGNNUMBERKEY, designNumber);
  // The header says how the band positions count.
  const bool byPlace = isPlaceNumbered(design.records);
  const BandsByPosition bands(*BANDS, byPlace);
  std::vector<std::string> unshown;  // what the message names: each band position once per kind
  auto keepUnshown = [&](const EncodedLayoutRecord& encoded, std::string_view text, std::uint8_t position) {
    UNSHOWNRECORDS.push_back(encoded);
    const std::string line = std::string(text) + " " + std::to_string(position);
    if (std::find(unshown.begin(), unshown.end(), line) == unshown.end()) unshown.push_back(line);
  };
  // The controls are made, placed, set up and shown in the window's model, and reach the screen
  // together when the batch ends, each in one pass: before anything waits for the user, or at the
  // end, with the design shown.
  std::optional<CanvasBatch> batch(std::in_place, window);
  bool headerRead = false;
  std::map<const BandClass*, const LayoutBand*> shownRecords;  // the record each band shows
  for (const LayoutRecord& record : design.records) {
    if (const auto* header = std::get_if<LayoutHeader>(&record)) {
      nothingRead = false;
      // The first header sets the page up, as it does in the library.
      if (headerRead) {
        LATERHEADERS.push_back(*header);
        continue;
      }
      headerRead = true;
      loadFields(kHeaderFields, *header, *this);
    } else if (const auto* stored = std::get_if<LayoutBand>(&record)) {
      nothingRead = false;
      BandClass* band = bands.at(stored->bandPosition);
      if (!band) {
        keepUnshown(encodeLayoutBand(*stored), frame::DesignerTexts.MessageBandNotFound.clipped(),
                    stored->bandPosition);
        continue;
      }
      // Of several records at one place the band shows the last of its own band type, from which
      // the library builds it (the last of all when none is); the others are kept beside it.
      const LayoutBand*& shown = shownRecords[band];
      const auto ownType = [&](const LayoutBand* r) { return r->BANDTYPE == band->BANDTYPE; };
      if (shown && ownType(shown) && !ownType(stored)) {
        band->EARLIERRECORDS.push_back(*stored);
        continue;
      }
      if (shown) band->EARLIERRECORDS.push_back(*shown);
      shown = stored;
      band->PRESENT = 1;
      const LayoutBand asShown = shownAs(*stored);
      loadFields(kBandFields, asShown, *band);
      band->STOREDRECORD.reset();
      if (!(asShown == *stored)) band->STOREDRECORD = *stored;
    } else if (const auto* unknown = std::get_if<UnknownLayoutRecord>(&record)) {
      UNSHOWNRECORDS.push_back({unknown->RECORDTYPE, unknown->BCTYPE, LayoutData(unknown->THEDATA)});
    } else if (const auto* stored = std::get_if<LayoutControl>(&record)) {
      nothingRead = false;
      BandClass* band = bands.at(stored->bandPosition);
      if (!band) {
        keepUnshown(encodeLayoutControl(*stored), frame::DesignerTexts.MessageCBNotFound.clipped(),
                    stored->bandPosition);
        continue;
      }
      auto control = std::make_unique<ReportControlClass>(window);
      control->InitReportControl();
      control->CTRL->CTRLNO = NEXTCTRL++;
      window.destroyControl(control->CTRL->CTRLNO);
      control->CONTROLTYPE = stored->CONTROLTYPE;
      const LayoutControl asShown = shownAs(*stored);
      loadFields(kControlFields, asShown, *control);
      if (!(asShown == *stored)) control->STOREDRECORD = std::make_unique<LayoutControl>(*stored);
      // Made with the stored values and size, its window control is neither measured for a size
      // it does not keep nor made over again by the refresh, which places it in its band.
      control->CreateControlWindow();
      ScreenControlClass& ctrl = *control->CTRL;
      ctrl.SetScreenControlPosition(0, 0, ctrl.XPOS, ctrl.YPOS, ctrl.WIDTH, ctrl.HEIGHT, 0, 0);
      control->ApplyControlProperties();
      band->BANDCONTROLS->add(std::move(control));
    }
  }
  const int errorCode = design.endCode;

  // The end of the table is the normal end of a design that is stored last; any other error means
  // the design was not read completely, even when some records came.
  const bool readError = !design.isComplete();
  const std::string_view caption = frame::DesignerTexts.SODOpenCaption.clipped();
  if (!unshown.empty()) {
    batch.reset();
    std::string text;
    for (const std::string& line : unshown)
      text += (text.empty() ? "" : "|") + line;
    window.showMessage(text, caption);
  }
  SAVEBYPLACE = byPlace && !unshown.empty();
  if (nothingRead || readError) {
    batch.reset();
    window.showMessage("Layout not read: " + std::to_string(errorCode), caption);
  }

  PAPERTURNED = FitPaperToOrientation();

  if (PAPERSCALE != rememberedScale) {
    if (PAPERSCALE == 'M') {
      window.setUnitMillimetres(true);
      Glo_HandleSize = 2;
      STEPSIZE = 1;  // 40 thousandths of an inch in whole millimetres
    } else {
      window.setUnitMillimetres(false);
      STEPSIZE = 40;
      Glo_HandleSize = 70;
    }
  }

  SELECTEDCTRL = SelectedPaper;
  ShowPaperHandles();
  return !nothingRead && !readError;
}

}  // namespace designer
