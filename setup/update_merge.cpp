// The update merge's procedure and its progress window. Layer: setup/; a procedure over the window
// runtime; the tables are the catalogue merge's business.
#include "setup/update_merge.h"

#include <string>
#include <string_view>

#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "platform/files/file_system.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/update_merge_window.h"
#include "setup/catalogue_merge.h"
#include "setup/work_pauses.h"

namespace setup {

namespace {

using frame::DesignerTexts;
using ui::Prop;

// A file that comes with an update into the current directory; it goes with the update database.
constexpr std::string_view kUpdateKitLeftover = "RPTDES1.TPB";

// Shows the merge's step and percentage in the update window, pausing now and then so that the
// window is drawn and the program's other windows answer meanwhile. The window takes no input: a
// request to close it waits until the merge has ended, when the window closes anyway.
class WindowProgress : public MergeProgress {
 public:
  explicit WindowProgress(ui::Window& window) : window_(window), pauses_(window) {}

  void stepStarted(std::string_view caption) override {
    window_.setProperty("?LOC:FILENAME", Prop::Text, std::string(caption));
    shown_ = -1;
    progressed(0);
  }
  void progressed(int percent) override {
    if (percent != shown_) {
      shown_ = percent;
      window_.setProperty("?LOC:PERCENT", Prop::Progress, percent);
      window_.setProperty("?LOC:PERCENT:2", Prop::Text, std::to_string(percent) + "%");
    }
    pauses_.maybePause();
  }

 private:
  ui::Window& window_;
  WorkPauses pauses_;
  int shown_ = -1;  // the percentage the window shows
};

}  // namespace

bool BuildUpdateTableNames() {
  if (Glo_File_I_Files.isBlank() || !files::isFile(Glo_File_I_Files.clipped())) return false;
  SetUpdateTableNames();
  return true;
}

std::int32_t MergeUpdateDatabase(ui::Window& window) {
  ui::setCursor(ui::Cursor::Wait);
  MergeOutcome outcome;
  {
    WindowProgress progress(window);
    outcome = MergeCatalogue(progress);
  }
  ui::setCursor(ui::Cursor::Normal);
  if (!outcome.succeeded()) {
    // The text asks about restoring; nothing needs restoring, as the merge changed nothing.
    ui::message(std::string(DesignerTexts.MsgThisImportFailed.clipped()) + " (" +
                    std::to_string(outcome.errorCode) + ":" + outcome.errorTable + ")",
                DesignerTexts.MsgCapImportError.clipped(), ui::Icon::Question, ui::Button::Ok);
    return frame::RequestCancelled;
  }
  I_Types->remove();
  files::removeFile(kUpdateKitLeftover);
  return frame::RequestCompleted;
}

void UpdateNewReports() {
  frame::ProcedureRequest request;
  frame::LoadDesignerTexts();
  if (!BuildUpdateTableNames()) {
    request.response = frame::RequestCompleted;
    return;
  }
  ui::Window window(resources::updateMergeWindow());
  window.open();
  window.setProperty(0, Prop::Text, std::string(DesignerTexts.CaptionUpdatingDatabase.clipped()));
  request.response = MergeUpdateDatabase(window);
  window.close();
}

}  // namespace setup
