// Fuzz target: the content records of one stored design, made of any bytes. Each record is
// decoded and encoded again (nothing a field holds may be lost), then the design is loaded into
// the designer, refreshed on a canvas held in memory and saved; saving what that save loads
// again must store the same records (load, refresh and save settle after one round trip).
//
// Input: records of 502 bytes, the last one shorter: a record type byte (A, B or C by its value
// modulo 3, any byte from F0h up as it is), the band or control type, then the data field.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "designer/designer_object.h"
#include "designer/detail_bands.h"
#include "designer/layout_record.h"
#include "designer/layout_record_walker.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "fuzz/damaged_file.h"
#include "tests/designer/fake_canvas.h"

namespace {

constexpr std::size_t RecordBytes = 2 + designer::kLayoutDataSize;
constexpr std::size_t MostRecords = 64;

struct Stored {
  char type;
  int bctype;
  std::string data;
  bool operator==(const Stored&) const = default;
};

// The design's records as stored, in sequence order.
std::vector<Stored> storedRecords(std::int32_t design) {
  std::vector<Stored> records;
  R_Content->clear();
  R_C->DESIGNNUMBER = design;
  R_Content->setFromBuffer(R_C_DESIGNNUMBERSEQ);
  while (R_Content->next() && R_C->DESIGNNUMBER == design)
    records.push_back({R_C->RECORDTYPE.view()[0], R_C->BCTYPE, std::string(R_C->THEDATA.view())});
  return records;
}

// Loads design `from` into a fresh design, refreshes it and saves it as design `to`.
void roundTrip(std::int32_t from, std::int32_t to) {
  static const std::vector<designer::DetailBandDefinition> details = [] {
    std::vector<designer::DetailBandDefinition> bands(2);
    bands[0].DETAILNUMBER = 1;
    bands[0].DETAILNAME = "Lines";
    bands[1].DETAILNUMBER = 2;
    bands[1].DETAILNAME = "Totals";
    return bands;
  }();
  designer::test::FakeCanvas canvas;
  designer::DesignerClass design;
  design.InitDesign(canvas, details);
  design.LoadLayout(from);
  design.RefreshDesignWindow();
  design.DESIGNCHANGED = 1;
  if (!design.SaveLayout(to)) __builtin_trap();
  design.DisposeDesign();
}

// Every decoded record encodes back to the bytes its fields hold.
void checkDecoding(char type, std::uint8_t bctype, std::string_view data) {
  const designer::LayoutRecord decoded = designer::decodeLayoutRecord(type, bctype, data);
  designer::EncodedLayoutRecord again;
  if (const auto* h = std::get_if<designer::LayoutHeader>(&decoded)) again = designer::encodeLayoutHeader(*h);
  if (const auto* b = std::get_if<designer::LayoutBand>(&decoded)) again = designer::encodeLayoutBand(*b);
  if (const auto* c = std::get_if<designer::LayoutControl>(&decoded))
    again = designer::encodeLayoutControl(*c);
  if (std::holds_alternative<designer::UnknownLayoutRecord>(decoded)) return;
  if (designer::decodeLayoutRecord(again.RECORDTYPE, again.BCTYPE, again.THEDATA.view()) != decoded)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string folder = fuzzing::MakeScratchFolder();
  frame::DesignerTexts.load(folder + "/no-translation.ini");
  Glo_R_Content_Name.assign(folder + "/layout.db\\!Contents");
  if (!R_Content->create() || !R_Content->open()) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The design as the input gives it: design 1, sequence numbers from 1.
  R_Content->close();
  if (!R_Content->create() || !R_Content->open()) __builtin_trap();
  R_Content->stream();
  std::int32_t sequence = 0;
  for (std::size_t at = 0; at < size && sequence < static_cast<std::int32_t>(MostRecords);
       at += RecordBytes) {
    const std::uint8_t kind = data[at];
    const char type = kind >= 0xF0 ? static_cast<char>(kind) : "ABC"[kind % 3];
    const std::uint8_t bctype = at + 1 < size ? data[at + 1] : 0;
    const std::size_t end = std::min(size, at + RecordBytes);
    const std::string_view field(reinterpret_cast<const char*>(data) + std::min(end, at + 2),
                                 end - std::min(end, at + 2));
    checkDecoding(type, bctype, field);
    R_Content->clear();
    R_C->DESIGNNUMBER = 1;
    R_C->SEQUENCENUMBER = ++sequence;
    R_C->RECORDTYPE.assign(std::string_view(&type, 1));
    R_C->BCTYPE = bctype;
    R_C->THEDATA = field;
    if (!R_Content->add()) __builtin_trap();
  }
  R_Content->flush();

  roundTrip(1, 2);
  roundTrip(2, 3);
  if (storedRecords(2) != storedRecords(3)) __builtin_trap();
  return 0;
}
