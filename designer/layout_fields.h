// The stored design's byte layout, stated once: for each record type a table of its fields, each
// with its offset and width in R_C:THEDATA, the member of the stored record (layout_record.h) that
// holds it, and the member of the design model it is saved from and loaded into. The encoder, the
// decoder, SaveLayout and LoadLayout all walk these tables.
// Layer: designer/ (layout storage); plain data and pure functions, no store access here.
//
// A field's bytes follow its member's type: char one byte of text; std::uint8_t one unsigned byte;
// std::int16_t and std::int32_t 2- and 4-byte signed numbers, least significant byte first;
// FixedString<N> N bytes of text padded with spaces, no terminator. Every byte after a record
// type's last field is a space (THEDATA is 500 bytes).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "designer/band.h"
#include "designer/designer_object.h"
#include "designer/layout_record.h"
#include "designer/report_control.h"
#include "designer/screen_control.h"
#include "platform/base/fixed_string.h"

namespace designer {

namespace detail {

template <class T>
struct MemberOf;
template <class Owner, class Type>
struct MemberOf<Type Owner::*> {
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

// Bytes in THEDATA of each field type. Numbers are least significant byte first; a byte beyond the
// end of short data reads as a space, as it would in a padded 500-byte field.
inline void put(char* data, std::size_t at, char value) {
  data[at] = value;
}
inline void put(char* data, std::size_t at, std::uint8_t value) {
  data[at] = static_cast<char>(value);
}
inline void putLittleEndian(char* data, std::size_t at, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i)
    data[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
inline void put(char* data, std::size_t at, std::int16_t value) {
  putLittleEndian(data, at, static_cast<std::uint16_t>(value), 2);
}
inline void put(char* data, std::size_t at, std::int32_t value) {
  putLittleEndian(data, at, static_cast<std::uint32_t>(value), 4);
}
template <std::size_t N>
void put(char* data, std::size_t at, const store::FixedString<N>& value) {
  std::memcpy(data + at, value.data(), N);
}

inline char byteAt(std::string_view data, std::size_t at) {
  return at < data.size() ? data[at] : ' ';
}
inline std::uint32_t getLittleEndian(std::string_view data, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i)
    value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(byteAt(data, at + i))) << (8 * i);
  return value;
}
inline void get(std::string_view data, std::size_t at, char& value) {
  value = byteAt(data, at);
}
inline void get(std::string_view data, std::size_t at, std::uint8_t& value) {
  value = static_cast<std::uint8_t>(byteAt(data, at));
}
inline void get(std::string_view data, std::size_t at, std::int16_t& value) {
  value = static_cast<std::int16_t>(getLittleEndian(data, at, 2));
}
inline void get(std::string_view data, std::size_t at, std::int32_t& value) {
  value = static_cast<std::int32_t>(getLittleEndian(data, at, 4));
}
template <std::size_t N>
void get(std::string_view data, std::size_t at, store::FixedString<N>& value) {
  value.clear();
  if (at < data.size()) std::memcpy(value.data(), data.data() + at, std::min(N, data.size() - at));
}

template <class T>
inline constexpr std::size_t storedWidth = sizeof(T);
template <std::size_t N>
inline constexpr std::size_t storedWidth<store::FixedString<N>> = N;

}  // namespace detail

// A member of a record or of the model, reached by a chain of members.
template <auto First, auto... Rest>
struct Member {
  using Type = typename detail::ChainEnd<First, Rest...>::type;
  template <class O>
  static auto& of(O& owner) {
    return detail::follow<First, Rest...>(owner);
  }
};
template <auto... Chain>
inline constexpr Member<Chain...> member{};

// A field the writer sets itself (a band's place), with no member in the model.
struct Unmodelled {
  using Type = void;
};

// One row of a table: a field's offset and width in THEDATA, its member in the stored record and in
// the model. The width and the two members' types are checked when the table is compiled.
template <std::size_t Offset, std::size_t Width, class Stored, class Modelled>
struct LayoutField {
  static_assert(Width == detail::storedWidth<typename Stored::Type>, "the width is not the stored member's");
  static_assert(Offset + Width <= kLayoutDataSize, "the field lies beyond THEDATA");
  static_assert(std::is_same_v<Modelled, Unmodelled> ||
                    std::is_same_v<typename Stored::Type, typename Modelled::Type>,
                "the model's member is not of the stored member's type");
  static constexpr std::size_t offset = Offset;
  static constexpr std::size_t width = Width;

  template <class Record>
  static void encode(const Record& record, LayoutData& data) {
    detail::put(data.data(), Offset, Stored::of(record));
  }
  template <class Record>
  static void decode(std::string_view data, Record& record) {
    detail::get(data, Offset, Stored::of(record));
  }
  template <class Model, class Record>
  static void save(const Model& model, Record& record) {
    if constexpr (!std::is_same_v<Modelled, Unmodelled>) Stored::of(record) = Modelled::of(model);
  }
  template <class Record, class Model>
  static void load(const Record& record, Model& model) {
    if constexpr (!std::is_same_v<Modelled, Unmodelled>) Modelled::of(model) = Stored::of(record);
  }
  template <class Record>
  static void keepStored(Record& record, const Record& shown, const Record& stored) {
    if constexpr (!std::is_same_v<Modelled, Unmodelled>) {
      if (Stored::of(record) == Stored::of(shown)) Stored::of(record) = Stored::of(stored);
    }
  }
};

template <std::size_t Offset, std::size_t Width, class Stored, class Modelled = Unmodelled>
constexpr LayoutField<Offset, Width, Stored, Modelled> field(Stored, Modelled = {}) {
  return {};
}

// Header record, RECORDTYPE 'A', BCTYPE 0: the design's paper and default font.
inline constexpr std::tuple kHeaderFields{
    // clang-format off
    //                off width  stored record                               design model
    field<  0,   1>(member<&LayoutHeader::PAPERSCALE>,           member<&DesignerClass::PAPERSCALE>),  // '1' thousandths of an inch, 'M' millimetres
    field<  1,   1>(member<&LayoutHeader::ORIENTATION>,          member<&DesignerClass::ORIENTATION>),  // 'P' portrait, 'L' landscape
    field<  2,   4>(member<&LayoutHeader::paper, &PaperSize::WIDTH>,       member<&DesignerClass::PAPERCTRL, &ScreenControlClass::WIDTH>),
    field<  6,   4>(member<&LayoutHeader::paper, &PaperSize::HEIGHT>,      member<&DesignerClass::PAPERCTRL, &ScreenControlClass::HEIGHT>),
    field< 10,   4>(member<&LayoutHeader::detailArea, &DetailArea::XPOS>,   member<&DesignerClass::DETAILAREA, &ScreenControlClass::XPOS>),
    field< 14,   4>(member<&LayoutHeader::detailArea, &DetailArea::YPOS>,   member<&DesignerClass::DETAILAREA, &ScreenControlClass::YPOS>),
    field< 18,   4>(member<&LayoutHeader::detailArea, &DetailArea::WIDTH>,  member<&DesignerClass::DETAILAREA, &ScreenControlClass::WIDTH>),
    field< 22,   4>(member<&LayoutHeader::detailArea, &DetailArea::HEIGHT>, member<&DesignerClass::DETAILAREA, &ScreenControlClass::HEIGHT>),
    field< 26,  64>(member<&LayoutHeader::FONTNAME>,             member<&DesignerClass::FONTNAME>),
    field< 90,   2>(member<&LayoutHeader::FONTSTYLE>,            member<&DesignerClass::FONTSTYLE>),
    field< 92,   2>(member<&LayoutHeader::FONTSIZE>,             member<&DesignerClass::FONTSIZE>),
    field< 94,   4>(member<&LayoutHeader::FONTCOLOR>,            member<&DesignerClass::FONTCOLOR>),
    // 98..499 spaces
    // clang-format on
};

// Band record, RECORDTYPE 'B', BCTYPE = band type (4 form, 5 header, 6 footer, 7 detail).
inline constexpr std::tuple kBandFields{
    // clang-format off
    //              off width  stored record                       design model
    field<  0,   1>(member<&LayoutBand::bandPosition>),    // the band's place, set by the writer
    field<  1,   4>(member<&LayoutBand::XPOS>,             member<&BandClass::CTRL, &ScreenControlClass::XPOS>),
    field<  5,   4>(member<&LayoutBand::YPOS>,             member<&BandClass::CTRL, &ScreenControlClass::YPOS>),
    field<  9,   4>(member<&LayoutBand::WIDTH>,            member<&BandClass::CTRL, &ScreenControlClass::WIDTH>),   // -1 = not set
    field< 13,   4>(member<&LayoutBand::HEIGHT>,           member<&BandClass::CTRL, &ScreenControlClass::HEIGHT>),  // -1 = not set
    field< 17,  32>(member<&LayoutBand::BANDNAME>,         member<&BandClass::BANDNAME>),
    field< 49,   1>(member<&LayoutBand::ABSOLUTE>,         member<&BandClass::ABSOLUTE>),
    field< 50,   1>(member<&LayoutBand::PAGEBEFORE>,       member<&BandClass::PAGEBEFORE>),
    field< 51,   1>(member<&LayoutBand::PAGEAFTER>,        member<&BandClass::PAGEAFTER>),
    field< 52,   1>(member<&LayoutBand::WITHPRIOR>,        member<&BandClass::WITHPRIOR>),
    field< 53,   1>(member<&LayoutBand::WITHNEXT>,         member<&BandClass::WITHNEXT>),
    // 54..499 spaces
    // clang-format on
};

// Control record, RECORDTYPE 'C', BCTYPE = control type (1 image ... 8 text field).
inline constexpr std::tuple kControlFields{
    // clang-format off
    //                  off width  stored record                         design model
    field<  0,   1>(member<&LayoutControl::bandPosition>),   // the band's place, set by the writer
    field<  1,   4>(member<&LayoutControl::XPOS>,           member<&ReportControlClass::CTRL, &ScreenControlClass::XPOS>),  // relative to the band
    field<  5,   4>(member<&LayoutControl::YPOS>,           member<&ReportControlClass::CTRL, &ScreenControlClass::YPOS>),
    field<  9,   4>(member<&LayoutControl::WIDTH>,          member<&ReportControlClass::CTRL, &ScreenControlClass::WIDTH>),   // -1 = not set
    field< 13,   4>(member<&LayoutControl::HEIGHT>,         member<&ReportControlClass::CTRL, &ScreenControlClass::HEIGHT>),  // -1 = not set
    field< 17,  32>(member<&LayoutControl::USERFIELDNAME>,  member<&ReportControlClass::USERFIELDNAME>),
    field< 49,  32>(member<&LayoutControl::FIELDNAME>,      member<&ReportControlClass::FIELDNAME>),
    field< 81,   1>(member<&LayoutControl::JUSTIFICATION>,  member<&ReportControlClass::JUSTIFICATION>),  // 'L', 'C', 'R', 'D'
    field< 82,   1>(member<&LayoutControl::RESIZABLE>,      member<&ReportControlClass::RESIZABLE>),
    field< 83, 256>(member<&LayoutControl::PICTURE>,        member<&ReportControlClass::PICTURE>),  // a field picture's first comma stored as '`'
    field<339,   1>(member<&LayoutControl::TRANSPARENT>,    member<&ReportControlClass::TRANSPARENT>),
    field<340,   4>(member<&LayoutControl::LINECOLOR>,      member<&ReportControlClass::LINECOLOR>),
    field<344,   4>(member<&LayoutControl::BOXCOLOR>,       member<&ReportControlClass::BOXCOLOR>),
    field<348,   1>(member<&LayoutControl::BOXROUND>,       member<&ReportControlClass::BOXROUND>),
    field<349,  64>(member<&LayoutControl::FONTNAME>,       member<&ReportControlClass::FONTNAME>),
    field<413,   2>(member<&LayoutControl::FONTSTYLE>,      member<&ReportControlClass::FONTSTYLE>),
    field<415,   2>(member<&LayoutControl::FONTSIZE>,       member<&ReportControlClass::FONTSIZE>),
    field<417,   4>(member<&LayoutControl::FONTCOLOR>,      member<&ReportControlClass::FONTCOLOR>),
    // 421..499 spaces
    // clang-format on
};

// The fields of a table lie one after the other from offset 0, none overlapping, none missing.
template <class... Fields>
consteval bool fieldsFollowOneAnother(const std::tuple<Fields...>&) {
  std::size_t next = 0;
  bool inOrder = true;
  ((inOrder = inOrder && Fields::offset == next, next = Fields::offset + Fields::width), ...);
  return inOrder && next <= kLayoutDataSize;
}
static_assert(fieldsFollowOneAnother(kHeaderFields));
static_assert(fieldsFollowOneAnother(kBandFields));
static_assert(fieldsFollowOneAnother(kControlFields));

template <class Fields, class Record>
void encodeFields(const Fields& fields, const Record& record, LayoutData& data) {
  std::apply([&](auto... f) { (f.encode(record, data), ...); }, fields);
}

template <class Fields, class Record>
void decodeFields(const Fields& fields, std::string_view data, Record& record) {
  std::apply([&](auto... f) { (f.decode(data, record), ...); }, fields);
}

// The model's members into the record (saving), and the record's into the model (loading); fields
// with no member in the model are left as they are.
template <class Fields, class Model, class Record>
void saveFields(const Fields& fields, const Model& model, Record& record) {
  std::apply([&](auto... f) { (f.save(model, record), ...); }, fields);
}

template <class Fields, class Record, class Model>
void loadFields(const Fields& fields, const Record& record, Model& model) {
  std::apply([&](auto... f) { (f.load(record, model), ...); }, fields);
}

// A record saved from the model takes back the stored value of each field that still holds what
// the designer showed of the stored record; a field the user changed keeps the model's value.
template <class Fields, class Record>
void keepStoredFields(const Fields& fields, Record& record, const Record& shown, const Record& stored) {
  std::apply([&](auto... f) { (f.keepStored(record, shown, stored), ...); }, fields);
}

}  // namespace designer
