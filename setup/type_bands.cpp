// A report type's detail bands read by detail number and by name. Layer: setup/; R_BonTypes through
// frame/.
#include "setup/type_bands.h"

#include <limits>

#include "frame/design_database.h"

namespace setup {

namespace {

// Whether report type typeNumber has a band named name; none, with the store's error current, when
// that cannot be read.
std::optional<bool> nameInUse(std::int32_t typeNumber, std::string_view name) {
  R_BonTypes->clear();
  R_B->TYPENUMBER = typeNumber;
  R_B->DETAILNAME = name;
  if (R_BonTypes->get(R_B_NAMEKEY)) return true;
  if (ERRORCODE() == store::RecordNotFound) return false;
  return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> HighestDetailNumber(std::int32_t typeNumber) {
  R_BonTypes->clear();
  R_B->TYPENUMBER = typeNumber;
  R_B->DETAILNUMBER = std::numeric_limits<std::uint8_t>::max();
  if (!R_BonTypes->setFromBuffer(R_B_TYPENUMBERKEY)) return std::nullopt;
  if (R_BonTypes->previous()) return R_B->TYPENUMBER == typeNumber ? std::int32_t{R_B->DETAILNUMBER} : 0;
  if (ERRORCODE() == store::RecordNotAvailable) return 0;
  return std::nullopt;
}

std::optional<std::string> UnusedBandName(std::int32_t typeNumber, std::string_view name, std::int32_t number,
                                          const std::function<bool(std::string_view)>& takenElsewhere) {
  constexpr std::size_t kNameWidth = decltype(BonTypesRecord::DETAILNAME)::size();
  std::string candidate(name.substr(0, kNameWidth));
  for (std::int32_t n = number;; ++n) {
    const std::optional<bool> used = nameInUse(typeNumber, candidate);
    if (!used) return std::nullopt;
    if (!*used && !(takenElsewhere && takenElsewhere(candidate))) return candidate;
    const std::string suffix = " (" + std::to_string(n) + ")";
    std::string base(name.substr(0, kNameWidth - suffix.size()));
    while (!base.empty() && base.back() == ' ')
      base.pop_back();
    candidate = base + suffix;
  }
}

}  // namespace setup
