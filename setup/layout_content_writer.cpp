// WriteLayoutContent: the content records of an imported design, written from the parse result in
// the stored-design format. Layer: setup/; tables through frame/, the record layout through
// designer/layout_record.h and layout_record_walker.h.
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "designer/control_properties_form.h"
#include "designer/layout_record.h"
#include "designer/layout_record_walker.h"
#include "frame/design_database.h"
#include "platform/base/latin1_case.h"
#include "setup/import_layout.h"
#include "setup/imported_controls.h"
#include "setup/structure_attributes.h"
#include "setup/structure_units.h"

namespace setup {

namespace {

std::string upperWord(const ReportStructureEntry& line) {
  return store::upperLatin1(line.LOC_RQCONTROLTYPE.clipped());
}

std::uint8_t byteCount(std::int32_t value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// A catalogue field the report type offers: its user name and host name.
struct TypeField {
  store::FixedString<32> USERFIELDNAME;
  store::FixedString<32> FIELDNAME;
};

// The fields linked to the report type, by host name in capitals (the first linked field of a
// name wins, in field-number order).
std::map<std::string, TypeField> fieldsOfType(std::int32_t typeNumber) {
  std::map<std::string, TypeField> fields;
  R_FonT->clear();
  R_O->TYPENUMBER = typeNumber;
  R_O->FIELDNUMBER = 0;
  if (!R_FonT->setFromBuffer(R_O_TYPEKEY)) return fields;
  while (R_FonT->next() && R_O->TYPENUMBER == typeNumber) {
    R_Fields->clear();
    R_F->FIELDNUMBER = R_O->FIELDNUMBER;
    if (!R_Fields->get(R_F_FIELDNUMBERKEY)) continue;
    fields.emplace(store::upperLatin1(R_F->FIELDNAME.clipped()),
                   TypeField{R_F->USERFIELDNAME, R_F->FIELDNAME});
  }
  return fields;
}

// A control or a band as the log names it: its statement word, its line and its USE.
std::string lineDescription(const ReportStructureEntry& line) {
  std::string text = line.LOC_RQCONTROLTYPE.str() + " on line " + std::to_string(line.LOC_RQLINENR);
  if (!line.LOC_RQUSEVAR.isBlank()) text += ", USE(" + line.LOC_RQUSEVAR.str() + ")";
  return text;
}

class LayoutContentWriter {
 public:
  LayoutContentWriter(const ParsedReportStructure& parse, const std::vector<ImportedDetailBand>& details,
                      std::int32_t design, std::int32_t type, ImportLog& log, LayoutImportResult& result,
                      const ImportPause& pause)
      : parse_(parse),
        details_(details),
        design_(design),
        type_(type),
        log_(log),
        result_(result),
        pause_(pause),
        scale_(ScaleOfStructure(parse)) {
    for (std::size_t band = 0; band < position_.size(); ++band)
      position_[band] = static_cast<std::uint8_t>(band);
    for (const ImportedDetailBand& detail : details_)
      position_[detail.readBand] = designer::detailBandPosition(detail.number);
  }

  // One 'A' record per REPORT line; the last one's size is the default size of bands.
  void WriteLayoutHeader() {
    for (const ReportStructureEntry& line : parse_.ReportStructureQueue) {
      if (upperWord(line) != "REPORT") continue;
      designer::LayoutHeader header;
      header.PAPERSCALE = parse_.LOC_MEASUREUNIT == "MM" ? 'M' : '1';
      header.ORIENTATION = parse_.LOC_ORIENTATION.data()[0];
      header.paper = {parse_.paperWidthAsWritten ? scale_.x(parse_.LOC_PAPERW) : parse_.LOC_PAPERW,
                      parse_.paperHeightAsWritten ? scale_.y(parse_.LOC_PAPERH) : parse_.LOC_PAPERH};
      header.detailArea = {scale_.x(line.LOC_RQXPOS), scale_.y(line.LOC_RQYPOS), scale_.x(line.LOC_RQWIDTH),
                           scale_.y(line.LOC_RQHEIGHT)};
      const ImportedFont font = ReportFont(line);
      header.FONTNAME = font.name;
      header.FONTSTYLE = font.style;
      header.FONTSIZE = font.size;
      header.FONTCOLOR = font.color;
      designer::EncodedLayoutRecord encoded = designer::encodeLayoutHeader(header);
      encoded.BCTYPE = static_cast<std::uint8_t>(line.LOC_RQRPTDESCONTROLTYPE);
      areaWidth_ = header.detailArea.WIDTH;
      areaHeight_ = header.detailArea.HEIGHT;
      StoreFailure failure;
      const bool added = add(encoded, "report structure", failure);
      log_.LogReportError(added ? nullptr : &failure);
      if (scale_.converts()) log_.LogUnitConverted(scale_.unitName);
    }
  }

  void WriteLayoutBands() {
    WriteFormBand();
    WritePageHeaderBand();
    WritePageFooterBand();
    writeDetailBands();
  }

  void WriteFormBand() {
    writeFirstBand(designer::PageFormBand,
                   [](const ReportStructureEntry& line) { return upperWord(line) == "FORM"; });
  }
  void WritePageHeaderBand() {
    writeFirstBand(designer::PageHeaderBand, [](const ReportStructureEntry& line) {
      return upperWord(line) == "HEADER" && line.LOC_RQNESTLEVEL == 2;
    });
  }
  void WritePageFooterBand() {
    writeFirstBand(designer::PageFooterBand, [](const ReportStructureEntry& line) {
      return upperWord(line) == "FOOTER" && line.LOC_RQNESTLEVEL == 2;
    });
  }

  // Every line in a band, bound to a field of the report type when it names a variable; a control
  // naming a variable the type does not offer is left out.
  void WriteLayoutControls() {
    const std::map<std::string, TypeField> fields = fieldsOfType(type_);
    const ReportStructureEntry* bandLine = nullptr;  // the band line above, whose FONT its controls share
    for (const ReportStructureEntry& line : parse_.ReportStructureQueue) {
      if (line.LOC_RQSTRUCTURE != 0) {
        const std::string word = upperWord(line);
        if (word != "BREAK") bandLine = word == "REPORT" ? nullptr : &line;
      }
      if (line.LOC_RQSTRUCTURE != 0 || line.LOC_RQRPTDESCONTROLTYPE == kNoKind) continue;
      const std::uint8_t position = position_[line.LOC_RQBANDNR];
      if (position == kNoBand) {
        // Its band line names a band the detail list does not: no band of the design holds it.
        const std::string what = "control on line " + std::to_string(line.LOC_RQLINENR);
        const StoreFailure failure{0, "its band is not in the detail list"};
        result_.failures.push_back({what, failure});
        log_.LogControlNotImported(lineDescription(line), failure.text, true);
        continue;
      }
      designer::LayoutControl control;
      control.CONTROLTYPE = static_cast<std::uint8_t>(line.LOC_RQRPTDESCONTROLTYPE);
      control.USERFIELDNAME = line.LOC_RQUSEVAR;
      control.FIELDNAME = line.LOC_RQUSEVAR;
      const std::string_view use = line.LOC_RQUSEVAR.clipped();
      if (IsPageNumber(line)) {
        // The library prints a page number only through its page-number field; the picture stays.
        control.CONTROLTYPE = designer::FieldControl;
        control.USERFIELDNAME = control.FIELDNAME = designer::kPageNumberField;
      } else if (!use.empty() && use.front() != '?') {
        const auto field = fields.find(store::upperLatin1(use.substr(0, 32)));
        if (field == fields.end()) {
          ++result_.controlsSkipped;
          log_.LogControlNotImported(lineDescription(line), "its variable is not a field of the report type",
                                     false);
          continue;
        }
        control.USERFIELDNAME = field->second.USERFIELDNAME;
        control.FIELDNAME = field->second.FIELDNAME;
      }
      control.bandPosition = position;
      ControlArea at{line.LOC_RQXPOS, line.LOC_RQYPOS, line.LOC_RQWIDTH, line.LOC_RQHEIGHT};
      const bool isLine = control.CONTROLTYPE == designer::LineControl;
      if (isLine && DrawLineForward(at)) log_.LogLineTurned(lineDescription(line));
      control.XPOS = scale_.x(at.x);
      control.YPOS = scale_.y(at.y);
      control.WIDTH = at.width == 0 && !isLine ? -1 : scale_.x(at.width);
      control.HEIGHT = at.height == 0 && !isLine ? -1 : scale_.y(at.height);
      control.JUSTIFICATION = line.LOC_RQJUSTIFICATION.data()[0];
      control.RESIZABLE = line.LOC_RQRESIZABLE;
      control.PICTURE = line.LOC_RQTEXT;
      control.TRANSPARENT = line.LOC_RQTRANSPARENT;
      control.LINECOLOR = StructureNumber(line.LOC_RQCOLOR.view());
      control.BOXCOLOR = StructureNumber(line.LOC_RQFILL.view());
      control.BOXROUND = line.LOC_RQBOXED;
      const ImportedFont font = ControlFont(line, bandLine);
      control.FONTNAME = font.name;
      control.FONTSTYLE = font.style;
      control.FONTSIZE = font.size;
      control.FONTCOLOR = font.color;
      StoreFailure failure;
      const bool added = add(designer::encodeLayoutControl(control),
                             "control on line " + std::to_string(line.LOC_RQLINENR), failure);
      log_.LogControlError(added ? nullptr : &failure);
    }
  }

 private:
  template <class Matches>
  void writeFirstBand(designer::BandType type, Matches matches) {
    const auto& lines = parse_.ReportStructureQueue;
    const auto line = std::find_if(lines.begin(), lines.end(), matches);
    if (line != lines.end()) writeBand(type, *line);
  }

  // The detail bands, in detail-number order, one record each from its band line; a band the list
  // does not name is logged with the number it was given, which the host prints it by.
  void writeDetailBands() {
    for (const ImportedDetailBand& detail : details_) {
      if (!detail.line || designer::detailBandPosition(detail.number) == 0) continue;
      writeBand(designer::DetailBand, *detail.line, detail.name);
      if (!detail.listed) log_.LogUnlistedBand(detail.number, detail.name, lineDescription(*detail.line));
    }
  }

  void writeBand(designer::BandType type, const ReportStructureEntry& line,
                 std::string_view detailName = {}) {
    designer::LayoutBand band;
    band.BANDTYPE = type;
    band.bandPosition = position_[line.LOC_RQBANDNR];
    band.XPOS = line.LOC_RQXPOS == 0 ? -1 : scale_.x(line.LOC_RQXPOS);
    band.YPOS = line.LOC_RQYPOS == 0 ? -1 : scale_.y(line.LOC_RQYPOS);
    band.WIDTH = line.LOC_RQWIDTH == 0 ? areaWidth_ : scale_.x(line.LOC_RQWIDTH);
    band.HEIGHT = line.LOC_RQHEIGHT == 0 ? areaHeight_ : scale_.y(line.LOC_RQHEIGHT);
    if (type == designer::DetailBand) {
      band.BANDNAME = detailName;
      band.ABSOLUTE = line.LOC_RQABSOLUTE;
      band.PAGEBEFORE = line.LOC_RQPAGEBEFORE;
      band.PAGEAFTER = line.LOC_RQPAGEAFTER;
      band.WITHPRIOR = byteCount(line.LOC_RQWITHPRIOR);
      band.WITHNEXT = byteCount(line.LOC_RQWITHNEXT);
    } else {
      band.BANDNAME = line.LOC_RQCONTROLTYPE;
    }
    StoreFailure failure;
    const bool added =
        add(designer::encodeLayoutBand(band), "band on line " + std::to_string(line.LOC_RQLINENR), failure);
    log_.LogBandError(added ? nullptr : &failure);
  }

  // Adds one content record under the next sequence number; the number advances whether or not
  // the add succeeds. A failure is listed in the result as what.
  bool add(const designer::EncodedLayoutRecord& encoded, const std::string& what, StoreFailure& failure) {
    pauseImport(pause_);
    R_Content->clear();
    R_C->DESIGNNUMBER = design_;
    R_C->SEQUENCENUMBER = sequence_++;
    designer::putLayoutRecord(*R_C, encoded);
    if (R_Content->add()) {
      ++result_.recordsWritten;
      return true;
    }
    failure = {ERRORCODE(), ERROR()};
    result_.failures.push_back({what, failure});
    return false;
  }

  const ParsedReportStructure& parse_;
  const std::vector<ImportedDetailBand>& details_;  // in detail-number order
  // The band position of the lines the reader placed in each band number: the detail bands'
  // numbers for the type; the page bands' and the unplaced lines' own.
  std::array<std::uint8_t, 256> position_{};
  std::int32_t design_;
  std::int32_t type_;
  ImportLog& log_;
  LayoutImportResult& result_;
  const ImportPause& pause_;
  StructureScale scale_;  // the structure's unit to the design's
  std::int32_t sequence_ = 1;
  // The detail area's size, the default size of bands; not set (-1) until a REPORT line gives it.
  std::int32_t areaWidth_ = -1;
  std::int32_t areaHeight_ = -1;
};

}  // namespace

void WriteLayoutContent(const ParsedReportStructure& parse, const std::vector<ImportedDetailBand>& details,
                        std::int32_t designNumber, std::int32_t typeNumber, ImportLog& log,
                        LayoutImportResult& result, const ImportPause& pause) {
  LayoutContentWriter writer(parse, details, designNumber, typeNumber, log, result, pause);
  writer.WriteLayoutHeader();
  writer.WriteLayoutBands();
  writer.WriteLayoutControls();
}

}  // namespace setup
