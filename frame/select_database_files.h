// SelectDatabaseFiles: the dialog in which the setup program's user names the main and the layout
// database, to open existing ones or to create new ones, remembering the last pair in the settings
// file. Layer: frame; a window procedure on the frame's logical thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace frame {

// The setup program's settings file, in the current directory, and where it keeps the last pair.
inline constexpr std::string_view kSetupSettingsFile = "tolmerin.ini";
inline constexpr std::string_view kOpenFilesSection = "Open files";
inline constexpr std::string_view kLastReportFileKey = "Last Report file";
inline constexpr std::string_view kLastLayoutFileKey = "Last Layout file";

// Runs the dialog until it closes; create is 1 to name new databases, 0 to open existing ones.
// Glo:Response 1: a pair was accepted; Glo:RptDes1:Name, Glo:Layoutfile:Name, Glo:R_Content:Name,
// Glo:R_Design:Name and Glo:R_StdDes:Name then name it, and the pair is written to the settings
// file. Glo:Response 2: cancelled or closed, and every name is as it was before the dialog.
//
// Open mode fills both names from the settings file and checks that the layout database holds
// the contents and the designs tables; a failed check says which is missing and keeps the window
// open. Create mode asks before accepting a file that already exists, since the frame empties the
// tables of a new pair.
void SelectDatabaseFiles(std::uint8_t create);

}  // namespace frame
