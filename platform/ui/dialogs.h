// The platform's file, font, colour and print dialogs: plain calls that wait on the calling logical
// thread, modal to its windows only. Layer: platform/ui; callers never see Qt.
#pragma once

#include <string>
#include <string_view>

namespace ui {

enum class FileMode { Open, Save, Directory };

// FILEDIALOG: asks for a file; filter is "Description|*.ext;*.ext2|Description|*.*". path is
// the starting choice and, when the user confirms, the chosen path. Returns false on cancel.
bool fileDialog(std::string_view caption, std::string& path, std::string_view filter = {},
                FileMode mode = FileMode::Open);

// A font as the programs hold it: colour 0BBGGRRh, style = weight (400, 700) + 1000h italic
// + 2000h underline, 0 meaning not set; size in points.
struct FontChoice {
  std::string name;
  int size = 0;
  long color = 0;
  int style = 0;
  bool operator==(const FontChoice&) const = default;
};

// FONTDIALOG: font is the starting choice, shown on the installed face its name prints with; when
// confirmed, the parts the user changed are changed (a new face by its name) and the others come back
// exactly as they were, unset ones too. False on cancel.
bool fontDialog(std::string_view caption, FontChoice& font);

// COLORDIALOG: color (0BBGGRRh) is the starting choice and, when confirmed, the user's.
bool colorDialog(std::string_view caption, long& color);

// Where a print job goes, as the print dialog leaves it: a printer, or a PDF file instead.
struct PrintChoice {
  std::string printer;  // the printer's name; empty when printing to a file
  std::string pdfFile;  // the PDF file printed to instead of a printer; empty: the printer
  int copies = 1;
  int fromPage = 0;  // the pages to print, from 1; both 0: every page
  int toPage = 0;
  bool operator==(const PrintChoice&) const = default;
};

// PRINTERDIALOG: the platform's print dialog for a job of pageCount pages; it offers printing to a
// PDF file, also where there is no printer. choice is the starting choice and, when the user
// confirms, the user's. False on cancel. As the printer set-up it prints nothing, so its button
// reads "OK" instead of "Print".
enum class PrintDialogKind { Print, Setup };
bool printDialog(std::string_view caption, PrintChoice& choice, int pageCount,
                 PrintDialogKind kind = PrintDialogKind::Print);

}  // namespace ui
