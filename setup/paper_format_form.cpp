// The paper-format form: a format's name, scale, orientation and size, with its prompts, the
// scale list and the buttons in the translation's words. Layer: setup/.
#include <string>

#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/referential_integrity.h"
#include "frame/update_form.h"
#include "resources/paper_format_form_window.h"
#include "setup/paper_formats.h"

namespace setup {

namespace {

using frame::DesignerTexts;
using ui::Prop;

// What a new format starts with: these fixed texts, whatever the translation calls the scales, so
// that a translated scale list shows no scale chosen until the user picks one.
constexpr const char* kPrimedScale = "1/1000 inch";
constexpr const char* kPrimedOrientation = "Portrait";

class PaperFormatForm : public frame::UpdateForm {
 public:
  using UpdateForm::UpdateForm;

 protected:
  void opened() override {
    ui::Window& w = *window();
    const auto& t = DesignerTexts;
    const std::pair<const char*, std::string> texts[] = {
        {"?TAB:1", t.TabGeneral.str()},
        {"?PAP:FORMATNAME:PROMPT", t.PaperFormatNamePrompt.str()},
        {"?PAP:PAPERSCALE:PROMPT", t.PaperFormatScalePrompt.str()},
        {"?PAP:PAPERORIENTATION:PROMPT", t.PaperFormatOrientPrompt.str()},
        {"?OPTION1", t.PaperFormatPaperSizeText.str()},
        {"?PAP:PAPERWIDTH:PROMPT", t.PromptWidth.str()},
        {"?PAP:PAPERHEIGHT:PROMPT", t.PromptHeight.str()},
        {"?HELP", t.TextButtonHelp.str()},
    };
    for (const auto& [use, text] : texts)
      w.setProperty(use, Prop::Text, text);
    w.setProperty("?HELP", Prop::Tip, t.TipButtonHelp.str());
    w.setProperty("?R_P:PAPERSCALE", Prop::From,
                  t.PaperFormatScaleThous.str() + "|" + t.PaperFormatScaleMM.str());
  }
};

}  // namespace

void UpdatePaperFormat() {
  static frame::FormHistory history;
  const auto& t = DesignerTexts;
  PaperFormatForm form(
      {
          .table = &*R_Pformats,
          .tables = {R_Pformats},
          .window = &resources::paperFormatFormWindow(),
          .insertCaption = t.TextButtonNew.str(),
          .changeCaption = t.TextButtonChange.str(),
          .prime =
              [] {
                R_P->PAPERSCALE = kPrimedScale;
                R_P->PAPERORIENTATION = kPrimedOrientation;
              },
          .uniqueKeys = {{R_P_FORMATKEY, "Format order"}},
          .deleteRecord = DeletePaperFormatChecked,
          .updateRecord = UpdatePaperFormatChecked,
          .saveLinkValue = SavePaperFormatLinkValue,
          .fields = {{"?R_P:FORMATNAME", "FORMATNAME"},
                     {"?R_P:PAPERSCALE", "PAPERSCALE"},
                     {"?R_P:PAPERORIENTATION", "PAPERORIENTATION"},
                     {"?R_P:PAPERWIDTH", "PAPERWIDTH"},
                     {"?R_P:PAPERHEIGHT", "PAPERHEIGHT"}},
          .cancelUse = "?CANCEL",
      },
      history);
  form.run();
}

}  // namespace setup
