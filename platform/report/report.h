// The REPORT structure: page set-up, bands and controls, built at run time (or declared), and the
// host variables attached to its controls. Positions and sizes are kept in thousandths of an inch;
// the report's unit is only how property values are read and written.
// Layer: platform/report; plain data and checks, no layout or painting here.
//
// Everything is reached by number (bands and controls share one numbering) with plain values, so a
// C host can hold a Report* as an opaque handle: create controls by number and kind, set properties
// by Property and a number or text, attach variables by pointer and length or by a callback.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QString>

#include "platform/report/field_value.h"
#include "platform/report/units.h"

namespace report {

// A font as a report or control holds it: blank or 0 means "not set" (take the report's).
struct FontSpec {
  QString name;    // face name ("Arial"); blank: not set
  int size = 0;    // points; 0: not set
  int style = 0;   // weight 400 normal, 700 bold (100..900), + 1000h italic, + 2000h underline; 0: not set
  int color = -1;  // 0BBGGRRh; -1: not set
};

// Position and size in thousandths of an inch; a negative value means the default (for a size: the
// natural size).
struct Area {
  double x = -1, y = -1, width = -1, height = -1;
};

enum class BandKind { Form, Header, Footer, Detail };

// The runtime's control kinds that a report holds.
enum class ControlKind {
  BoundString = 1,  // shows an attached variable through its picture (Text)
  String = 2,       // shows Text
  Image = 3,        // shows the image file named by Text, or by the attached variable
  Line = 5,         // from (Xpos, Ypos) to (Xpos + Width, Ypos + Height)
  Box = 6,
  Check = 12,  // a box ticked when the attached variable is true, captioned Text
  Group = 13,  // a caption Text, framed when Boxed
  Text = 17,   // several lines of the attached variable (or Text), grown with Resize
};
bool isReportControlKind(int kind);

enum class Justify { Default, Left, Center, Right };

struct Control {
  int number = 0;
  ControlKind kind = ControlKind::String;
  int band = 0;              // number of the band that holds it
  QString text;              // Text: constant, caption, picture (bound strings) or image file
  int color = -1;            // Color: line and frame colour, a string's background; -1 none
  int fill = -1;             // Fill: a box's inside; -1 none
  bool round = false;        // Round: box corners
  bool boxed = false;        // Boxed: a group's frame
  bool pageNo = false;       // PageNo: a bound string showing the page number through its picture
  bool resize = false;       // Resize: a text control grows to fit its text, and its band with it
  bool transparent = false;  // Trn
  bool hidden = true;        // Hide: created controls start hidden
  Justify justify = Justify::Default;
  FontSpec font;
  Area at;          // Xpos, Ypos within the band; Width, Height (negative: natural size)
  Binding binding;  // the host variable read each time the band prints
};

struct Band {
  int number = 0;
  BandKind kind = BandKind::Detail;
  // Form, header, footer and absolute details: Xpos, Ypos on the page (negative: form at the page's
  // corner, header at the detail area's top, footer at its bottom). Details in the flow: Xpos from the
  // detail area's left edge, Ypos the room left above the band (negative: none). Width negative: the
  // detail area's (the form: the page's).
  // Height negative: down to the lowest visible control.
  Area at;
  bool absolute = false;  // a detail printed at its own page position, outside the flow
  bool pageBefore = false;
  bool pageAfter = false;
  int withPrior = 0;          // keep on the page of the n bands printed before it
  int withNext = 0;           // keep on the page of the n bands printed after it
  std::vector<int> controls;  // in creation order
};

// Properties by name, for callers that set them generically (the host library).
enum class Property {
  Text,
  Color,
  Fill,
  Round,
  Boxed,
  PageNo,
  Resize,
  Left,
  Center,
  Right,
  Trn,
  FontName,
  FontSize,
  FontStyle,
  FontColor,
  Xpos,
  Ypos,
  Width,
  Height,
  Hide,
  Thous,
  MM,
  Landscape,
  Absolute,
  PageBefore,
  PageAfter,
  WithPrior,
  WithNext,
  Paper,  // the printer paper number (7B01h)
};
constexpr int kPaperProperty = 0x7B01;

class Report {
 public:
  // The unit of the Xpos, Ypos, Width and Height values that setProperty takes and property gives.
  // Changing it changes no size already set: a value keeps the physical size it was written with.
  Unit unit = Unit::Thous;
  bool landscape = false;
  int paper = 9;           // Windows paper number; A4 unless set
  double paperWidth = -1;  // a custom paper (thousandths of an inch, portrait); negative: use paper
  double paperHeight = -1;
  Area area;      // the detail area; negative: half-inch margins
  FontSpec font;  // default font; unset parts: Arial, 10 points, 400, black

  // Adds a band; number 0 takes the next free number. Returns its number, or 0 when the number is
  // taken or the report already has a band of that kind (form, header and footer are single).
  int addBand(BandKind kind, int number = 0);
  // CREATE: a hidden control of a report kind inside a band. Returns it, or nullptr when the number
  // is taken, the kind is not a report kind or the band does not exist. Number 0 takes the next free one.
  Control* createControl(int number, int kind, int band);
  bool destroyControl(int number);

  Band* band(int number);
  const Band* band(int number) const;
  const Band* bandOfKind(BandKind kind) const;
  Control* control(int number);
  const Control* control(int number) const;
  const std::vector<Band>& bands() const { return bands_; }

  // Attach a host variable to a control. The host keeps the memory alive while it prints.
  bool attachText(int control, const char* address, std::size_t length);
  bool attachLong(int control, const std::int32_t* address);
  bool attachReal(int control, const double* address);
  bool attachCallback(int control, TextCallback callback, void* context);
  bool attach(int control, std::function<FieldValue()> function);

  // Sets a property of the report (target 0), a band or a control, as a number or a text; positions
  // and sizes are taken in the report's unit. Returns false for an unknown target or a property the
  // target does not have.
  bool setProperty(int target, Property property, double value);
  bool setProperty(int target, Property property, const QString& value);
  // Reads a numeric property as setProperty writes it (positions and sizes in the report's unit; a
  // switch such as Thous, MM or Round as 1 or 0). Nothing for an unknown target, a property the
  // target does not have, and Text and FontName.
  std::optional<double> property(int target, Property property) const;

  // The page size in thousandths of an inch, turned for landscape.
  double pageWidth() const;
  double pageHeight() const;
  // The detail area with its defaults applied, in thousandths of an inch.
  Area detailArea() const;
  // The report's font with the engine's defaults for what it leaves unset.
  FontSpec effectiveFont() const;

 private:
  std::pair<double, double> paperSides() const;
  int nextFreeNumber() const;
  bool numberTaken(int number) const;
  Binding* bindingOf(int control);

  std::vector<Band> bands_;
  std::unordered_map<int, std::unique_ptr<Control>> controls_;
};

}  // namespace report
