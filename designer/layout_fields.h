// The stored design's byte layout, stated once: for each record type a table of its fields, each
// with its offset and width in R_C:THEDATA, the member of the stored record (layout_record.h) that
// holds it, and the member of the design model it is saved from and loaded into. The encoder, the
// decoder, SaveLayout and LoadLayout all walk these tables.
// Layer: designer/ (layout storage); plain data and pure functions, no store access here.
//
// Types: Char one byte of text; Byte one unsigned byte; Short and Long 2- and 4-byte signed
// numbers, least significant byte first; String fixed width, padded with spaces, no terminator.
// Every byte after a record type's last field is a space (THEDATA is 500 bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "designer/band.h"
#include "designer/designer_object.h"
#include "designer/layout_record.h"
#include "designer/report_control.h"
#include "designer/screen_control.h"
#include "platform/base/fixed_string.h"

namespace designer {

enum class FieldType { Char, Byte, Short, Long, String };

// Where one field's value is held in memory: its type, address and size in bytes (a string's
// first byte and its width).
struct FieldPlace {
  FieldType type;
  void* at;
  std::size_t size;
};

namespace detail {

template <class T>
struct MemberOf;
template <class Owner, class Type>
struct MemberOf<Type Owner::*> {
  using owner = Owner;
  using type = Type;
};

// The last member's type of a chain of members (&A::b, &B::c ...).
template <auto... Chain>
struct ChainEnd;
template <auto Last>
struct ChainEnd<Last> {
  using type = typename MemberOf<decltype(Last)>::type;
};
template <auto First, auto Next, auto... Rest>
struct ChainEnd<First, Next, Rest...> : ChainEnd<Next, Rest...> {};

// Follows a chain of members; a member on the way that owns its object (a unique_ptr) is passed
// through to the object.
template <auto First, auto... Rest, class Owner>
auto& follow(Owner& owner) {
  auto& member = owner.*First;
  if constexpr (sizeof...(Rest) == 0) {
    return member;
  } else if constexpr (requires { *member; }) {
    return follow<Rest...>(*member);
  } else {
    return follow<Rest...>(member);
  }
}

template <class T>
struct FieldTypeOf;
template <>
struct FieldTypeOf<char> {
  static constexpr FieldType type = FieldType::Char;
  static constexpr std::size_t size = 1;
};
template <>
struct FieldTypeOf<std::uint8_t> {
  static constexpr FieldType type = FieldType::Byte;
  static constexpr std::size_t size = 1;
};
template <>
struct FieldTypeOf<std::int16_t> {
  static constexpr FieldType type = FieldType::Short;
  static constexpr std::size_t size = 2;
};
template <>
struct FieldTypeOf<std::int32_t> {
  static constexpr FieldType type = FieldType::Long;
  static constexpr std::size_t size = 4;
};
template <std::size_t N>
struct FieldTypeOf<store::FixedString<N>> {
  static constexpr FieldType type = FieldType::String;
  static constexpr std::size_t size = N;
};

}  // namespace detail

// A member of a record or of the model, reached by a chain of members.
template <auto First, auto... Rest>
struct Member {
  using Owner = typename detail::MemberOf<decltype(First)>::owner;
  using Type = typename detail::ChainEnd<First, Rest...>::type;
  static constexpr FieldType type = detail::FieldTypeOf<Type>::type;
  static constexpr std::size_t size = detail::FieldTypeOf<Type>::size;

  static FieldPlace place(Owner& owner) {
    Type& value = detail::follow<First, Rest...>(owner);
    if constexpr (type == FieldType::String)
      return {type, value.data(), size};
    else
      return {type, &value, size};
  }
};
template <auto... Chain>
inline constexpr Member<Chain...> member{};

// A field the writer sets itself (a band's place), with no member in the model.
struct Unmodelled {};

template <class Record, class Model>
struct LayoutField {
  std::size_t offset;  // in THEDATA
  std::size_t width;   // bytes
  FieldPlace (*inRecord)(Record&);
  FieldPlace (*inModel)(Model&);  // nullptr: Unmodelled
};

// One row of a table. The width and the two members' types are checked against each other when
// the table is compiled.
template <class Field, class Stored, class Modelled = Unmodelled>
consteval Field field(std::size_t offset, std::size_t width, Stored, Modelled = {}) {
  if (width != Stored::size) throw "the width is not the stored member's";
  if (offset + width > kLayoutDataSize) throw "the field lies beyond THEDATA";
  if constexpr (std::is_same_v<Modelled, Unmodelled>) {
    return Field{offset, width, &Stored::place, nullptr};
  } else {
    if (Modelled::type != Stored::type || Modelled::size != Stored::size)
      throw "the model's member is not of the stored member's type";
    return Field{offset, width, &Stored::place, &Modelled::place};
  }
}

// Header record, RECORDTYPE 'A', BCTYPE 0: the design's paper and default font.
using HeaderField = LayoutField<LayoutHeader, DesignerClass>;
inline constexpr HeaderField kHeaderFields[] = {
    // clang-format off
    //                off width  stored record                               design model
    field<HeaderField>( 0,  1, member<&LayoutHeader::PAPERSCALE>,           member<&DesignerClass::PAPERSCALE>),  // '1' thousandths of an inch, 'M' millimetres
    field<HeaderField>( 1,  1, member<&LayoutHeader::ORIENTATION>,          member<&DesignerClass::ORIENTATION>),  // 'P' portrait, 'L' landscape
    field<HeaderField>( 2,  4, member<&LayoutHeader::paper, &PaperSize::WIDTH>,       member<&DesignerClass::PAPERCTRL, &ScreenControlClass::WIDTH>),
    field<HeaderField>( 6,  4, member<&LayoutHeader::paper, &PaperSize::HEIGHT>,      member<&DesignerClass::PAPERCTRL, &ScreenControlClass::HEIGHT>),
    field<HeaderField>(10,  4, member<&LayoutHeader::detailArea, &DetailArea::XPOS>,   member<&DesignerClass::DETAILAREA, &ScreenControlClass::XPOS>),
    field<HeaderField>(14,  4, member<&LayoutHeader::detailArea, &DetailArea::YPOS>,   member<&DesignerClass::DETAILAREA, &ScreenControlClass::YPOS>),
    field<HeaderField>(18,  4, member<&LayoutHeader::detailArea, &DetailArea::WIDTH>,  member<&DesignerClass::DETAILAREA, &ScreenControlClass::WIDTH>),
    field<HeaderField>(22,  4, member<&LayoutHeader::detailArea, &DetailArea::HEIGHT>, member<&DesignerClass::DETAILAREA, &ScreenControlClass::HEIGHT>),
    field<HeaderField>(26, 64, member<&LayoutHeader::FONTNAME>,             member<&DesignerClass::FONTNAME>),
    field<HeaderField>(90,  2, member<&LayoutHeader::FONTSTYLE>,            member<&DesignerClass::FONTSTYLE>),
    field<HeaderField>(92,  2, member<&LayoutHeader::FONTSIZE>,             member<&DesignerClass::FONTSIZE>),
    field<HeaderField>(94,  4, member<&LayoutHeader::FONTCOLOR>,            member<&DesignerClass::FONTCOLOR>),
    // 98..499 spaces
    // clang-format on
};

// Band record, RECORDTYPE 'B', BCTYPE = band type (4 form, 5 header, 6 footer, 7 detail).
using BandField = LayoutField<LayoutBand, BandClass>;
inline constexpr BandField kBandFields[] = {
    // clang-format off
    //              off width  stored record                       design model
    field<BandField>( 0,  1, member<&LayoutBand::bandPosition>),    // the band's place, set by the writer
    field<BandField>( 1,  4, member<&LayoutBand::XPOS>,             member<&BandClass::CTRL, &ScreenControlClass::XPOS>),
    field<BandField>( 5,  4, member<&LayoutBand::YPOS>,             member<&BandClass::CTRL, &ScreenControlClass::YPOS>),
    field<BandField>( 9,  4, member<&LayoutBand::WIDTH>,            member<&BandClass::CTRL, &ScreenControlClass::WIDTH>),   // -1 = not set
    field<BandField>(13,  4, member<&LayoutBand::HEIGHT>,           member<&BandClass::CTRL, &ScreenControlClass::HEIGHT>),  // -1 = not set
    field<BandField>(17, 32, member<&LayoutBand::BANDNAME>,         member<&BandClass::BANDNAME>),
    field<BandField>(49,  1, member<&LayoutBand::ABSOLUTE>,         member<&BandClass::ABSOLUTE>),
    field<BandField>(50,  1, member<&LayoutBand::PAGEBEFORE>,       member<&BandClass::PAGEBEFORE>),
    field<BandField>(51,  1, member<&LayoutBand::PAGEAFTER>,        member<&BandClass::PAGEAFTER>),
    field<BandField>(52,  1, member<&LayoutBand::WITHPRIOR>,        member<&BandClass::WITHPRIOR>),
    field<BandField>(53,  1, member<&LayoutBand::WITHNEXT>,         member<&BandClass::WITHNEXT>),
    // 54..499 spaces
    // clang-format on
};

// Control record, RECORDTYPE 'C', BCTYPE = control type (1 image ... 8 text field).
using ControlField = LayoutField<LayoutControl, ReportControlClass>;
inline constexpr ControlField kControlFields[] = {
    // clang-format off
    //                  off width  stored record                         design model
    field<ControlField>(  0,   1, member<&LayoutControl::bandPosition>),   // the band's place, set by the writer
    field<ControlField>(  1,   4, member<&LayoutControl::XPOS>,           member<&ReportControlClass::CTRL, &ScreenControlClass::XPOS>),  // relative to the band
    field<ControlField>(  5,   4, member<&LayoutControl::YPOS>,           member<&ReportControlClass::CTRL, &ScreenControlClass::YPOS>),
    field<ControlField>(  9,   4, member<&LayoutControl::WIDTH>,          member<&ReportControlClass::CTRL, &ScreenControlClass::WIDTH>),   // -1 = not set
    field<ControlField>( 13,   4, member<&LayoutControl::HEIGHT>,         member<&ReportControlClass::CTRL, &ScreenControlClass::HEIGHT>),  // -1 = not set
    field<ControlField>( 17,  32, member<&LayoutControl::USERFIELDNAME>,  member<&ReportControlClass::USERFIELDNAME>),
    field<ControlField>( 49,  32, member<&LayoutControl::FIELDNAME>,      member<&ReportControlClass::FIELDNAME>),
    field<ControlField>( 81,   1, member<&LayoutControl::JUSTIFICATION>,  member<&ReportControlClass::JUSTIFICATION>),  // 'L', 'C', 'R', 'D'
    field<ControlField>( 82,   1, member<&LayoutControl::RESIZABLE>,      member<&ReportControlClass::RESIZABLE>),
    field<ControlField>( 83, 256, member<&LayoutControl::PICTURE>,        member<&ReportControlClass::PICTURE>),  // a field picture's first comma stored as '`'
    field<ControlField>(339,   1, member<&LayoutControl::TRANSPARENT>,    member<&ReportControlClass::TRANSPARENT>),
    field<ControlField>(340,   4, member<&LayoutControl::LINECOLOR>,      member<&ReportControlClass::LINECOLOR>),
    field<ControlField>(344,   4, member<&LayoutControl::BOXCOLOR>,       member<&ReportControlClass::BOXCOLOR>),
    field<ControlField>(348,   1, member<&LayoutControl::BOXROUND>,       member<&ReportControlClass::BOXROUND>),
    field<ControlField>(349,  64, member<&LayoutControl::FONTNAME>,       member<&ReportControlClass::FONTNAME>),
    field<ControlField>(413,   2, member<&LayoutControl::FONTSTYLE>,      member<&ReportControlClass::FONTSTYLE>),
    field<ControlField>(415,   2, member<&LayoutControl::FONTSIZE>,       member<&ReportControlClass::FONTSIZE>),
    field<ControlField>(417,   4, member<&LayoutControl::FONTCOLOR>,      member<&ReportControlClass::FONTCOLOR>),
    // 421..499 spaces
    // clang-format on
};

// The fields of a table lie one after the other from offset 0, none overlapping, none missing.
template <class Fields>
consteval bool fieldsFollowOneAnother(const Fields& fields) {
  std::size_t next = 0;
  for (const auto& f : fields) {
    if (f.offset != next) return false;
    next = f.offset + f.width;
  }
  return next <= kLayoutDataSize;
}
static_assert(fieldsFollowOneAnother(kHeaderFields));
static_assert(fieldsFollowOneAnother(kBandFields));
static_assert(fieldsFollowOneAnother(kControlFields));

// Writes a field's value into THEDATA at its offset.
void putField(LayoutData& data, std::size_t offset, const FieldPlace& value);
// Reads a field's value from THEDATA at its offset; bytes missing from short data read as spaces.
void getField(std::string_view data, std::size_t offset, const FieldPlace& value);
// Copies a value between two places of the same type and size.
void copyField(const FieldPlace& to, const FieldPlace& from);

template <class Fields, class Record>
void encodeFields(const Fields& fields, const Record& record, LayoutData& data) {
  auto& source = const_cast<Record&>(record);  // only read from
  for (const auto& f : fields)
    putField(data, f.offset, f.inRecord(source));
}

template <class Fields, class Record>
void decodeFields(const Fields& fields, std::string_view data, Record& record) {
  for (const auto& f : fields)
    getField(data, f.offset, f.inRecord(record));
}

// The model's members into the record (saving), and the record's into the model (loading); fields
// with no member in the model are left as they are.
template <class Fields, class Model, class Record>
void saveFields(const Fields& fields, const Model& model, Record& record) {
  auto& source = const_cast<Model&>(model);  // only read from
  for (const auto& f : fields)
    if (f.inModel) copyField(f.inRecord(record), f.inModel(source));
}

template <class Fields, class Record, class Model>
void loadFields(const Fields& fields, const Record& record, Model& model) {
  auto& source = const_cast<Record&>(record);  // only read from
  for (const auto& f : fields)
    if (f.inModel) copyField(f.inModel(model), f.inRecord(source));
}

}  // namespace designer
