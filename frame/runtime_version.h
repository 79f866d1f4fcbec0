// The start-up's version check: is the window runtime's toolkit that is running the one this program
// was built for? Layer: frame; reads version strings only, opens nothing.
#pragma once

#include <string_view>

namespace frame {

// True when running (a "major.minor.patch" text) has the same major version as the build and at
// least its minor version: older or other-major libraries lack what the build relies on.
bool IsRuntimeVersionCompatible(std::string_view running, int builtMajor, int builtMinor);

// The check against the toolkit loaded now and the one this program was compiled with.
bool CheckRuntimeVersion();

}  // namespace frame
