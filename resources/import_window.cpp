// The import window's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/import_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Indexed by status number minus one: status 1 picks the first path and status 4 the last. The
// array holds exactly four paths, so a status outside 1 to 4 has no icon here.
const char* const kImportStatusIcons[4] = {":/tolmerin/smx_page.xpm", ":/tolmerin/smapage.xpm",
                                           ":/tolmerin/smc_page.xpm", ":/tolmerin/smcx_pg.xpm"};

// Builds the structure on the first call and hands out the same static on every later one.
const ui::WindowSpec& importWindow() {
  static const ui::WindowSpec spec = [] {
    // Names each container's id. Containers take bases 20, 30, 40, 50 and 60, and their children
    // take the numbers just above: the Variables and Layouts checks are 41 and 42 under
    // OptionsGroup 40, and the log checks are 51 to 53 under LoggingGroup 50.
    enum : int {
      Sheet = 1,
      // SelectTab is 2. Every entry from 3 to 73 names it, or one of the three groups on it, as
      // its container.
      SelectTab,
      // The hidden tabs' lists follow the same scheme: 21 sits in StructureTab and 31 in
      // DetailsTab.
      StructureTab = 20,
      DetailsTab = 30,
      OptionsGroup = 40,
      LoggingGroup = 50,
      // The band check boxes are 61 to 64 under BandsGroup 60. Header, Footer and Detail start
      // checked; Form does not.
      BandsGroup = 60,
    };
    ui::WindowSpec w;
    w.caption = "Import Report Designer files";
    w.help = "Setup Importing reports";
    w.mdiChild = true;
    // The sheet ends at 4 + 372 = 376 across and the button column at 282 + 86 = 368, both inside
    // the width of 380.
    w.width = 380;
    // Height 226 leaves room below the sheet, which ends at 4 + 200 = 204, for the hidden Read
    // file button, which ends at 208 + 14 = 222.
    w.height = 226;
    // clang-format off
    w.controls = {
        {"?SHEET1", Sheet, ControlKind::Sheet, 4, 4, 372, 200},
        {"?TABSELECT", SelectTab, ControlKind::Tab, 0, 0, 0, 0, "Select files to import", {}, {}, Sheet},
        {"?LOC:APPFILENAME:PROMPT", 3, ControlKind::Prompt, 12, 25, 64, 10, "Application name:", {}, {}, SelectTab},
        {"?LOC:APPFILENAME", 4, ControlKind::Entry, 78, 23, 270, 12, "", {}, {}, SelectTab},
        {"?LOOKUPFILE", 5, ControlKind::Button, 352, 22, 16, 14, "", {{Prop::Icon, ":/tolmerin/lookup.xpm"}, {Prop::Tip, "Vælg filnavn"}, {Prop::Default, 1}}, {}, SelectTab},
        {"?LIST3", 6, ControlKind::List, 12, 40, 356, 100, "", {{Prop::Format, "100L(2)|MI~File name~@s255@110L(2)|M~Report name~@s255@110L(2)|M~Layout name~@s255@"}, {Prop::VScroll, 1}}, {}, SelectTab},
        {"?GROUPOPTIONS", OptionsGroup, ControlKind::Group, 12, 144, 76, 36, "Import options", {{Prop::Boxed, 1}}, {}, SelectTab},
        {"?LOC:IMPVARIABLES", 41, ControlKind::Check, 18, 154, 64, 10, "Variables", {{Prop::Checked, 1}}, {}, OptionsGroup},
        {"?LOC:IMPLAYOUTS", 42, ControlKind::Check, 18, 166, 64, 10, "Layouts", {}, {}, OptionsGroup},
        {"?GROUPLOGGING", LoggingGroup, ControlKind::Group, 92, 144, 76, 48, "Logging", {{Prop::Boxed, 1}}, {}, SelectTab},
        {"?LOC:WRITELOGFILE", 51, ControlKind::Check, 98, 154, 64, 10, "Write Log", {}, {}, LoggingGroup},
        {"?LOC:OVERWRITELOG", 52, ControlKind::Check, 98, 166, 64, 10, "Overwrite", {}, {}, LoggingGroup},
        {"?LOC:PRINTLOGFILE", 53, ControlKind::Check, 98, 178, 64, 10, "Print", {}, {}, LoggingGroup},
        {"?GROUP2", BandsGroup, ControlKind::Group, 172, 144, 100, 36, "Variables on bands", {{Prop::Boxed, 1}}, {}, SelectTab},
        {"?LOC:ONFORMS", 61, ControlKind::Check, 178, 154, 44, 10, "Form", {}, {}, BandsGroup},
        {"?LOC:ONHEADER", 62, ControlKind::Check, 178, 166, 44, 10, "Header", {{Prop::Checked, 1}}, {}, BandsGroup},
        {"?LOC:ONFOOTER", 63, ControlKind::Check, 224, 154, 44, 10, "Footer", {{Prop::Checked, 1}}, {}, BandsGroup},
        {"?LOC:ONDETAIL", 64, ControlKind::Check, 224, 166, 44, 10, "Detail", {{Prop::Checked, 1}}, {}, BandsGroup},
        {"?LOC:PERCENT", 70, ControlKind::Progress, 172, 184, 100, 8, "", {{Prop::RangeLow, 0}, {Prop::RangeHigh, 100}}, {}, SelectTab},
        {"?IMPORTONEBUTTON", 71, ControlKind::Button, 282, 146, 86, 15, "Import file", {{Prop::Icon, ":/tolmerin/todisk.xpm"}, {Prop::Disable, 1}}, {}, SelectTab},
        {"?IMPORTALLBUTTON", 72, ControlKind::Button, 282, 163, 86, 15, "Import all", {{Prop::Icon, ":/tolmerin/todisk.xpm"}, {Prop::Disable, 1}}, {}, SelectTab},
        {"?CLOSE", 73, ControlKind::Button, 282, 180, 86, 15, "&Close", {{Prop::Icon, ":/tolmerin/s_exit.xpm"}, {Prop::Tip, "Luk dette vindue"}}, {}, SelectTab},
        // Parse results of the file last read; nothing shows these tabs.
        {"?TAB1", StructureTab, ControlKind::Tab, 0, 0, 0, 0, "Report structure", {{Prop::Hide, 1}}, {}, Sheet},
        {"?LIST1", 21, ControlKind::List, 12, 24, 356, 170, "", {{Prop::Format, "60L(2)|M~Label~@s30@40L(2)|M~Type~@s20@30R(2)|M~Rpt EQU~@n4@60L(2)|M~Use~@s40@" "80L(2)|M~Text~@s80@30R(2)|M~Xpos~@n-7@30R(2)|M~Ypos~@n-7@30R(2)|M~Width~@n-7@" "30R(2)|M~Height~@n-7@50L(2)|M~Fontname~@s32@20R(2)|M~Size~@n3@40R(2)|M~Color~@n-12@" "30R(2)|M~Style~@n6@40R(2)|M~Color~@n-12@40R(2)|M~Fill color~@n-12@20R(2)|M~Angle~@n-5@"}, {Prop::VScroll, 1}}, {}, StructureTab},
        {"?TAB2", DetailsTab, ControlKind::Tab, 0, 0, 0, 0, "Details", {{Prop::Hide, 1}}, {}, Sheet},
        {"?LIST2", 31, ControlKind::List, 12, 24, 200, 170, "", {{Prop::Format, "40R(2)|M~Detail nr.~@n3@80L(2)|M~Use variable~@s40@"}, {Prop::VScroll, 1}}, {}, DetailsTab},
        {"?BUTTON5", 80, ControlKind::Button, 320, 208, 56, 14, "Read file", {{Prop::Hide, 1}}},
    };
    // clang-format on
    return w;
  }();
  // Returns the static itself; later calls do not rebuild it.
  return spec;
}

}  // namespace resources
