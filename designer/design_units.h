// Conversion of a design's positions and sizes between thousandths of an inch and millimetres.
// Part of designer/ (model); plain arithmetic, no windows and no store.
#pragma once

#include <cstdint>

namespace designer {

// The value v converted to the unit given ("M" millimetres, anything else thousandths of an
// inch): v x 25.4 / 1000 or v x 1000 / 25.4, exact decimal arithmetic, rounded to a whole number
// with halves up. Zero and negative values (-1 means "not set") are returned unchanged.
std::int32_t ConvertDesignValue(std::int32_t v, char unit);

// The same for a position and size in place: each of the four that is greater than 0.
void ConvertDesignRectangle(std::int32_t& x, std::int32_t& y, std::int32_t& width, std::int32_t& height,
                            char unit);

}  // namespace designer
