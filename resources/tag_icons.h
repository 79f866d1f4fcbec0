// The icons of a tagged and an untagged row, shared by the lists whose rows the user tags (designs
// to export, fields to place on a report type). Layer: resources; data only.
#pragma once

namespace resources {

// A list's icon numbers: 1 untagged, 2 tagged.
inline constexpr const char* kUntaggedIcon = ":/tolmerin/checkoff.xpm";
inline constexpr const char* kTaggedIcon = ":/tolmerin/checkon.xpm";

}  // namespace resources
