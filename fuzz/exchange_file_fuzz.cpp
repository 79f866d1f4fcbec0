// Fuzz target: an exchange file handed to the import window, in test mode. The file is a sound
// exchange file of a few designs (one with detail bands its report type lacks) with the input's
// edits anywhere (fuzzing::Damaged); the import window is run on it as a user would: the file
// chosen in the dialog, each report type highlighted in turn and each of its exchange designs
// imported (Import pressed once also where the type shows none), then Close. Whatever the file holds, nothing
// may crash, hang or end the program, and the file handed in must keep its bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "designer/layout_record.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/tag_queues.h"
#include "fuzz/damaged_file.h"
#include "fuzz/window_run.h"
#include "platform/ui/window.h"
#include "setup/exchange_file.h"
#include "setup/import_designs.h"

namespace {

std::string exchangePath;
std::string layoutPath;
std::string exchangeImage;  // the sound exchange file
std::string layoutImage;    // the layout database the designs go into, empty

struct NoProgress : setup::ExchangeProgress {
  void recordCopied(std::int32_t) override {}
  void designDone(std::int32_t) override {}
};

void addContent(std::int32_t design, std::int32_t sequence, const designer::EncodedLayoutRecord& record) {
  R_Content->clear();
  R_C->DESIGNNUMBER = design;
  R_C->SEQUENCENUMBER = sequence;
  R_C->RECORDTYPE.assign(std::string_view(&record.RECORDTYPE, 1));
  R_C->BCTYPE = record.BCTYPE;
  R_C->THEDATA = record.THEDATA;
  R_Content->add();
}

// The design database (two report types, a band of the first) and an exchange file of three of its
// designs: a header, bands and controls each, the third with a detail band numbered 3.
bool makeFiles(const std::string& folder) {
  frame::DesignerTexts.load(folder + "/no-translation.ini");
  Glo_RptDes1_Name.assign(folder + "/main.db");
  Glo_Layoutfile_Name.assign(folder + "/source.db");
  SETRPTDESFILENAMES();
  for (store::Table* table : std::initializer_list<store::Table*>{&R_Types.get(), &R_BonTypes.get(),
                                                                  &R_Design.get(), &R_Content.get()})
    if (!table->create() || !table->open()) return false;
  for (std::int32_t type : {1, 2}) {
    R_Types->clear();
    R_T->TYPENUMBER = type;
    R_T->TYPENAME.assign(type == 1 ? "Invoice" : "Order");
    R_T->NUMBEROFDETAILS = 1;
    R_Types->add();
  }
  R_BonTypes->clear();
  R_B->TYPENUMBER = 1;
  R_B->DETAILNUMBER = 1;
  R_B->DETAILNAME.assign("Lines");
  R_BonTypes->add();
  for (std::int32_t design : {1, 2, 3}) {
    R_Design->clear();
    R_D->DESIGNNUMBER = design;
    R_D->TYPENUMBER = design == 2 ? 2 : 1;
    R_D->DESIGNNAME.assign("Design " + std::to_string(design));
    R_Design->add();
    designer::LayoutHeader header;
    header.BCTYPE = design == 3 ? 1 : designer::kPlaceNumberedHeader;  // 1: bands by detail number
    addContent(design, 1, designer::encodeLayoutHeader(header));
    designer::LayoutBand band;
    band.bandPosition = designer::kFirstDetailPosition;
    band.BANDNAME.assign("Lines");
    addContent(design, 2, designer::encodeLayoutBand(band));
    band.bandPosition = designer::kFirstDetailPosition + 2;  // detail 3, which no type has
    band.BANDNAME.assign("Totals");
    addContent(design, 3, designer::encodeLayoutBand(band));
    for (std::int32_t control = 4; control <= 8; ++control) {
      designer::LayoutControl field;
      field.CONTROLTYPE = static_cast<std::uint8_t>(1 + control % 8);
      field.bandPosition = designer::kFirstDetailPosition;
      field.XPOS = 100 * control;
      field.PICTURE.assign("@s20");
      addContent(design, control, designer::encodeLayoutControl(field));
    }
    TAG::R_D->add({design});
  }
  exchangePath = folder + "/designs.tps";
  GLO_EXPORTFILENAME.assign(exchangePath);
  SetExchangeTableNames();
  NoProgress progress;
  if (setup::WriteDesignsToNewExchangeFile(progress) != 3) return false;
  TAG::R_D->free();
  // The designs go into a layout database of their own.
  R_Design->close();
  R_Content->close();
  layoutPath = folder + "/layout.db";
  Glo_Layoutfile_Name.assign(layoutPath);
  SETRPTDESFILENAMES();
  if (!R_Design->create() || !R_Content->create()) return false;
  for (store::Table* table : AllDesignTables())
    table->close();
  exchangeImage = fuzzing::ReadWholeFile(exchangePath);
  layoutImage = fuzzing::ReadWholeFile(layoutPath);
  return !exchangeImage.empty() && !layoutImage.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::PrepareWindowFuzzing(makeFiles);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string handedIn = fuzzing::Damaged(exchangeImage, data, size);
  fuzzing::WriteDatabaseFile(exchangePath, handedIn);
  fuzzing::WriteDatabaseFile(layoutPath, layoutImage);

  ui::test::TestRuntime rt;
  bool ended = false;
  int thread = 0;
  rt.answerFile(exchangePath);
  fuzzing::WithoutHalt([&] {
    thread = rt.start([&] {
      setup::ImportDesigns();
      ended = true;
    });
  });
  fuzzing::RunUntil(rt, [&] { return ended || rt.window(thread) != nullptr; });
  if (!ended) {
    ui::Window& window = *rt.window(thread);
    const int types = window.control("?LIST:2");
    const int designs = window.control("?LIST");
    const std::size_t typeRows = std::min<std::size_t>(window.rows(types).size(), 4);
    for (std::size_t type = 1; type <= typeRows; ++type) {
      fuzzing::WithoutHalt([&] { rt.clickRow(thread, types, static_cast<int>(type)); });
      const std::size_t designRows = std::min<std::size_t>(window.rows(designs).size(), 4);
      for (std::size_t design = 1; design <= std::max<std::size_t>(designRows, 1); ++design) {
        fuzzing::WithoutHalt([&] {
          if (design <= designRows) rt.clickRow(thread, designs, static_cast<int>(design));
          rt.post(ui::Event::Accepted, "?IMPORTBUTTON", thread);
        });
        fuzzing::RunUntil(rt, [&] { return window.property("?LOC:COUNTER", ui::Prop::Hide).number() == 1; });
      }
    }
    fuzzing::WithoutHalt([&] { rt.post(ui::Event::Accepted, "?OK", thread); });
    fuzzing::RunUntil(rt, [&] { return ended; });
  }
  if (fuzzing::ReadWholeFile(exchangePath) != handedIn) __builtin_trap();
  return 0;
}
