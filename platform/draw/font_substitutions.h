// The installed faces that stand in for the fonts designs and windows name ("Arial", "MS Sans
// Serif", "Courier New", "Times New Roman" ...), the same for the canvas and the printed page, so
// that texts measure the same on every machine. Layer: platform/draw; needs a QGuiApplication.
#pragma once

namespace draw {

// Installs the substitutions once per process; later calls do nothing.
void installFontSubstitutions();

}  // namespace draw
