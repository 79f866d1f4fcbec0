// One exchange design copied into the layout database in one transaction, with the detail bands it
// holds that its report type lacks. Layer: setup/; tables through platform/store, the walk over a
// design's records through designer/.
#include "setup/design_import.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "designer/layout_record_walker.h"
#include "frame/design_database.h"
#include "setup/type_bands.h"

namespace setup {

namespace {

constexpr double kLockWaitSeconds = 2;

DesignImport failed() {
  DesignImport result;
  result.errorCode = ERRORCODE();
  result.errorText = ERROR();
  return result;
}

// The number after the highest design number in use; 0, with the store's error current, when the
// highest cannot be read (or no number is left).
std::int32_t nextDesignNumber() {
  R_Design->clear(1);
  if (!R_Design->setFromBuffer(R_D_DESIGNNUMBERKEY)) return 0;
  if (!R_Design->previous()) return ERRORCODE() == store::RecordNotAvailable ? 1 : 0;
  if (R_D->DESIGNNUMBER == std::numeric_limits<std::int32_t>::max()) {
    DesignSession().setError(store::DuplicateKey);
    return 0;
  }
  return R_D->DESIGNNUMBER + 1;
}

// What the exchange design in E_Design's buffer asks of its report type: the detail bands it
// holds that the type lacks, by detail number with the band record that describes each.
struct BandsOfTheType {
  bool holdsDetailBands = false;  // by detail number: the type's bands and count are checked
  std::map<std::int32_t, designer::LayoutBand> missing;
};

// The bands the design asks for; none for a design whose band positions count places (the bands
// they mean depend on the type it was stored for). False, with the store's error current, when the
// design's records or the type's bands cannot be read.
bool bandsTheDesignAsksFor(BandsOfTheType& asked) {
  std::map<std::int32_t, designer::LayoutBand> bands;
  bool byDetailNumber = false;
  designer::LayoutRecordWalker walk(*E_Content, E_C_DESIGNNUMBERKEY, E_D->DESIGNNUMBER);
  while (walk.next()) {
    if (const auto* header = std::get_if<designer::LayoutHeader>(&walk.record()))
      byDetailNumber = header->BCTYPE != designer::kPlaceNumberedHeader;
    const auto* band = std::get_if<designer::LayoutBand>(&walk.record());
    if (band && band->BANDTYPE == designer::DetailBand &&
        band->bandPosition >= designer::kFirstDetailPosition)
      bands.emplace(band->bandPosition - 3, *band);
  }
  if (walk.errorCode() != 0 && walk.errorCode() != store::RecordNotAvailable) {
    DesignSession().setError(walk.errorCode());
    return false;
  }
  if (!byDetailNumber || bands.empty()) return true;
  asked.holdsDetailBands = true;
  for (const auto& [number, band] : bands) {
    R_BonTypes->clear();
    R_B->TYPENUMBER = E_D->TYPENUMBER;
    R_B->DETAILNUMBER = static_cast<std::uint8_t>(number);
    if (R_BonTypes->get(R_B_TYPENUMBERKEY)) continue;
    if (ERRORCODE() != store::RecordNotFound) return false;
    asked.missing.emplace(number, band);
  }
  return true;
}

// Adds the missing detail bands to the design's report type, each under a name none of the type's
// bands has yet (its own, "Detail n" for a blank one, else with its number added), and raises the
// type's number of details to its highest band; false, with the store's error current, on any
// failure.
bool giveTheTypeItsBands(const std::map<std::int32_t, designer::LayoutBand>& missing) {
  const std::int32_t type = E_D->TYPENUMBER;
  for (const auto& [number, band] : missing) {
    const std::string own(band.BANDNAME.clipped());
    const std::optional<std::string> name =
        UnusedBandName(type, own.empty() ? "Detail " + std::to_string(number) : own, number);
    if (!name) return false;
    R_BonTypes->clear();
    R_B->TYPENUMBER = type;
    R_B->DETAILNUMBER = static_cast<std::uint8_t>(number);
    R_B->DETAILNAME = *name;
    R_B->ABSOLUTE = band.ABSOLUTE;
    R_B->PAGEBEFORE = band.PAGEBEFORE;
    R_B->PAGEAFTER = band.PAGEAFTER;
    R_B->WITHPRIOR = band.WITHPRIOR;
    R_B->WITHNEXT = band.WITHNEXT;
    // A band record's -1 (not set) is the type's 0.
    R_B->XPOS = std::max(band.XPOS, 0);
    R_B->YPOS = std::max(band.YPOS, 0);
    R_B->WIDTH = std::max(band.WIDTH, 0);
    R_B->HEIGHT = std::max(band.HEIGHT, 0);
    if (!R_BonTypes->add()) return false;
  }
  const std::optional<std::int32_t> highest = HighestDetailNumber(type);
  if (!highest) return false;
  R_Types->clear();
  R_T->TYPENUMBER = type;
  if (!R_Types->get(R_T_TYPENUMBERKEY)) return ERRORCODE() == store::RecordNotFound;
  if (R_T->NUMBEROFDETAILS >= *highest) return true;
  R_T->NUMBEROFDETAILS = static_cast<std::uint8_t>(*highest);
  return R_Types->put();
}

// Adds the design record and its content; false, with the store's error current, on any failure.
bool copyDesign(const std::string& name, DesignImport& result, ExchangeProgress& progress) {
  const std::int32_t source = E_D->DESIGNNUMBER;
  const std::int32_t number = nextDesignNumber();
  if (number == 0) return false;
  R_Design->clear();
  R_D->DESIGNNUMBER = number;
  R_D->TYPENUMBER = E_D->TYPENUMBER;
  R_D->DESIGNNAME = name;
  if (!R_Design->add()) return false;
  designer::LayoutRecordWalker walk(*E_Content, E_C_DESIGNNUMBERSEQ, source);
  std::int32_t counter = 0;
  while (walk.next()) {
    progress.recordCopied(++counter);
    *R_C = *E_C;  // sequence number, record type, band or control type and data as exported
    R_C->DESIGNNUMBER = number;
    if (!R_Content->add()) return false;
  }
  if (walk.errorCode() != 0 && walk.errorCode() != store::RecordNotAvailable) {
    DesignSession().setError(walk.errorCode());
    return false;
  }
  result.designNumber = number;
  result.records = counter;
  return true;
}

}  // namespace

DesignImport CopyExchangeDesign(std::string_view newName, ExchangeProgress& progress) {
  while (!newName.empty() && newName.back() == ' ')
    newName.remove_suffix(1);
  const std::string name = newName.empty() ? E_D->DESIGNNAME.str() : std::string(newName);
  R_Design->clear();
  R_D->TYPENUMBER = E_D->TYPENUMBER;
  R_D->DESIGNNAME = name;
  if (R_Design->get(R_D_TYPEKEY)) {
    DesignImport taken;
    taken.outcome = DesignImport::Outcome::NameTaken;
    return taken;
  }
  if (ERRORCODE() != store::RecordNotFound) return failed();

  BandsOfTheType asked;
  if (!bandsTheDesignAsksFor(asked)) return failed();
  const bool transacted =
      asked.holdsDetailBands
          ? LOGOUT(kLockWaitSeconds, {&R_Design.get(), &R_Content.get(), &R_BonTypes.get(), &R_Types.get()})
          : LOGOUT(kLockWaitSeconds, {&R_Design.get(), &R_Content.get()});
  if (!transacted) return failed();
  DesignImport result;
  if (!copyDesign(name, result, progress) ||
      (asked.holdsDetailBands && !giveTheTypeItsBands(asked.missing))) {
    result = failed();
    ROLLBACK();
    return result;
  }
  if (!COMMIT()) return failed();
  result.outcome = DesignImport::Outcome::Imported;
  result.bandsAdded = static_cast<int>(asked.missing.size());
  return result;
}

}  // namespace setup
