// FONT:Q, the installed font face names for the controls-and-fields window, and the callback that
// fills it from the platform's font families. Layer: frame; reads Qt's font database, opens no window.
#pragma once

#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/sorted_queue.h"

// One face name: FONT:Q:FACE, a CSTRING(32) (at most 31 characters and the terminator).
struct FONT_Q_Entry {
  char FACE[32] = {};
  std::strong_ordering operator<=>(const FONT_Q_Entry& other) const {
    return std::strcmp(FACE, other.FACE) <=> 0;
  }
  bool operator==(const FONT_Q_Entry& other) const { return std::strcmp(FACE, other.FACE) == 0; }
};

// Shared by all logical threads; ascending by face name (byte order), each name once.
extern frame::SortedQueue<FONT_Q_Entry> FONT_Q;

// The procedure handed to the enumeration as its context: AddFontFace's shape.
using FontFaceProcedure = void (*)(std::int32_t length, const char* faceName);

// What the font-family enumeration hands its callback for one family: the face name,
// NUL-terminated within 32 bytes.
struct FontFamilyRecord {
  char faceName[32] = {};
};

// Copies faceName (NUL-terminated, or filling its 32-byte field; cut to 31 characters) and adds it to
// FONT:Q in key order unless that name is there already. length is not used.
void AddFontFace(std::int32_t length, const char* faceName);

// Called once per font family: hands 32 and the family's face name to context; returns 1 so that
// the enumeration goes on.
int EnumFontFaceCallback(const FontFamilyRecord& font, FontFaceProcedure context);

// The face FONT:Q lists for a font name: the name itself when FONT:Q holds it, else the installed
// family the name prints with (the window runtime's stand-ins, then the system's closest match:
// Liberation Sans for "Arial"); empty when FONT:Q holds neither. Needs a QGuiApplication.
std::string ListedFontFace(std::string_view faceName);

// Empties FONT:Q and feeds every font family of Qt's font database through EnumFontFaceCallback with
// AddFontFace as the context. Needs a QGuiApplication.
void FillFontFaceList();
