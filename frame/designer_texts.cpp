// Loading the user-interface text table from the translation file, once per run.
// Layer: frame; the table is shared by all logical threads, which run one at a time, so no lock.
#include "frame/designer_texts.h"

#include "frame/translation_file.h"
#include "platform/ui/message.h"

namespace frame {

DesignerTextTable DesignerTexts;

void DesignerTextTable::load(std::string_view fileName, const WaitCursorHook& waitCursor) {
  if (loaded) return;
  if (waitCursor) waitCursor(true);
  IniQueue list;
  LoadTranslationFile(fileName, list);  // a missing or unreadable file leaves the list empty
  // Each assignment cuts the text to its variable's width.
#define DESIGNER_TEXT(variable, width, section, key, defaultText) \
  variable.assign(TranslateText(list, defaultText, key, section));
#include "frame/designer_text_entries.inc"
#undef DESIGNER_TEXT
  loaded = 1;
  if (waitCursor) waitCursor(false);
}

std::vector<std::string_view> DesignerTextTable::texts() const {
  return {
#define DESIGNER_TEXT(variable, width, section, key, defaultText) variable.view(),
#include "frame/designer_text_entries.inc"
#undef DESIGNER_TEXT
  };
}

void RuntimeWaitCursor(bool waiting) {
  ui::setCursor(waiting ? ui::Cursor::Wait : ui::Cursor::Normal);
}

void LoadDesignerTexts(const WaitCursorHook& waitCursor) {
  DesignerTexts.load(kTranslationFileName, waitCursor);
}

}  // namespace frame
