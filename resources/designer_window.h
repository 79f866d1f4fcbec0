// The report designer's window: menus File, Report, Bands, Controls and Help, a toolbar of icon
// buttons with the step spin box, a status bar of two zones, and a client area that is the canvas
// the open design is drawn on. Controls keep the numbers the designer addresses them by.
// Layer: resources; data only.
#pragma once

#include <string>

#include "platform/ui/window_spec.h"

namespace resources {

// The window's controls by number: menus and items, then the toolbar.
struct DesignerControl {
  enum : int {
    Files = 1,
    New = 2,
    Open = 3,
    SaveAs = 4,
    Save = 5,
    Delete = 6,
    ImportLayout = 7,
    ExportLayout = 8,
    Exit = 9,
    Report = 10,
    ReportProperties = 11,
    ScaleInch = 12,
    ScaleMillimetre = 13,
    BandView = 14,
    FormView = 15,
    PaperFormats = 16,
    Bands = 17,
    BandProperties = 18,
    InsertBand = 19,
    DeleteBand = 20,
    Controls = 21,
    ControlProperties = 22,
    InsertControl = 23,
    DeleteControl = 24,
    AlignTop = 25,
    AlignBottom = 26,
    AlignLeft = 27,
    AlignRight = 28,
    SameSize = 29,
    SameHeight = 30,
    SameWidth = 31,
    Help = 32,
    HelpContents = 33,
    HelpSearch = 34,
    HelpUse = 35,
    Panel = 37,
    SaveButton = 38,
    OpenButton = 39,
    NewButton = 40,
    ExitButton = 41,
    AlignLeftButton = 42,
    AlignRightButton = 43,
    AlignTopButton = 44,
    AlignBottomButton = 45,
    SameSizeButton = 46,
    SameHeightButton = 47,
    SameWidthButton = 48,
    ToolboxButton = 49,
    HelpButton = 50,
    SaveAsButton = 51,
    FormViewButton = 52,
    BandViewButton = 53,
    BandDeleteButton = 54,
    BandNewButton = 55,
    ControlPropertiesButton = 56,
    ReportPropertiesButton = 57,
    BandPropertiesButton = 58,
    ControlDeleteButton = 59,
    ControlNewButton = 60,
    StepPrompt = 61,
    StepSize = 62,
    Last = 62,  // the canvas's own controls are numbered from 100
  };
};

const ui::WindowSpec& designerWindow();

// The designer's icons, built into the program: ":/tolmerin/icons/<name>.svg".
std::string designerIcon(const char* name);

}  // namespace resources
