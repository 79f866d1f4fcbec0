// Whole-number arithmetic on design positions and sizes that cannot overflow: a stored design may
// hold any LONG, so sums and differences are taken in 64 bits and held to the LONG range.
// Layer: designer/ (model helpers); plain numbers, no windows, no store.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace designer {

// v held to the LONG range.
constexpr std::int32_t clampToLong(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// a + b, held to the LONG range.
constexpr std::int32_t addLong(std::int64_t a, std::int64_t b) {
  return clampToLong(a + b);
}

// Whether a paper of that width and height lies the other way from the page as it prints (long
// side across in landscape, down in portrait), so that the page's width and height are the
// paper's height and width. A square paper never lies turned.
constexpr bool paperLiesTurned(std::int64_t width, std::int64_t height, bool landscape) {
  return width != height && (width > height) != landscape;
}

}  // namespace designer
