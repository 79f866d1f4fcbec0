// The report start, the read steps (page set-up and bands) and the report end of a host's report.
// Layer: library/; reads R_Types, R_Design and R_Content through frame, decodes content records
// through the stored-design format, and writes only the host's report.
#include "library/report_building.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "designer/layout_record_walker.h"
#include "frame/design_database.h"
#include "frame/tables_in_use.h"
#include "internal/detail_positions.h"
#include "internal/report_controls.h"
#include "library/host_string.h"
#include "library/paper_size_queue.h"
#include "platform/base/fixed_string.h"
#include "platform/base/thread_context.h"
#include "platform/report/report.h"

namespace library {
namespace {

using report::Property;

// The three tables of a report run, in the order they are opened and released.
std::array<store::Table*, 3> reportTables() {
  return {&*R_Types, &*R_Design, &*R_Content};
}

// The design of the report being built on this thread, read whole at the report start in one
// committed state of the layout database, so that every band of one report comes from one version
// of the design even while another station saves it; and where the band being built has read to.
struct ReportDesign {
  std::vector<designer::LayoutRecord> records;  // in R_C:DESIGNNUMBERKEY order
  std::size_t next = 0;                         // index of the record the next read gives
};
ui::PerThread<ReportDesign> CurrentDesign;

// Reads the design found by RDREPORTSTART (none when R_D:DESIGNNUMBER names no stored design), its
// detail bands at 3 + their detail number also where an earlier designer stored them by place.
void ReadDesign() {
  std::vector<designer::LayoutRecord> records =
      designer::ReadWholeDesign(*R_Content, R_C_DESIGNNUMBERKEY, R_D->DESIGNNUMBER).records;
  ReadPositionsByDetailNumber(records, R_D->TYPENUMBER);
  *CurrentDesign = {std::move(records), 0};
}

// The read starts again at the design's first record.
void StartOfDesign() {
  CurrentDesign->next = 0;
}

// The design's next record in key order; nothing once the design has ended (a design that could
// not be read has no records).
std::optional<designer::LayoutRecord> NextDesignRecord() {
  ReportDesign& design = *CurrentDesign;
  if (design.next >= design.records.size()) return std::nullopt;
  return design.records[design.next++];
}

void ApplyHeader(report::Report& report, const designer::LayoutHeader& header) {
  if (header.PAPERSCALE == 'M')
    report.setProperty(0, Property::MM, 1);
  else
    report.setProperty(0, Property::Thous, 1);
  if (header.ORIENTATION == 'L') report.setProperty(0, Property::Landscape, 1);

  if (header.paper.WIDTH > 0 || header.paper.HEIGHT > 0) {
    PaperSizeQueue papers;
    FillPrinterPaperSizes(papers);
    if (const auto paper = MatchPaper(papers, header.paper.WIDTH, header.paper.HEIGHT))
      report.setProperty(0, Property::Paper, *paper);
  }

  report.setProperty(0, Property::Xpos, header.detailArea.XPOS);
  report.setProperty(0, Property::Ypos, header.detailArea.YPOS);
  report.setProperty(0, Property::Width, header.detailArea.WIDTH);
  report.setProperty(0, Property::Height, header.detailArea.HEIGHT);

  const std::string_view fontName = header.FONTNAME.clipped();
  report.setProperty(0, Property::FontName, fontName.empty() ? QStringLiteral("Arial") : textOf(fontName));
  report.setProperty(0, Property::FontStyle, header.FONTSTYLE != 0 ? header.FONTSTYLE : 700);
  report.setProperty(0, Property::FontSize, header.FONTSIZE != 0 ? header.FONTSIZE : 10);
  report.setProperty(0, Property::FontColor, header.FONTCOLOR);
}

std::int16_t PageSetUp(report::Report& report, std::int32_t& counter, std::span<char> fieldName) {
  counter = 100;
  StartOfDesign();
  while (const auto record = NextDesignRecord()) {
    if (const auto* header = std::get_if<designer::LayoutHeader>(&*record)) {
      ApplyHeader(report, *header);
      break;
    }
  }
  store::assignPadded(fieldName, {});
  return 0;
}

void ApplyBand(report::Report& report, std::int32_t band, const designer::LayoutBand& stored) {
  // Only a band of the host's report: number 0 is the report itself and others may be controls,
  // whose page set-up or place a band record must not change.
  if (!report.band(band)) return;
  if (stored.BANDTYPE == designer::DetailBand) {
    if (stored.ABSOLUTE != 0) report.setProperty(band, Property::Absolute, 1);
    if (stored.PAGEBEFORE != 0) report.setProperty(band, Property::PageBefore, 1);
    if (stored.PAGEAFTER != 0) report.setProperty(band, Property::PageAfter, 1);
    if (stored.WITHPRIOR != 0) report.setProperty(band, Property::WithPrior, stored.WITHPRIOR);
    if (stored.WITHNEXT != 0) report.setProperty(band, Property::WithNext, stored.WITHNEXT);
  }
  report.setProperty(band, Property::Xpos, stored.XPOS);
  report.setProperty(band, Property::Ypos, stored.YPOS);
  report.setProperty(band, Property::Width,
                     stored.WIDTH < 0 ? report.property(0, Property::Width).value_or(-1) : stored.WIDTH);
  report.setProperty(band, Property::Height, stored.HEIGHT);
}

// One band's call: applies its band records and creates its controls, returning 1 at each control
// the host supplies (the read position stays there for the next call), 0 once the design has ended.
std::int16_t ReadBandToReport(report::Report& report, std::int16_t action, std::uint8_t bandPosition,
                              std::int32_t band, std::int32_t& counter, std::span<char> fieldName) {
  if (isBlankHostString(fieldName)) StartOfDesign();
  while (const auto record = NextDesignRecord()) {
    if (const auto* stored = std::get_if<designer::LayoutBand>(&*record)) {
      if (stored->BANDTYPE == action && (action != DetailAction || stored->bandPosition == bandPosition))
        ApplyBand(report, band, *stored);
    } else if (const auto* control = std::get_if<designer::LayoutControl>(&*record)) {
      if (control->bandPosition != bandPosition) continue;
      CreateReportControl(report, band, counter, fieldName, *control);
      if (!isBlankHostString(fieldName)) return 1;
    }
  }
  store::assignPadded(fieldName, {});
  return 0;
}

}  // namespace

void RDREPORTSTART(std::string_view typeName, std::string_view designName) {
  SETRPTDESFILENAMES();
  // The report only reads, so its tables open for reading: a design database that this process
  // cannot write (a read-only share, a packaged sample) still prints.
  for (store::Table* table : reportTables())
    frame::HoldTable(*table, frame::CreateMissing::Always, store::ReadOnlyDenyNone);

  R_T->TYPENAME = typeName;
  if (!R_Types->get(R_T_TYPENAMEKEY)) R_Types->clear();
  R_D->TYPENUMBER = R_T->TYPENUMBER;
  R_D->DESIGNNAME = designName;
  if (!R_Design->get(R_D_TYPEKEY)) R_Design->clear();
  ReadDesign();
}

std::int16_t RDREADTOREPORT(report::Report& report, std::int16_t action, std::int16_t detailNumber,
                            std::int32_t band, std::int32_t& counter, std::span<char> fieldName) {
  if (action == 0 && detailNumber == 0 && band == 0 && counter == 0) return 0;
  switch (action) {
    case PageSetUpAction:
      return PageSetUp(report, counter, fieldName);
    case PageFormAction:
      return ReadBandToReport(report, action, designer::kPageFormPosition, band, counter, fieldName);
    case PageHeaderAction:
      return ReadBandToReport(report, action, designer::kPageHeaderPosition, band, counter, fieldName);
    case PageFooterAction:
      return ReadBandToReport(report, action, designer::kPageFooterPosition, band, counter, fieldName);
    case DetailAction: {
      // Position 0 (no band): a detail number below 1, or one too high for a band position byte.
      // Such a band is complete at once, and a complete band hands back a blank name.
      const std::uint8_t position = designer::detailBandPosition(detailNumber);
      if (position == 0) {
        store::assignPadded(fieldName, {});
        return 0;
      }
      return ReadBandToReport(report, action, position, band, counter, fieldName);
    }
    default:
      return 0;
  }
}

void RDREPORTEND() {
  for (store::Table* table : reportTables())
    frame::ReleaseTable(*table);
  *CurrentDesign = {};
}

}  // namespace library
