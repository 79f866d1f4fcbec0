// The key codes the canvas handles (DesignerClass::HandleCanvasEvent): the designer window alerts
// them on its canvas so that they reach it as PreAlert and AlertKey. Layer: designer/; plain
// constants of the runtime's key codes, no window here.
#pragma once

#include "platform/ui/events.h"

namespace designer {

inline constexpr int CanvasAlertKeys[] = {
    ui::Key::LeftButton,
    ui::Key::Ctrl | ui::Key::LeftButton,  // tagging
    ui::Key::LeftDoubleClick,
    ui::Key::Enter,
    ui::Key::Esc,
    ui::Key::Delete,
    ui::Key::Tab,
    ui::Key::Shift | ui::Key::Tab,
    ui::Key::Left,
    ui::Key::Up,
    ui::Key::Right,
    ui::Key::Down,
    ui::Key::Ctrl | ui::Key::Left,  // sizing by the step
    ui::Key::Ctrl | ui::Key::Up,
    ui::Key::Ctrl | ui::Key::Right,
    ui::Key::Ctrl | ui::Key::Down,
};

}  // namespace designer
