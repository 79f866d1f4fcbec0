// The user-interface text table DesignerTexts: the captions, prompts, tips, help keys and messages of
// the designer's, paper-format and exchange windows, each taken from the translation file by section
// and key or else its English default, loaded once per run. Layer: frame; reads the translation file,
// shows nothing but the wait cursor it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/base/fixed_string.h"

namespace frame {

// One text of the table, as a translator or the translation editor sees it.
struct DesignerTextEntry {
  std::string_view variable;     // the member of DesignerTextTable that holds the text
  std::size_t width;             // characters; a longer text is cut
  std::string_view section;      // the translation file's section
  std::string_view key;          // the key under that section (may hold blanks, '/', ',' and ':')
  std::string_view defaultText;  // the English text used when the file has no entry
};

// Every text of the table in a fixed order (by section, then by the windows that read them).
inline constexpr DesignerTextEntry kDesignerTextEntries[] = {
#define DESIGNER_TEXT(variable, width, section, key, defaultText) \
  {#variable, width, section, key, defaultText},
#include "frame/designer_text_entries.inc"
#undef DESIGNER_TEXT
};
inline constexpr std::size_t kDesignerTextCount = std::size(kDesignerTextEntries);

// Called with true before the translation file is read and with false afterwards: the place for the
// wait cursor.
using WaitCursorHook = std::function<void(bool waiting)>;

// The texts, each a blank-padded variable of its entry's width; all blank until loaded. Readers use
// the members directly (DesignerTexts.TextButtonOk.clipped()) and never write them.
struct DesignerTextTable {
#define DESIGNER_TEXT(variable, width, section, key, defaultText) store::FixedString<width> variable;
#include "frame/designer_text_entries.inc"
#undef DESIGNER_TEXT

  std::uint8_t loaded = 0;  // 1 once load() has run; back to 0 only by InitGlobalData

  // Fills every text from the translation file fileName (its default where the file has no entry
  // under the text's section and key, or cannot be read) and marks the table loaded. Does nothing
  // when the table is already loaded: the file is read once.
  void load(std::string_view fileName, const WaitCursorHook& waitCursor = {});

  // The current texts, all blank-padded, in the order of kDesignerTextEntries.
  std::vector<std::string_view> texts() const;
};

// The one table of the process, shared by every logical thread.
extern DesignerTextTable DesignerTexts;

// The runtime's wait cursor while waiting, then the normal cursor. Without a QApplication the
// runtime only notes the cursor, so this is safe anywhere.
void RuntimeWaitCursor(bool waiting);

// Loads DesignerTexts from the translation file in the current directory on the first call of the
// run, on whichever logical thread makes it, under the runtime's wait cursor unless told otherwise;
// later calls return at once.
void LoadDesignerTexts(const WaitCursorHook& waitCursor = RuntimeWaitCursor);

}  // namespace frame
