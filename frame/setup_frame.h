// SetupFrame: the application frame of the setup program and of the standalone program, whose menus
// start every other window. Layer: frame; a window procedure on the program's main thread. The
// windows it starts belong to the layers above: the program hands them in through FrameProcedures.
#pragma once

#include <cstddef>

namespace frame {

// Stack of every window the frame starts on a logical thread of its own, and of the designer that
// the standalone program starts.
inline constexpr std::size_t kWindowStackBytes = 25000;
inline constexpr std::size_t kStandaloneDesignerStackBytes = 50000;

// The procedures the frame's menus call. An entry left empty is a window this program does not
// have (yet): its menu item stays disabled.
struct FrameWindows {
  void (*THEREPORTDESIGNER)() = nullptr;         // Report Designer, Designer; the standalone's designer
  void (*BrowseReportTypes)() = nullptr;         // Report Designer, Report types
  void (*BrowseFields)() = nullptr;              // Report Designer, All fields
  void (*BrowseFieldsOnReportType)() = nullptr;  // Report Designer, Fields on a report type
  void (*BrowsePaperFormats)() = nullptr;        // Report Designer, Paper formats
  void (*ImportReportFiles)() = nullptr;         // File, Import from application
  void (*EditTranslationFile)() = nullptr;       // File, Edit translation file
  void (*AboutWindow)() = nullptr;               // Help, About; the setup program's splash
  void (*PrinterSetup)() = nullptr;              // File, Printer setup, on the frame's own thread
};

// Filled by the program before SetupFrame runs.
extern FrameWindows FrameProcedures;

// Runs the frame until it closes. It reads the database names from the command line
// (CommandLine(); "1=", "2=", "3=") or lets the user open or create a pair (SelectDatabaseFiles),
// and only once both names are known builds the table names, loads the texts, enables the menus
// that need the databases and names the pair in its caption. The setup program shows AboutWindow
// as a splash. The standalone program (programKind()) starts the designer at once and closes about
// a second after the designer has ended, or, without both names, says "Missing filenames" and
// closes. Closing the frame closes down the windows of the other threads.
void SetupFrame();

}  // namespace frame
