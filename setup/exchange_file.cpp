// Writing tagged designs to the exchange file, each run in one transaction: a New file all or
// nothing, an Append with a nested transaction per design. Layer: setup/; tables through platform/store, the
// walk over a design's records through designer/.
#include "setup/exchange_file.h"

#include <string>
#include <string_view>
#include <vector>

#include "designer/layout_record_walker.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/tag_queues.h"
#include "platform/files/file_system.h"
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

// The content records of the design in R_Design's buffer, read whole from R_Content; false, with the
// store's error current, when they cannot be read.
bool readContent(std::vector<ContentRecord>& records) {
  records.clear();
  designer::LayoutRecordWalker walk(*R_Content, R_C_DESIGNNUMBERSEQ, R_D->DESIGNNUMBER);
  while (walk.next())
    records.push_back(*R_C);  // design number, sequence number, record type, band or control type, data
  if (walk.errorCode() == 0 || walk.errorCode() == store::RecordNotAvailable) return true;
  DesignSession().setError(walk.errorCode());  // the read that ended the walk failed
  return false;
}

// Adds the design in R_Design's buffer and its content records to the exchange file; false, with the
// store's error current, at the first that the file does not take.
bool addDesign(const std::vector<ContentRecord>& records, ExchangeProgress& progress) {
  E_Design->clear();
  E_D->DESIGNNUMBER = R_D->DESIGNNUMBER;
  E_D->TYPENUMBER = R_D->TYPENUMBER;
  E_D->DESIGNNAME = R_D->DESIGNNAME;
  if (!E_Design->add()) return false;
  std::int32_t counter = 0;
  for (const ContentRecord& record : records) {
    progress.recordCopied(++counter);
    E_Content->clear();
    *E_C = record;
    if (!E_Content->add()) return false;
  }
  return true;
}

// Opens an exchange table for a New file, letting others only read. One that is missing, laid out
// otherwise or whose keys must be rebuilt is made anew first (New file empties it in any case); one
// that cannot be read (damaged, no database, locked) is left alone.
bool openForNewFile(store::Table& table) {
  if (table.open(store::ReadWriteDenyWrite)) return true;
  const int code = ERRORCODE();
  if (code != store::FileNotFound && code != store::InvalidRecordDeclaration &&
      code != store::KeysMustBeRebuilt)
    return false;
  return table.create() && table.open(store::ReadWriteDenyWrite);
}

// Deletes every record of an open table.
bool emptyTable(store::Table& table) {
  if (!table.set()) return false;
  while (table.next())
    if (!table.erase()) return false;
  return ERRORCODE() == store::RecordNotAvailable;
}

// What writeNewFile answers when the exchange file itself failed.
constexpr int kFileFailed = -1;

// New file: the exchange file's tables emptied and the tagged designs written in one transaction, so
// that the file is the old one or the new one whole, whatever stops the write (a failure, a full
// disk, the program ended). A tagged design whose records cannot be read from this database is left
// out with the message; any failure of the exchange file itself ends the write with one message and
// leaves the file as it was, answering kFileFailed.
int writeNewFile(const std::vector<TAG::R_D_Entry>& tags, ExchangeProgress& progress) {
  // A failure of the file: what was written is rolled back, then the store's answer is shown.
  auto fail = [](bool inTransaction) {
    const int code = ERRORCODE();
    const std::string text = ERROR();
    if (inTransaction) ROLLBACK();
    showCannotExport(code, text);
    return kFileFailed;
  };
  const bool opened = openForNewFile(*E_Content) && openForNewFile(*E_Design);
  if (!opened || !LOGOUT(kLockWaitSeconds, {&E_Design.get(), &E_Content.get()})) return fail(false);
  if (!emptyTable(*E_Content) || !emptyTable(*E_Design)) return fail(true);
  const std::size_t total = tags.size();
  int written = 0;
  std::vector<ContentRecord> records;
  for (std::size_t i = 1; i <= total; ++i) {
    R_D->DESIGNNUMBER = tags[i - 1].DESIGNNUMBER;
    if (!R_Design->get(R_D_DESIGNNUMBERKEY)) continue;  // deleted since it was tagged
    if (!readContent(records)) {
      showCannotExport(ERRORCODE(), ERROR());
      continue;  // a design left out leaves the bar where it was
    }
    if (!addDesign(records, progress)) return fail(true);
    ++written;
    progress.designDone(static_cast<std::int32_t>(i * 100 / total));
  }
  return COMMIT() ? written : fail(false);
}

// Append: the designs added in one transaction, committed once, each inside a nested transaction
// of its own, so that a design the file refuses (its number or its (type, name) pair already there,
// a record it does not take) is rolled back alone with its message and the others are kept; so is
// a design whose records cannot be read from this database. A failure that is not a refusal of the
// file's keys is shown once: on a full disk every design after it fails the same way. Nothing is
// kept when the run cannot be committed.
int appendDesigns(const std::vector<TAG::R_D_Entry>& tags, ExchangeProgress& progress) {
  bool failureShown = false;
  auto refused = [&failureShown](int code, const std::string& text) {
    if (code != store::DuplicateKey && failureShown) return;
    failureShown = failureShown || code != store::DuplicateKey;
    showCannotExport(code, text);
  };
  if (!E_Content->open(store::ReadWriteDenyWrite) || !E_Design->open(store::ReadWriteDenyWrite) ||
      !E_Design->stream()) {
    refused(ERRORCODE(), ERROR());
    return 0;
  }
  const std::size_t total = tags.size();
  int written = 0;
  std::vector<ContentRecord> records;
  for (std::size_t i = 1; i <= total; ++i) {
    R_D->DESIGNNUMBER = tags[i - 1].DESIGNNUMBER;
    if (!R_Design->get(R_D_DESIGNNUMBERKEY)) continue;  // deleted since it was tagged
    if (!readContent(records)) {
      showCannotExport(ERRORCODE(), ERROR());  // this design's own records
    } else if (!LOGOUT(kLockWaitSeconds, {&E_Design.get(), &E_Content.get()})) {
      refused(ERRORCODE(), ERROR());
    } else if (!addDesign(records, progress)) {
      const int code = ERRORCODE();
      const std::string text = ERROR();
      ROLLBACK();
      refused(code, text);
    } else if (!COMMIT()) {
      refused(ERRORCODE(), ERROR());
    } else {
      ++written;
      progress.designDone(static_cast<std::int32_t>(i * 100 / total));  // a refused design leaves it
    }
  }
  if (E_Design->flush()) return written;
  refused(ERRORCODE(), ERROR());
  return 0;
}

// The file the exchange tables name: Glo:E_Design:Name before its "\!".
std::string exchangeFilePath() {
  const std::string name = E_Design->name();
  return name.substr(0, name.rfind("\\!"));
}

int writeTaggedDesigns(bool newFile, ExchangeProgress& progress) {
  const std::vector<TAG::R_D_Entry> tags(TAG::R_D->begin(), TAG::R_D->end());  // ascending
  const bool fileWasThere = files::isFile(exchangeFilePath());
  const int written = newFile ? writeNewFile(tags, progress) : appendDesigns(tags, progress);
  E_Content->close();
  E_Design->close();
  if (written != kFileFailed) return written;
  // A New file that failed where there was no file leaves none: not the empty file the store began,
  // nor one whose tables hold no design, which the import would offer as an exchange file.
  if (!fileWasThere) E_Design->remove();
  return 0;
}

}  // namespace

int WriteDesignsToNewExchangeFile(ExchangeProgress& progress) {
  return writeTaggedDesigns(true, progress);
}

int AppendDesignsToExchangeFile(ExchangeProgress& progress) {
  return writeTaggedDesigns(false, progress);
}

}  // namespace setup
