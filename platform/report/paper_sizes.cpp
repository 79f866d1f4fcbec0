// The printer paper table: Windows paper numbers and their published sizes.
// Layer: platform/report; data only.
#include "platform/report/paper_sizes.h"

#include <array>

namespace report {

namespace {

constexpr Unit I = Unit::Thous;
constexpr Unit M = Unit::MM;

// Rows run in ascending paper number, which is the order standardPaperSizes hands out. Numbers 24
// to 26 are not here; paperSize finds them in kFurther.
constexpr std::array<PaperSize, 38> kStandard{{
    {1, 8500, 11000, I, "Letter"},
    {2, 8500, 11000, I, "Letter Small"},
    {3, 11000, 17000, I, "Tabloid"},
    {4, 17000, 11000, I, "Ledger"},
    {5, 8500, 14000, I, "Legal"},
    {6, 5500, 8500, I, "Statement"},
    {7, 7250, 10500, I, "Executive"},
    {8, 297, 420, M, "A3"},
    {9, 210, 297, M, "A4"},
    {10, 210, 297, M, "A4 Small"},
    {11, 148, 210, M, "A5"},
    {12, 250, 354, M, "B4 (JIS)"},
    {13, 182, 257, M, "B5 (JIS)"},
    {14, 8500, 13000, I, "Folio"},
    {15, 215, 275, M, "Quarto"},
    {16, 10000, 14000, I, "10x14"},
    {17, 11000, 17000, I, "11x17"},
    {18, 8500, 11000, I, "Note"},
    {19, 3875, 8875, I, "Envelope #9"},
    {20, 4125, 9500, I, "Envelope #10"},
    {21, 4500, 10375, I, "Envelope #11"},
    {22, 4750, 11000, I, "Envelope #12"},
    {23, 5000, 11500, I, "Envelope #14"},
    {27, 110, 220, M, "Envelope DL"},
    {28, 162, 229, M, "Envelope C5"},
    {29, 324, 458, M, "Envelope C3"},
    {30, 229, 324, M, "Envelope C4"},
    {31, 114, 162, M, "Envelope C6"},
    {32, 114, 229, M, "Envelope C65"},
    {33, 250, 353, M, "Envelope B4"},
    {34, 176, 250, M, "Envelope B5"},
    {35, 176, 125, M, "Envelope B6"},
    {36, 110, 230, M, "Envelope Italy"},
    {37, 3875, 7500, I, "Envelope Monarch"},
    {38, 3625, 6500, I, "6 3/4 Envelope"},
    {39, 14875, 11000, I, "US Std Fanfold"},
    {40, 8500, 12000, I, "German Std Fanfold"},
    {41, 8500, 13000, I, "German Legal Fanfold"},
}};

// Common papers outside the standard table.
constexpr std::array<PaperSize, 7> kFurther{{
    {24, 17000, 22000, I, "C size sheet"},
    {25, 22000, 34000, I, "D size sheet"},
    {26, 34000, 44000, I, "E size sheet"},
    {42, 250, 353, M, "B4 (ISO)"},
    {43, 100, 148, M, "Japanese Postcard"},
    {66, 420, 594, M, "A2"},
    {70, 105, 148, M, "A6"},
}};

}  // namespace

// The span views the static table, so it stays valid for the whole run and never copies or
// allocates.
std::span<const PaperSize> standardPaperSizes() {
  return kStandard;
}

// A linear search over 45 rows that checks kStandard first, then kFurther. The first row with the
// number is returned by value, and a number in neither table (0, 44, a negative) gives nullopt.
std::optional<PaperSize> paperSize(int number) {
  for (const PaperSize& p : kStandard)
    if (p.number == number) return p;
  for (const PaperSize& p : kFurther)
    if (p.number == number) return p;
  return std::nullopt;
}

}  // namespace report
