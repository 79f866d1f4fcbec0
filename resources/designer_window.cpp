// The designer window's structure: menus and items 1 to 35, the toolbar's panel, buttons, step
// prompt and spin box 37 to 62, in dialog units until a design sets the window's unit.
// Layer: resources; data only, no logic.
#include "resources/designer_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Joins the fixed prefix, the name and ".svg". For example, "filnew" becomes
// ":/tolmerin/icons/filnew.svg". Nothing here checks that such an icon exists.
std::string designerIcon(const char* name) {
  return std::string(":/tolmerin/icons/") + name + ".svg";
}

namespace {

// A toolbar button with an icon and a tip, 16 by 14 dialog units.
ui::ControlSpec iconButton(const char* use, int number, int x, const char* icon, const char* tip,
                           bool disabled = true) {
  // y = 1 and a height of 14 keep the button inside the toolbar's panel, which is 16 units high.
  // The caption is empty because the icon and tip carry the meaning.
  ui::ControlSpec button{use, number, ControlKind::Button, x, 1, 16, 14, ""};
  // Assigns the whole list, so the icon and tip are always the first two properties.
  button.properties = {{Prop::Icon, designerIcon(icon)}, {Prop::Tip, tip}};
  // Disabled is the default. Only the New, Open and Properties toolbox buttons pass false and
  // start enabled, plus the Exit and Help buttons, which are built directly without Disable.
  if (disabled) button.properties.push_back({Prop::Disable, 1});
  return button;
}

}  // namespace

// Built once into a static on the first call. The toolbar's x positions step by 16, with an extra
// 4-unit gap between command groups. For example, Save as ends at 50 + 16 = 66 and Report
// properties starts at 70. Toolbar numbers are not in x order: New is 40 at x = 2 and Open is 39
// at x = 18. Code must address them through DesignerControl, not by position.
const ui::WindowSpec& designerWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Report Designer";
    w.help = "Report Designer";
    // The window is opened as an MDI child. Its size below is a starting size, since it is also
    // resizable.
    w.mdiChild = true;
    w.width = 318;
    // The header says controls stay in dialog units until a design sets the window's unit, so
    // these numbers hold only until then.
    w.height = 200;
    w.fontName = "Arial";
    w.resizable = true;
    w.scrolled = true;
    w.itemView = true;
    // The same id the controls-and-fields window gives its field list for drag and drop,
    // "DragFromFieldList". That shared string lets a field dragged from that list be dropped on
    // the designer; renaming either side breaks the link.
    w.dropId = "DragFromFieldList";
    // Two zones for the two-zone status bar, the first 200 wide.
    w.statusZones = {200, 0};
    // clang-format off
    w.menus = {
        {"?FILES", 1, "&File", {
             {"?FILESNEW", 2, "&New"},
             {"?FILESOPEN", 3, "&Open"},
             {"?FILESSAVEAS", 4, "Save &as", {}, true},
             {"?FILESSAVE", 5, "&Save", {}, true},
             {"?FILESDELETE", 6, "&Delete", {}, true},
             {"?FILESIMPORTLAYOUT", 7, "&Import layout"},
             {"?FILESEXPORTLAYOUT", 8, "&Export layout"},
             {"?FILESEXIT", 9, "E&xit"}
         }},
        {"?REPORT", 10, "&Report", {
             {"?REPORTREPORTPROPORTIRS", 11, "&Report properties"},
             {"?REPORTSCALE11000INCH", 12, "Scale &1/1000 inch"},
             {"?REPORTSCALEMILIMETER", 13, "Scale &millimeter"},
             {"?REPORTBANDWIEV", 14, "&Band view"},
             {"?REPORTPAGEFORMWIEV", 15, "&Pageform view"},
             {"?REPORTPAPERFORMATS", 16, "Paper formats"}
         }, true},
        {"?BANDS", 17, "&Bands", {
             {"?BANDSBANDPROPORTIES", 18, "Band &properties"},
             {"?BANDSINSERTBAND", 19, "&Insert band"},
             {"?BANDSDELETEBAND", 20, "&Delete band"}
         }, true},
        {"?CONTROLS", 21, "&Controls", {
             {"?CONTROLSCONTROLPROPORTIES", 22, "Control &properties"},
             {"?CONTROLSINSERTCONTROL", 23, "&Insert control"},
             {"?CONTROLSDELETECONTROL", 24, "&Delete control"},
             {"?CONTROLSALINGTOP", 25, "Align &top"},
             {"?CONTROLSALIGNBOTTOM", 26, "Align &bottom"},
             {"?CONTROLSALIGNLEFT", 27, "Align &left"},
             {"?CONTROLSALIGNRIGHT", 28, "Align &right"},
             {"?CONTROLSSAMESIZE", 29, "Same &size"},
             {"?CONTROLSSAMEHEIGHT", 30, "Same &height"},
             {"?CONTROLSSAMEWIDTH", 31, "Same &width"}
         }, true},
        {"?HELP", 32, "&Help", {
             {"?HELPCONTENTS", 33, "&Contents"},
             {"?HELPSEARCHFORHELPABOUT", 34, "&Search for help about..."},
             {"?HELPHOWTOUSEHELP", 35, "&How to use help"}
         }},
    };
    // clang-format on
    // Left to right: the file commands, the report, band and control commands, the alignments, the
    // tool window, the step, help.
    // clang-format off
    w.toolbar = {
        {"?PANEL7", 37, ControlKind::Panel, 0, 0, 412, 16, ""},
        iconButton("?BUTTONFILENEW", 40, 2, "filnew", "New layout", false),
        iconButton("?BUTTONFILEOPEN", 39, 18, "filopen", "Open layout", false),
        iconButton("?BUTTONSAVE", 38, 34, "filsave", "Save layout"),
        iconButton("?BUTTONSAVEAS", 51, 50, "todisk", "Save As"),
        iconButton("?BUTTONREPORTPROP", 57, 70, "layout", "Report properties"),
        iconButton("?BUTTONBANDVIEW", 53, 86, "bandview", "Band view"),
        iconButton("?BUTTONFORMVIEW", 52, 102, "formview", "Form view"),
        iconButton("?BUTTONBANDNEW", 55, 122, "bandnew", "New band"),
        iconButton("?BUTTONBANDDELETE", 54, 138, "banddel", "Delete band"),
        iconButton("?BUTTONBANDPROP", 58, 154, "listnum", "Band properties"),
        iconButton("?BUTTONCONTROLNEW", 60, 174, "newcont", "New control"),
        iconButton("?BUTTONCONTROLDELETE", 59, 190, "delcont", "Delete control"),
        iconButton("?BUTTONCONTROLPROP", 56, 206, "propcont", "Control properties"),
        iconButton("?BUTTONALIGNLEFT", 42, 226, "a_left", "Align left"),
        iconButton("?BUTTONALIGNRIGHT", 43, 242, "a_right", "Align right"),
        iconButton("?BUTTONALIGNTOP", 44, 258, "a_top", "Align top"),
        iconButton("?BUTTONALIGNBOTTOM", 45, 274, "a_bott", "Align bottom"),
        iconButton("?BUTTONSAMESIZE", 46, 290, "a_ssize", "Same size"),
        iconButton("?BUTTONSAMEHEIGHT", 47, 306, "a_sheigh", "Same height"),
        iconButton("?BUTTONSAMEWIDTH", 48, 322, "a_swidt", "Same width"),
        iconButton("?PROPTOOLBOXBUTTON", 49, 342, "tools3", "Properties toolbox", false),
        {"?LOC:STEPSIZE:PROMPT", 61, ControlKind::Prompt, 362, 4, 16, 10, "Step"},
        {"?LOC:STEPSIZE", 62, ControlKind::Spin, 380, 2, 30, 12, "40", {{Prop::RangeLow, 1}, {Prop::RangeHigh, 9999}, {Prop::Step, 40}, {Prop::Disable, 1}}},
        {"?BUTTONEXIT", 41, ControlKind::Button, 414, 1, 16, 14, "", {{Prop::Icon, designerIcon("s_exit")}, {Prop::Tip, "Exit designer"}}},
        {"?HELPBUTTON", 50, ControlKind::Button, 430, 1, 16, 14, "?", {{Prop::Tip, "Help"}, {Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // Returns the same const static every time. The step spin box (62) starts at "40", steps by 40
  // within 1 to 9999, and starts disabled. The Exit and Help buttons at x = 414 and 430 lie right
  // of the panel, which ends at 412, and the step spin box ends at 380 + 30 = 410.
  return spec;
}

}  // namespace resources
