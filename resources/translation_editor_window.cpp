// The translation editor's structure, in dialog units, at its least size. Layer: resources; data
// only, no logic.
#include "resources/translation_editor_window.h"

#include "platform/ui/events.h"

namespace resources {

using ui::ControlKind;
using ui::Key;
using ui::Prop;

// Built on the first call; each call returns the same const spec.
const ui::WindowSpec& translationEditorWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Edit Report Designer Translation file";
    w.help = "Setup Translating the Report Designer";
    // An MDI child, unlike the dialogs here, so it opens inside the frame.
    w.mdiChild = true;
    w.width = 410;
    w.height = 217;
    // The size is 410 by 217. The list gives 4 + 402 + 4 = 410. The buttons at y 196, 16 high, end
    // at 212, leaving 5 units below.
    w.resizable = true;
    // clang-format off
    w.controls = {
        {"?LOC:ASCIIFILENAME:PROMPT", 0, ControlKind::Prompt, 4, 6, 44, 10, "File to view:"},
        {"?LOC:INIFILE", 0, ControlKind::Entry, 50, 4, 190, 12},
        {"?LOC:SEARCHSTRING:PROMPT", 0, ControlKind::Prompt, 250, 6, 30, 10, "Search:", {{Prop::Hide, 1}}},
        {"?LOC:SEARCHSTRING", 0, ControlKind::Entry, 282, 4, 124, 12, "", {{Prop::Picture, "@s30"}, {Prop::Hide, 1}}, {Key::Enter}},
        {"?LIST1", 0, ControlKind::List, 4, 20, 402, 170, "", {{Prop::Format, "30R(2)|M~Line~L(2)@n5@120L(2)|M~Translate control~L(2)120L(2)|M~English~L(2)" "120L(2)~Translated text~L(2)"}, {Prop::VScroll, 1}}, {Key::LeftDoubleClick, Key::Enter, Key::F1 + 9}},
        {"?EDITENTRY", 0, ControlKind::Entry, 0, 0, 10, 10, "", {{Prop::Hide, 1}}, {Key::Enter, Key::Esc}},
        {"?FINDBUTTON", 0, ControlKind::Button, 4, 196, 40, 16, "&Find", {{Prop::Tip, "Find text (Ctrl-F)"}, {Prop::Hide, 1}}},
        {"?FINDNEXTBUTTON", 0, ControlKind::Button, 48, 196, 40, 16, "Find &next", {{Prop::Tip, "Find text again (Ctrl-G)"}, {Prop::Hide, 1}}},
        {"?PRINTBUTTON", 0, ControlKind::Button, 92, 196, 40, 16, "&Print", {{Prop::Tip, "Print the file (Ctrl-P)"}, {Prop::Hide, 1}}},
        {"?SAVEBUTTON", 0, ControlKind::Button, 248, 196, 50, 16, "&Save", {{Prop::Hide, 1}}},
        {"?SAVEASBUTTON", 0, ControlKind::Button, 302, 196, 50, 16, "Save &As"},
        {"?CANCEL", 0, ControlKind::Button, 356, 196, 50, 16, "Cancel"},
    };
    // clang-format on
    w.alerts = {Key::Ctrl | 'F', Key::Ctrl | 'G', Key::Ctrl | 'P'};
    // Ctrl+F, Ctrl+G and Ctrl+P match the shortcuts in the tips of the Find, Find next and Print
    // buttons. Those buttons start hidden, so the keys are listed here as well.
    return w;
  }();
  // Every editor window shares this one spec.
  return spec;
}

}  // namespace resources
