// The tool window's styles and sizes, and the designer's side of its settings and of its current
// control. Layer: designer/ (model); posts user events, opens no window.
#include "designer/tool_settings.h"

#include "designer/designer_events.h"
#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/layout_record.h"
#include "platform/ui/threads.h"

namespace designer {

namespace {

// The weight StyleOfChecks gives for bold; ChecksOfStyle counts a style as bold only when every
// bit of this value is set, so plain 400 reads back as not bold.
constexpr std::int32_t kBoldWeight = 700;  // 2BCh
constexpr std::int32_t kItalicBit = 0x1000;
constexpr std::int32_t kUnderlineBit = 0x2000;

// What announce compares with the last announcement, field by field; nothing when no control is
// current.
std::optional<CurrentControlAnnouncer::Shown> shownOf(const DesignerClass& designer) {
  const ReportControlClass* control = CurrentReportControl(designer);
  if (!control) return std::nullopt;
  return CurrentControlAnnouncer::Shown{designer.CURRENTCONTROL, control->CONTROLTYPE, control->FONTNAME,
                                        control->FONTSTYLE,      control->FONTSIZE,    control->FONTCOLOR,
                                        control->JUSTIFICATION,  control->PICTURE};
}

// The control of that window number in any band, leaving every band's current entry where it is.
ReportControlClass* controlNumbered(const DesignerClass& designer, std::int32_t number) {
  // Number 0 matches no control; a band without a control list and a control without a window
  // control are skipped.
  if (!designer.BANDS || number == 0) return nullptr;
  for (const auto& band : *designer.BANDS)
    if (band->BANDCONTROLS)
      for (const auto& control : *band->BANDCONTROLS)
        if (control->CTRL && control->CTRL->CTRLNO == number) return control.get();
  return nullptr;
}

}  // namespace

// A control only when the designer's selection is a single selected control; a negative current
// band is looked up as band 0.
ReportControlClass* CurrentReportControl(const DesignerClass& designer) {
  if (designer.SELECTEDCTRL != SelectedControl) return nullptr;
  BandClass* band =
      designer.band(static_cast<std::size_t>(designer.CURRENTBAND > 0 ? designer.CURRENTBAND : 0));
  return band ? band->FindBandControl(designer.CURRENTCONTROL) : nullptr;
}

std::int32_t StyleOfChecks(bool bold, bool italic, bool underline) {
  // Bold with italic gives 700 + 4096 = 4796, which ChecksOfStyle reads back as bold and italic,
  // since 4796 & 700 is 700.
  const std::int32_t weight = bold ? kBoldWeight : (italic || underline ? 0 : 400);
  return weight + (italic ? kItalicBit : 0) + (underline ? kUnderlineBit : 0);
}

StyleChecks ChecksOfStyle(std::int32_t style) {
  if (style == 0) style = 400;
  return {(style & kBoldWeight) == kBoldWeight, (style & kItalicBit) != 0, (style & kUnderlineBit) != 0};
}

const std::vector<std::int16_t>& ToolFontSizes() {
  // Built once, on the first call: 8 to 11, then 12, 14 up to 28, then 36, 48 and 72, 16 sizes in
  // all.
  static const std::vector<std::int16_t> sizes = [] {
    std::vector<std::int16_t> list{8, 9, 10, 11};
    for (std::int16_t size = 12; size <= 28; size += 2)
      list.push_back(size);
    list.insert(list.end(), {36, 48, 72});
    return list;
  }();
  return sizes;
}

void ApplyToolSettings(DesignerClass& designer) {
  const ToolSettingsGroup& settings = Glo_ToolSettings;
  ReportControlClass* control = CurrentReportControl(designer);
  // When the current control is the one the settings came from, it is shown selected; otherwise it
  // is looked up by number in every band, so settings meant for a control that stopped being
  // current still reach it and the selection is left alone.
  if (control && designer.CURRENTCONTROL == settings.CONTROL) {
    designer.ShowSelectionStatus();
  } else {
    control = controlNumbered(designer, settings.CONTROL);
  }
  if (!control) return;
  control->FONTNAME = settings.FONTNAME;
  control->FONTSTYLE = static_cast<std::int16_t>(settings.STYLE & 0xFFFF);
  control->FONTSIZE = settings.SIZE;
  control->FONTCOLOR = settings.COLOR;
  // 1, 2 and 3 pick 'L', 'C' and 'R'; any other value, 0 included, keeps the control's
  // justification.
  if (settings.JUSTIFICATION >= 1 && settings.JUSTIFICATION <= 3)
    control->JUSTIFICATION = "LCR"[settings.JUSTIFICATION - 1];
  const std::uint8_t type = control->CONTROLTYPE;
  if (type == ImageControl || type == StringControl || type == FieldControl) control->PICTURE = settings.TEXT;
  control->ApplyControlProperties();
  designer.RefreshDesignWindow();
  designer.DESIGNCHANGED = 1;
}

void CurrentControlAnnouncer::announce(const DesignerClass& designer) {
  // With no tool window running the thread is forgotten, so the next one started counts as new and
  // is told from scratch.
  if (Glo_ToolboxThread == 0) {
    toolboxThread_ = 0;
    return;
  }
  if (Glo_ToolboxThread != toolboxThread_) {
    toolboxThread_ = Glo_ToolboxThread;
    told_ = false;
  }
  const std::optional<Shown> now = shownOf(designer);
  // Nothing is posted when nothing changed since the tool window was told; a new tool window with
  // no current control gets no event either, but counts as told with no control.
  if (told_ && now == shown_) return;
  if (now) {
    ui::post(DesignerEvent::ControlSelected, 0, toolboxThread_);
  } else if (told_ && shown_) {
    ui::post(DesignerEvent::NothingSelected, 0, toolboxThread_);
  }
  told_ = true;
  shown_ = now;
}

void CurrentControlAnnouncer::note(const DesignerClass& designer) {
  shown_ = shownOf(designer);
}

}  // namespace designer
