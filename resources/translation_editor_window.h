// The translation-file editor's window "Edit Report Designer Translation file": the file's name,
// the list of its lines beside their English texts, the in-place editor of a translated text, the
// search bar, and the Find, Print, Save, Save As and Cancel buttons. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& translationEditorWindow();

}  // namespace resources
