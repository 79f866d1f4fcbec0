// Writing tagged designs to the exchange file, one design per transaction. Layer: setup/; tables
// through platform/store, the walk over a design's records through designer/.
#include "setup/exchange_file.h"

#include <string>
#include <string_view>
#include <vector>

#include "designer/layout_record_walker.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/tag_queues.h"
#include "platform/ui/message.h"

namespace setup {

namespace {

constexpr double kLockWaitSeconds = 2;

using frame::DesignerTexts;

// The caption is not among the translated texts.
constexpr std::string_view kCannotExportCaption = "Error in Export";

void showCannotExport(int code, const std::string& text) {
  ui::message(std::string(DesignerTexts.MsgCanNotExport.clipped()) + " " + std::to_string(code) + ", " + text,
              kCannotExportCaption, {}, ui::Button::Ok);
}

// Writes the design in R_Design's buffer and its content records; false, with the store's error
// current, when any of it could not be written or read (the caller rolls the design back).
bool writeDesign(ExchangeProgress& progress) {
  E_Design->clear();
  E_D->DESIGNNUMBER = R_D->DESIGNNUMBER;
  E_D->TYPENUMBER = R_D->TYPENUMBER;
  E_D->DESIGNNAME = R_D->DESIGNNAME;
  if (!E_Design->add()) return false;
  std::int32_t counter = 0;
  designer::LayoutRecordWalker walk(*R_Content, R_C_DESIGNNUMBERSEQ, R_D->DESIGNNUMBER);
  while (walk.next()) {
    progress.recordCopied(++counter);
    E_Content->clear();
    *E_C = *R_C;  // design number, sequence number, record type, band or control type, data
    if (!E_Content->add()) return false;
  }
  if (walk.errorCode() == 0 || walk.errorCode() == store::RecordNotAvailable) return true;
  DesignSession().setError(walk.errorCode());  // the read that ended the walk failed
  return false;
}

int writeTaggedDesigns(bool newFile, ExchangeProgress& progress) {
  if (newFile) {
    // An existing table is emptied; the open below finds what this could not make.
    E_Content->create();
    E_Content->close();
    E_Design->create();
    E_Design->close();
  }
  E_Content->open(store::ReadWriteDenyWrite);
  E_Design->open(store::ReadWriteDenyWrite);
  const std::vector<TAG::R_D_Entry> tags(TAG::R_D->begin(), TAG::R_D->end());  // ascending
  const std::size_t total = tags.size();
  int written = 0;
  for (std::size_t i = 1; i <= total; ++i) {
    R_D->DESIGNNUMBER = tags[i - 1].DESIGNNUMBER;
    if (!R_Design->get(R_D_DESIGNNUMBERKEY)) continue;  // deleted since it was tagged
    if (!LOGOUT(kLockWaitSeconds, {&E_Design.get(), &E_Content.get()})) {
      showCannotExport(ERRORCODE(), ERROR());
    } else if (!writeDesign(progress)) {
      const int code = ERRORCODE();
      const std::string text = ERROR();
      ROLLBACK();
      showCannotExport(code, text);
    } else if (!COMMIT()) {
      showCannotExport(ERRORCODE(), ERROR());
    } else {
      ++written;
      progress.designDone(static_cast<std::int32_t>(i * 100 / total));  // a refused design leaves it
    }
  }
  E_Content->close();
  E_Design->close();
  return written;
}

}  // namespace

int WriteDesignsToNewExchangeFile(ExchangeProgress& progress) {
  return writeTaggedDesigns(true, progress);
}

int AppendDesignsToExchangeFile(ExchangeProgress& progress) {
  return writeTaggedDesigns(false, progress);
}

}  // namespace setup
