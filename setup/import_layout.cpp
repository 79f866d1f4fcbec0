// ImportLayout: checks the report type and the design name, adds the structure's detail bands to
// the type, records its number of details and adds the design record, then has the content written.
// Layer: setup/; tables through frame/, messages through platform/ui.
#include "setup/import_layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "designer/layout_record.h"
#include "frame/design_database.h"
#include "platform/base/latin1_case.h"
#include "platform/ui/message.h"
#include "setup/structure_units.h"

namespace setup {

namespace {

StoreFailure lastStoreFailure() {
  return {ERRORCODE(), ERROR()};
}

// The band line that carries a listed band's USE name; none when no band line does.
const ReportStructureEntry* bandLineNamed(const ParsedReportStructure& parse,
                                          const DetailNumberEntry& detail) {
  for (const ReportStructureEntry& line : parse.ReportStructureQueue) {
    if (line.LOC_RQSTRUCTURE == 1 && line.LOC_RQUSEVAR == detail.LOC_DQUSEVAR) return &line;
  }
  return nullptr;
}

// A band line the reader placed in a detail band: a DETAIL, or a break's HEADER or FOOTER.
bool isDetailBandLine(const ReportStructureEntry& line) {
  const std::string word = store::upperLatin1(line.LOC_RQCONTROLTYPE.clipped());
  return line.LOC_RQBANDNR >= designer::kFirstDetailPosition &&
         (word == "DETAIL" || ((word == "HEADER" || word == "FOOTER") && line.LOC_RQNESTLEVEL != 2));
}

std::string nameOfUnlistedBand(const ReportStructureEntry& line, std::int32_t number) {
  const std::string_view use = line.LOC_RQUSEVAR.clipped();
  if (!use.empty() && use.front() == '?') return std::string(use.substr(1));
  if (!line.LOC_RQLABEL.isBlank()) return line.LOC_RQLABEL.str();
  return "Detail " + std::to_string(number);
}

std::uint8_t byteCount(std::int32_t value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Adds each detail band of the design that the report type does not have yet, under its detail
// number, with the attributes of its band line (cleared ones when no line is in it).
void addDetailBands(const ParsedReportStructure& parse, std::int32_t typeNumber, ImportLog& log,
                    LayoutImportResult& result) {
  const StructureScale scale = ScaleOfStructure(parse);
  for (const DetailNumberEntry& detail : parse.DetailNumberQueue) {
    if (designer::detailBandPosition(detail.LOC_DQDETAILNR) != 0) continue;
    // No band position can name it, so the design could not hold it either.
    result.failures.push_back(
        {"band " + detail.LOC_DQUSEVAR.str(),
         {0, "detail number " + std::to_string(detail.LOC_DQDETAILNR) + " is not between 1 and 252"}});
  }
  for (const ImportedDetailBand& detail : ImportedDetailBands(parse)) {
    R_BonTypes->clear();
    R_B->TYPENUMBER = typeNumber;
    R_B->DETAILNUMBER = static_cast<std::uint8_t>(detail.number);
    if (R_BonTypes->get(R_B_TYPENUMBERKEY)) continue;

    R_BonTypes->clear();
    R_B->TYPENUMBER = typeNumber;
    R_B->DETAILNUMBER = static_cast<std::uint8_t>(detail.number);
    R_B->DETAILNAME = detail.name;
    if (const ReportStructureEntry* band = detail.line) {
      R_B->ABSOLUTE = band->LOC_RQABSOLUTE;
      R_B->PAGEBEFORE = band->LOC_RQPAGEBEFORE;
      R_B->PAGEAFTER = band->LOC_RQPAGEAFTER;
      R_B->WITHPRIOR = byteCount(band->LOC_RQWITHPRIOR);
      R_B->WITHNEXT = byteCount(band->LOC_RQWITHNEXT);
      R_B->XPOS = scale.x(band->LOC_RQXPOS);
      R_B->YPOS = scale.y(band->LOC_RQYPOS);
      R_B->WIDTH = scale.x(band->LOC_RQWIDTH);
      R_B->HEIGHT = scale.y(band->LOC_RQHEIGHT);
    }
    if (R_BonTypes->add()) {
      ++result.bandsAdded;
    } else {
      const StoreFailure failure = lastStoreFailure();
      const std::string name =
          detail.line && !detail.line->LOC_RQUSEVAR.isBlank() ? detail.line->LOC_RQUSEVAR.str() : detail.name;
      result.failures.push_back({"detail band " + name, failure});
      log.LogLayoutError("Error adding the detail band " + name + " to the report type: ", failure);
    }
  }
}

// The four tables the import writes, in stream mode while it runs.
std::array<store::Table*, 4> writtenTables() {
  return {&R_Types.get(), &R_BonTypes.get(), &R_Design.get(), &R_Content.get()};
}

// The highest design number in use + 1, or 1 for an empty table.
std::int32_t nextDesignNumber() {
  if (R_Design->set(R_D_DESIGNNUMBERKEY) && R_Design->previous()) return R_D->DESIGNNUMBER + 1;
  return 1;
}

}  // namespace

std::vector<ImportedDetailBand> ImportedDetailBands(const ParsedReportStructure& parse) {
  std::map<std::int32_t, ImportedDetailBand> bands;
  for (const DetailNumberEntry& detail : parse.DetailNumberQueue) {
    if (designer::detailBandPosition(detail.LOC_DQDETAILNR) == 0 || bands.count(detail.LOC_DQDETAILNR))
      continue;
    const std::string_view use = detail.LOC_DQUSEVAR.clipped();
    bands[detail.LOC_DQDETAILNR] = {detail.LOC_DQDETAILNR, std::string(use.empty() ? use : use.substr(1)),
                                    bandLineNamed(parse, detail)};
  }
  for (const ReportStructureEntry& line : parse.ReportStructureQueue) {
    if (!isDetailBandLine(line)) continue;
    const std::int32_t number = line.LOC_RQBANDNR - 3;
    if (!bands.count(number)) bands[number] = {number, nameOfUnlistedBand(line, number), &line};
  }
  std::vector<ImportedDetailBand> ordered;
  for (auto& [number, band] : bands)
    ordered.push_back(std::move(band));
  return ordered;
}

LayoutImportResult ImportLayout(const ParsedReportStructure& parse, ImportLog& log,
                                const ImportPause& pause) {
  LayoutImportResult result;
  const std::string typeName(parse.LOC_REPORTTYPE.clipped());
  const std::string layoutName(parse.LOC_REPORTNAME.clipped());

  R_Types->clear();
  R_T->TYPENAME = typeName;
  if (!R_Types->get(R_T_TYPENAMEKEY)) {
    ui::message("The " + typeName + " report type does not exist.  " +
                    "It must exist before you can import report structures for it.",
                "Report type does not exist", ui::Icon::Stop, ui::Button::Ok);
    R_Types->clear();
    result.outcome = LayoutImportResult::Outcome::TypeMissing;
    return result;
  }
  const std::int32_t typeNumber = R_T->TYPENUMBER;

  R_Design->clear();
  R_D->TYPENUMBER = typeNumber;
  R_D->DESIGNNAME = layoutName;
  if (R_Design->get(R_D_TYPEKEY)) {
    ui::message("The " + layoutName + " layout already exists for the " + typeName + " report type.  " +
                    "It can not be overwritten.",
                "Layout already exists", ui::Icon::Stop, ui::Button::Ok);
    result.outcome = LayoutImportResult::Outcome::LayoutExists;
    return result;
  }

  for (store::Table* table : writtenTables())
    table->stream();

  addDetailBands(parse, typeNumber, log, result);

  R_Types->clear();
  R_T->TYPENUMBER = typeNumber;
  if (R_Types->get(R_T_TYPENUMBERKEY)) {
    // At least the highest detail number the type now has, so that each of its bands stays
    // within the count its band form allows.
    std::int32_t details = static_cast<std::int32_t>(parse.DetailNumberQueue.size());
    for (const ImportedDetailBand& detail : ImportedDetailBands(parse))
      details = std::max(details, detail.number);
    R_T->NUMBEROFDETAILS = byteCount(details);
    if (!R_Types->put()) result.failures.push_back({"report type " + typeName, lastStoreFailure()});
  } else {
    result.failures.push_back({"report type " + typeName, lastStoreFailure()});
  }

  R_Design->clear();
  R_D->DESIGNNUMBER = nextDesignNumber();
  R_D->TYPENUMBER = typeNumber;
  R_D->DESIGNNAME = layoutName;
  if (R_Design->add()) {
    result.outcome = LayoutImportResult::Outcome::Imported;
    result.designNumber = R_D->DESIGNNUMBER;
    WriteLayoutContent(parse, result.designNumber, typeNumber, log, result, pause);
  } else {
    const StoreFailure failure = lastStoreFailure();
    result.outcome = LayoutImportResult::Outcome::DesignNotAdded;
    result.failures.push_back({"design " + layoutName, failure});
    log.writeLine(ImportLog::kEndPage);
    log.LogLayoutError("Error adding the design " + layoutName + ": ", failure);
  }

  for (store::Table* table : writtenTables())
    table->flush();
  return result;
}

}  // namespace setup
