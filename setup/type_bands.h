// The detail bands a report type already has, as the imports that add bands to it read them: its
// highest detail number, and a name for a new band that none of its bands uses yet.
// Layer: setup/; reads R_BonTypes (open on the calling thread) through frame/; leaves its buffer
// on whatever was read last.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace setup {

// The highest detail number among the bands of report type typeNumber; 0 when it has none. None,
// with the store's error current, when the bands cannot be read.
std::optional<std::int32_t> HighestDetailNumber(std::int32_t typeNumber);

// name when no band of report type typeNumber has it (letter case and trailing blanks aside, as
// the band-name key compares) and takenElsewhere, when given, does not hold it either (names of
// bands about to be added); else name followed by " (n)" for the first n from number up that gives
// a name free in both, name cut so that the whole fits a band name. None, with the store's error
// current, when the bands cannot be read.
std::optional<std::string> UnusedBandName(std::int32_t typeNumber, std::string_view name, std::int32_t number,
                                          const std::function<bool(std::string_view)>& takenElsewhere = {});

}  // namespace setup
