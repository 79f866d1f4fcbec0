// Today's date and the time of day as the date and time pictures read them. Layer:
// platform/picture; reads the system clock, nothing else.
#pragma once

#include <cstdint>

namespace picture {

// Days since 28 December 1800 (the "@D" pictures' dates).
std::int32_t todayDate();
// Hundredths of a second since midnight, plus 1 (the "@T" pictures' times; 0 means no time).
std::int32_t clockTime();

}  // namespace picture
