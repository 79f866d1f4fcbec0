// ImportLayout: checks the report type and the design name, adds the structure's detail bands to
// the type, records its number of details and adds the design record, then has the content written.
// Layer: setup/; tables through frame/, messages through platform/ui.
#include "setup/import_layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "designer/layout_record.h"
#include "frame/design_database.h"
#include "platform/base/latin1_case.h"
#include "platform/ui/message.h"
#include "setup/structure_units.h"
#include "setup/type_bands.h"

namespace setup {

namespace {

StoreFailure lastStoreFailure() {
  return {ERRORCODE(), ERROR()};
}

// A band line the reader placed in a detail band: a DETAIL, or a break's HEADER or FOOTER.
bool isDetailBandLine(const ReportStructureEntry& line) {
  const std::string word = store::upperLatin1(line.LOC_RQCONTROLTYPE.clipped());
  return line.LOC_RQBANDNR >= designer::kFirstDetailPosition &&
         (word == "DETAIL" || ((word == "HEADER" || word == "FOOTER") && line.LOC_RQNESTLEVEL != 2));
}

// The band line of a listed band: the detail band line that carries its USE name, else the first
// the reader placed in its band; none when no line is in it.
const ReportStructureEntry* bandLineOf(const ParsedReportStructure& parse, const DetailNumberEntry& detail,
                                       std::uint8_t position) {
  const ReportStructureEntry* first = nullptr;
  for (const ReportStructureEntry& line : parse.ReportStructureQueue) {
    if (!isDetailBandLine(line)) continue;
    if (line.LOC_RQUSEVAR == detail.LOC_DQUSEVAR) return &line;
    if (!first && line.LOC_RQBANDNR == position) first = &line;
  }
  return first;
}

// The name a band the list does not name brings along: its "?" USE without the "?", else its label;
// blank when it has neither.
std::string ownNameOfUnlistedBand(const ReportStructureEntry& line) {
  const std::string_view use = line.LOC_RQUSEVAR.clipped();
  if (!use.empty() && use.front() == '?') return std::string(use.substr(1));
  return line.LOC_RQLABEL.str();
}

std::string defaultBandName(std::int32_t number) {
  return "Detail " + std::to_string(number);
}

// The lowest detail number that taken does not hold and report type typeNumber has no band of; 0
// when no band position is left.
std::int32_t lowestFreeDetailNumber(std::int32_t typeNumber, const std::set<std::int32_t>& taken) {
  for (std::int32_t number = 1; designer::detailBandPosition(number) != 0; ++number) {
    if (taken.count(number)) continue;
    R_BonTypes->clear();
    R_B->TYPENUMBER = typeNumber;
    R_B->DETAILNUMBER = static_cast<std::uint8_t>(number);
    if (!R_BonTypes->get(R_B_TYPENUMBERKEY)) return number;
  }
  return 0;
}

// The detail bands of parse in detail-number order, each number once, under the numbers the reader
// gave them.
std::vector<ImportedDetailBand> detailBandsAsRead(const ParsedReportStructure& parse) {
  std::map<std::int32_t, ImportedDetailBand> bands;
  for (const DetailNumberEntry& detail : parse.DetailNumberQueue) {
    const std::uint8_t position = designer::detailBandPosition(detail.LOC_DQDETAILNR);
    if (position == 0 || bands.count(detail.LOC_DQDETAILNR)) continue;
    const std::string_view use = detail.LOC_DQUSEVAR.clipped();
    bands[detail.LOC_DQDETAILNR] = {detail.LOC_DQDETAILNR, position, true,
                                    std::string(use.empty() ? use : use.substr(1)),
                                    bandLineOf(parse, detail, position)};
  }
  for (const ReportStructureEntry& line : parse.ReportStructureQueue) {
    if (!isDetailBandLine(line)) continue;
    const std::int32_t number = line.LOC_RQBANDNR - 3;
    if (bands.count(number)) continue;
    const std::string own = ownNameOfUnlistedBand(line);
    bands[number] = {number, line.LOC_RQBANDNR, false, own.empty() ? defaultBandName(number) : own, &line};
  }
  std::vector<ImportedDetailBand> ordered;
  for (auto& [number, band] : bands)
    ordered.push_back(std::move(band));
  return ordered;
}

std::uint8_t byteCount(std::int32_t value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Adds each detail band of the design that the report type does not have yet, under its detail
// number, with the attributes of its band line (cleared ones when no line is in it).
void addDetailBands(const ParsedReportStructure& parse, const std::vector<ImportedDetailBand>& details,
                    std::int32_t typeNumber, ImportLog& log, LayoutImportResult& result) {
  const StructureScale scale = ScaleOfStructure(parse);
  for (const DetailNumberEntry& detail : parse.DetailNumberQueue) {
    if (designer::detailBandPosition(detail.LOC_DQDETAILNR) != 0) continue;
    // No band position can name it, so the design could not hold it either.
    result.failures.push_back(
        {"band " + detail.LOC_DQUSEVAR.str(),
         {0, "detail number " + std::to_string(detail.LOC_DQDETAILNR) + " is not between 1 and 252"}});
  }
  for (const ImportedDetailBand& detail : details) {
    if (detail.number == 0) continue;  // no band position was left for it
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

std::vector<ImportedDetailBand> DetailBandsForType(const ParsedReportStructure& parse,
                                                   std::int32_t typeNumber) {
  std::vector<ImportedDetailBand> bands = detailBandsAsRead(parse);
  std::set<std::int32_t> taken;
  std::set<std::string> namesTaken;  // in capitals, as the band-name key compares
  for (const ImportedDetailBand& band : bands) {
    if (!band.listed) continue;
    taken.insert(band.number);
    namesTaken.insert(store::upperLatin1(band.name));
  }
  // The reader numbered the unlisted bands in file order, so they come here in that order.
  for (ImportedDetailBand& band : bands) {
    if (band.listed) continue;
    const std::string own = ownNameOfUnlistedBand(*band.line);
    std::int32_t number = 0;
    if (!own.empty()) {
      // The type's band of that name is this band, imported with an earlier design of the type.
      R_BonTypes->clear();
      R_B->TYPENUMBER = typeNumber;
      R_B->DETAILNAME = own;
      if (R_BonTypes->get(R_B_NAMEKEY) && !taken.count(R_B->DETAILNUMBER)) {
        number = R_B->DETAILNUMBER;
        band.name = R_B->DETAILNAME.str();
      }
    }
    if (number == 0) {
      number = lowestFreeDetailNumber(typeNumber, taken);
      const std::string name = own.empty() ? defaultBandName(number) : own;
      const auto takenHere = [&namesTaken](std::string_view candidate) {
        return namesTaken.count(store::upperLatin1(candidate)) != 0;
      };
      band.name = UnusedBandName(typeNumber, name, number, takenHere).value_or(name);
    }
    band.number = number;
    taken.insert(number);
    namesTaken.insert(store::upperLatin1(band.name));
  }
  std::stable_sort(bands.begin(), bands.end(), [](const ImportedDetailBand& a, const ImportedDetailBand& b) {
    return a.number < b.number;
  });
  return bands;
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

  const std::vector<ImportedDetailBand> details = DetailBandsForType(parse, typeNumber);
  addDetailBands(parse, details, typeNumber, log, result);

  // At least the highest detail number the type now has, so that each of its bands stays within
  // the count its band form allows.
  const std::optional<std::int32_t> highest = HighestDetailNumber(typeNumber);
  R_Types->clear();
  R_T->TYPENUMBER = typeNumber;
  if (highest && R_Types->get(R_T_TYPENUMBERKEY)) {
    R_T->NUMBEROFDETAILS =
        byteCount(std::max(static_cast<std::int32_t>(parse.DetailNumberQueue.size()), *highest));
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
    WriteLayoutContent(parse, details, result.designNumber, typeNumber, log, result, pause);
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
