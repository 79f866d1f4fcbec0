// The designer window on a real window in test mode: a person begins a design for a report type,
// drops fields and places tools on its bands, moves a control, saves it under a name, closes with
// and without changes, reopens it and finds the same stored records; deleting the open design and
// the standard design; a second start; and the menu rules. The screenshot shows a design open.
#include <gtest/gtest.h>

#include <QImage>

#include "designer/stored_designs.h"
#include "platform/ui/message.h"
#include "tests/designer/designer_window_fixture.h"

namespace designer::test {
namespace {

using ui::Button;
using ui::Event;
using ui::Key;
using ui::Prop;

class DesignerWindowTest : public DesignerWindowFixture {
 protected:
  // The records without their sequence numbers, sorted.
  static std::vector<ContentRow> unordered(std::vector<ContentRow> rows) {
    for (ContentRow& row : rows)
      std::get<0>(row) = 0;
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  // A new Invoices design with a Customer field in the page header, an Amount field and a box in
  // the detail band, the box moved one step right; the selection on the box.
  void buildInvoiceDesign() {
    newDesign("Invoices");
    ASSERT_NE(Glo_ToolboxThread, 0) << "the tool window starts with the design";
    const Box header = bandBox(kPageHeader);
    const Box lines = bandBox(kLines);
    dropField(0, header.x + 300, header.y + 40);  // Customer
    dropField(1, lines.x + 200, lines.y + 20);    // Amount
    placeTool(ToolBox, lines.x + 2500, lines.y + 30);
    rt_.pressKey(designer_, 0, Key::Right);
  }
};

TEST_F(DesignerWindowTest, StartsWithoutADesignAndOnlyTheFileCommandsThatNeedNone) {
  startDesigner();
  EXPECT_EQ(title(), "Report Designer");
  EXPECT_EQ(Glo_DesignerInstanceThread, designer_);
  EXPECT_EQ(Glo_DesignerThread, designer_);
  EXPECT_EQ(Glo_DesignerHandle, &designerWindow());
  ASSERT_NE(Glo_Designer, nullptr);
  for (int control : {Item::New, Item::Open, Item::Exit, Item::NewButton, Item::OpenButton, Item::ExitButton,
                      Item::ToolboxButton})
    EXPECT_EQ(disabled(control), 0) << control;
  // Nothing to save without a design; no exchange of designs is offered by this program.
  for (int control :
       {Item::SaveAs, Item::Save, Item::Delete, Item::Report, Item::Bands, Item::Controls, Item::SaveButton,
        Item::SaveAsButton, Item::StepSize, Item::AlignLeftButton, Item::ImportLayout, Item::ExportLayout})
    EXPECT_EQ(disabled(control), 1) << control;
  EXPECT_EQ(rt_.shownText(designer_, Item::New), "&New layout");
  EXPECT_EQ(designerWindow().property(Item::SaveButton, Prop::Tip).text(), "Save layout");
  menu(Item::Exit);
  EXPECT_TRUE(returned_);
  EXPECT_EQ(response_, frame::RequestCancelled);
  EXPECT_EQ(Glo_DesignerInstanceThread, 0);
  EXPECT_EQ(Glo_Designer, nullptr);
}

// The whole path: New, fields dropped, a tool placed, a move, Save as, closing, reopening, and the
// stored records written again unchanged.
TEST_F(DesignerWindowTest, ADesignIsBegunLaidOutSavedClosedAndReopened) {
  startDesigner();
  buildInvoiceDesign();
  EXPECT_EQ(title(), "Report Designer (Invoices / Not saved)");
  EXPECT_EQ(disabled(Item::Report), 0);
  EXPECT_EQ(disabled(Item::SaveAs), 0);
  EXPECT_EQ(disabled(Item::Save), 1) << "not stored yet";
  EXPECT_EQ(disabled(Item::ReportProperties), 0);
  EXPECT_EQ(disabled(Item::PaperFormats), 1) << "the paper-format browse is not part of the designer";

  const auto header = controlsOf(kPageHeader);
  ASSERT_EQ(header.size(), 1u);
  EXPECT_EQ(header[0]->CONTROLTYPE, FieldControl);
  EXPECT_EQ(header[0]->FIELDNAME, "CUS:Name");
  EXPECT_EQ(header[0]->USERFIELDNAME, "Customer");
  EXPECT_EQ(header[0]->JUSTIFICATION, 'L');
  EXPECT_EQ(header[0]->FONTNAME, "Arial");
  EXPECT_EQ(header[0]->CTRL->XPOS, 300);
  EXPECT_EQ(header[0]->CTRL->YPOS, 40);
  const auto lines = controlsOf(kLines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->PICTURE, "@n10`.2") << "the picture's first comma as a grave accent";
  EXPECT_EQ(lines[0]->RESIZABLE, 1) << "the field's own resize flag";
  EXPECT_EQ(lines[1]->CONTROLTYPE, BoxControl);
  EXPECT_EQ(lines[1]->BOXCOLOR, 0xFF0000);
  EXPECT_EQ(lines[1]->CTRL->XPOS, 2540) << "placed at 2500, moved one step of 40 right";
  EXPECT_EQ(GLO_CONTROL_DROPPING, ToolArrow) << "the tool is used up";
  EXPECT_EQ(design().DESIGNCHANGED, 1);
  const std::vector<int>& told = StandInToolbox::received();
  EXPECT_EQ(std::count(told.begin(), told.end(), DesignerEvent::ControlSelected), 3);
  EXPECT_EQ(std::count(told.begin(), told.end(), DesignerEvent::ToolConsumed), 1);

  saveAs("Monthly");
  EXPECT_EQ(title(), "Report Designer (Invoices / Monthly)");
  EXPECT_EQ(design().DESIGNCHANGED, 0);
  EXPECT_EQ(storedDesigns(), (std::vector<DesignRow>{{1, 1, "Monthly"}}));
  const std::vector<ContentRow> stored = contentOf(1);
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(std::get<1>(stored.front()), "A");
  EXPECT_EQ(
      std::count_if(stored.begin(), stored.end(), [](const ContentRow& r) { return std::get<1>(r) == "C"; }),
      3);
  EXPECT_EQ(disabled(Item::Save), 0);
  EXPECT_EQ(disabled(Item::Delete), 0);

  menu(Item::Exit);  // nothing changed since the save: no question
  EXPECT_TRUE(rt_.messages().empty());
  ASSERT_TRUE(returned_);
  EXPECT_EQ(Glo_ToolboxThread, 0) << "the tool window closes with the designer";

  startDesigner();
  open("Invoices", "Monthly");
  EXPECT_EQ(title(), "Report Designer (Invoices / Monthly)");
  const auto reopened = controlsOf(kLines);
  ASSERT_EQ(reopened.size(), 2u);
  const auto box = std::find_if(reopened.begin(), reopened.end(),
                                [](const ReportControlClass* c) { return c->CONTROLTYPE == BoxControl; });
  ASSERT_NE(box, reopened.end());
  EXPECT_EQ((*box)->CTRL->XPOS, 2540);
  EXPECT_EQ(controlsOf(kPageHeader).at(0)->FIELDNAME, "CUS:Name");
  menu(Item::Save);
  // A design is read back in key order (by record and control type): the same records, perhaps in
  // another sequence.
  EXPECT_EQ(unordered(contentOf(1)), unordered(stored))
      << "read back and written again, the records are the same";
  menu(Item::Exit);
}

// The closing question: Cancel keeps the window, its tool window and its running mark; No closes
// without saving; Yes on a design never saved opens Save as and closes after the save.
TEST_F(DesignerWindowTest, ClosingWithUnsavedChangesAsks) {
  startDesigner();
  buildInvoiceDesign();
  const int toolbox = Glo_ToolboxThread;

  rt_.answerMessage(Button::Cancel);
  menu(Item::Exit);
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text, "Layout not saved, save now??");
  EXPECT_EQ(rt_.messages()[0].caption, "Not saved");
  EXPECT_EQ(rt_.messages()[0].buttons, Button::Yes | Button::No | Button::Cancel);
  EXPECT_EQ(rt_.messages()[0].defaultButton, Button::Yes);
  EXPECT_FALSE(returned_);
  EXPECT_EQ(Glo_ToolboxThread, toolbox) << "a cancelled close leaves the tool window";
  EXPECT_EQ(Glo_DesignerInstanceThread, designer_);

  rt_.answerMessage(Button::Yes);
  rt_.post(Event::CloseWindow, 0, designer_);
  EXPECT_FALSE(returned_);
  saveAs("Closing");
  EXPECT_TRUE(returned_) << "the window closes once the save succeeded";
  EXPECT_EQ(storedDesigns(), (std::vector<DesignRow>{{1, 1, "Closing"}}));

  startDesigner();
  buildInvoiceDesign();
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
  EXPECT_TRUE(returned_);
  EXPECT_EQ(storedDesigns(), (std::vector<DesignRow>{{1, 1, "Closing"}})) << "No saves nothing";
}

// The Save as a closing question asked for is cancelled: the close does not happen then, nor after
// a later Save as.
TEST_F(DesignerWindowTest, ACancelledSaveAsClearsTheCloseAfterSave) {
  startDesigner();
  buildInvoiceDesign();
  rt_.answerMessage(Button::Yes);
  menu(Item::Exit);
  rt_.post(Event::Accepted, "?CANCEL", designer_);
  EXPECT_FALSE(returned_);
  saveAs("Kept open");
  EXPECT_FALSE(returned_) << "the earlier close is not carried out by this save";
  EXPECT_EQ(title(), "Report Designer (Invoices / Kept open)");
}

// Save As, in the frame, opens with the design's name selected in the entry and the keyboard there:
// what the user types replaces the suggested name.
TEST_F(DesignerWindowTest, SaveAsSuggestsTheNameSelected) {
  startFrame();
  startDesigner();
  buildInvoiceDesign();
  saveAs("Standard");
  rt_.click(designer_, Item::SaveAsButton);
  ASSERT_EQ(title(), "Save Design As");
  const int entry = control(designer_, "?R_D:DESIGNNAME");
  EXPECT_EQ(rt_.focusedControl(designer_), entry);
  EXPECT_EQ(rt_.shownSelection(designer_, entry), "Standard");
  rt_.typeText(designer_, entry, "Second");
  rt_.click(designer_, control(designer_, "?OK"), 4, 4);
  EXPECT_EQ(title(), "Report Designer (Invoices / Second)");
  menu(Item::Exit);
}

// New with unsaved changes answered Yes saves the design (a stored one with Save, no dialog) and
// leaves it open: New must be chosen again.
TEST_F(DesignerWindowTest, NewAfterYesSavesAndKeepsTheDesign) {
  startDesigner();
  buildInvoiceDesign();
  saveAs("First");
  placeTool(ToolLine, bandBox(kLines).x + 4000, bandBox(kLines).y + 20);
  rt_.answerMessage(Button::Yes);
  menu(Item::New);
  EXPECT_EQ(rt_.window(designer_), &designerWindow());
  EXPECT_EQ(designerWindow().property(0, Prop::Text).text(), "Report Designer (Invoices / First)");
  EXPECT_EQ(design().DESIGNCHANGED, 0);
  EXPECT_EQ(controlsOf(kLines).size(), 3u);
  const std::vector<ContentRow> stored = contentOf(1);
  EXPECT_EQ(
      std::count_if(stored.begin(), stored.end(), [](const ContentRow& r) { return std::get<1>(r) == "C"; }),
      4);
  menu(Item::Exit);
}

// A field goes only on the bands its R_F:BAND bits allow, inside a band's box, and only while its
// field record exists; otherwise nothing is added.
TEST_F(DesignerWindowTest, AFieldIsPlacedOnlyWhereItsBandsAllow) {
  startDesigner();
  newDesign("Invoices");
  const Box header = bandBox(kPageHeader);
  const Box lines = bandBox(kLines);
  for (int refused = 0; refused < 2; ++refused)
    rt_.answerMessage(Button::Ok);
  dropField(1, header.x + 100, header.y + 20);  // Amount: detail only
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text, "You can not place this field on the page header");
  EXPECT_EQ(rt_.messages()[0].caption, "Placement on header not allowed");
  EXPECT_EQ(rt_.messages()[0].icon, ui::Icon::Stop);
  dropField(2, lines.x + 100, lines.y + 20);  // Page number: footer only
  EXPECT_EQ(rt_.messages().back().text, "You can not place this field on a detail band");
  dropField(0, lines.x + 100, lines.y + 20);  // Customer: page header or detail
  ASSERT_EQ(controlsOf(kLines).size(), 1u);
  EXPECT_EQ(controlsOf(kLines).at(0)->RESIZABLE, 0) << "Customer's own flag";
  const std::size_t asked = rt_.messages().size();
  dropField(0, 20, 20);  // on the paper's margin, in no band
  EXPECT_EQ(rt_.messages().size(), asked);
  EXPECT_TRUE(controlsOf(kPageHeader).empty());
  {
    // The field's record goes while the tool window still lists it.
    TablesInUse tables{R_Fields};
    R_F->FIELDNUMBER = 12;
    ASSERT_TRUE(R_Fields->get(R_F_FIELDNUMBERKEY));
    ASSERT_TRUE(R_Fields->erase());
  }
  dropField(1, lines.x + 1000, lines.y + 20);
  EXPECT_EQ(controlsOf(kLines).size(), 1u);
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
}

// Deleting the open design takes its records; when it is its type's standard design, the type is
// left with none. The window is reset, and another station can write the rows afterwards.
TEST_F(DesignerWindowTest, DeletingTheOpenStandardDesign) {
  startDesigner();
  buildInvoiceDesign();
  saveAs("Standard");
  {
    TablesInUse tables{R_Types, R_StdDes};
    R_T->TYPENUMBER = 1;
    ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
    R_T->STANDARDDESIGN = 1;
    ASSERT_TRUE(R_Types->put());
    R_S->TYPENR = 1;
    R_S->STANDARDDESIGN = 1;
    ASSERT_TRUE(R_StdDes->add());
  }
  rt_.answerMessage(Button::No);
  menu(Item::Delete);
  EXPECT_EQ(rt_.messages().back().text, "Are you sure you want to delete this layout?");
  EXPECT_EQ(rt_.messages().back().defaultButton, Button::No);
  EXPECT_EQ(storedDesigns().size(), 1u);

  rt_.answerMessage(Button::Yes);
  menu(Item::Delete);
  EXPECT_TRUE(storedDesigns().empty());
  EXPECT_TRUE(contentOf(1).empty());
  EXPECT_EQ(typesStandardDesign(1), 0);
  EXPECT_EQ(standardRecordOf(1), -1);
  EXPECT_EQ(title(), "Report Designer");
  EXPECT_EQ(disabled(Item::Report), 1);
  EXPECT_EQ(disabled(Item::SaveAs), 1);
  {
    // No lock of the delete is left behind.
    TablesInUse tables{R_Types};
    R_T->TYPENUMBER = 1;
    ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
    R_T->TYPENAME = "Invoices 2";
    EXPECT_TRUE(R_Types->put()) << ERRORCODE();
  }
  menu(Item::Exit);
  EXPECT_TRUE(returned_);
}

// A row the delete of the open design reads was deleted elsewhere: the delete says which read
// failed, takes back what it had already deleted, and the window is reset all the same.
struct LostRow {
  const char* name;
  bool typeGone;        // the report type's row, else the design's own row
  const char* caption;  // of the message that tells it
};

class DesignerWindowDeleteTest : public DesignerWindowTest, public ::testing::WithParamInterface<LostRow> {};

TEST_P(DesignerWindowDeleteTest, ARowGoneElsewhereIsToldAndNothingIsDeleted) {
  startDesigner();
  buildInvoiceDesign();
  saveAs("Orphan");
  const std::vector<ContentRow> stored = contentOf(1);
  {
    TablesInUse tables{R_Types, R_Design};
    if (GetParam().typeGone) {
      R_T->TYPENUMBER = 1;
      ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
      ASSERT_TRUE(R_Types->erase());
    } else {
      R_D->DESIGNNUMBER = 1;
      ASSERT_TRUE(R_Design->get(R_D_DESIGNNUMBERKEY));
      ASSERT_TRUE(R_Design->erase());
    }
  }
  rt_.answerMessage(Button::Yes);
  rt_.answerMessage(Button::Ok);
  menu(Item::Delete);
  EXPECT_EQ(rt_.messages().back().caption, GetParam().caption);
  EXPECT_EQ(rt_.messages().back().text, "Error 35=Record Not Found");
  EXPECT_EQ(contentOf(1), stored) << "the content records deleted before the failed read are back";
  EXPECT_EQ(storedDesigns().size(), GetParam().typeGone ? 1u : 0u);
  EXPECT_EQ(title(), "Report Designer");
  EXPECT_EQ(disabled(Item::SaveAs), 1);
  menu(Item::Exit);
  EXPECT_TRUE(returned_);
}

INSTANTIATE_TEST_SUITE_P(Rows, DesignerWindowDeleteTest,
                         ::testing::Values(LostRow{"TheType", true, "Unexpected error 1"},
                                           LostRow{"TheDesign", false, "Unexpected error 2"}),
                         [](const ::testing::TestParamInfo<LostRow>& info) {
                           return std::string(info.param.name);
                         });

// Save after another window deleted the open design: it is saved as a new design through the
// dialog, never written under a number that is gone.
TEST_F(DesignerWindowTest, SaveOfADesignDeletedElsewhereAsksForAName) {
  startDesigner();
  buildInvoiceDesign();
  saveAs("Gone");
  {
    TablesInUse tables{R_Design};
    const DesignDeletion deleted = DeleteStoredDesign(1, 1);
    ASSERT_EQ(deleted.outcome, DesignDeletion::Deleted);
  }
  placeTool(ToolLine, bandBox(kLines).x + 4000, bandBox(kLines).y + 20);
  menu(Item::Save);
  ASSERT_EQ(rt_.window(designer_)->property(0, Prop::Text).text(), "Save Design As");
  const int entry = control(designer_, "?R_D:DESIGNNAME");
  rt_.window(designer_)->setProperty(entry, Prop::Text, "");
  rt_.typeText(designer_, entry, "Again");
  rt_.post(Event::Accepted, "?OK", designer_);
  EXPECT_EQ(storedDesigns(), (std::vector<DesignRow>{{1, 1, "Again"}}));
  EXPECT_FALSE(contentOf(1).empty());
  menu(Item::Exit);
}

// A cancelled Open leaves the shared buffers on another design; Save still writes the window's own.
TEST_F(DesignerWindowTest, SaveAfterACancelledOpenWritesTheOpenDesign) {
  startDesigner();
  buildInvoiceDesign();
  saveAs("Mine");
  newDesign("Orders");  // nothing changed: no question
  saveAs("Theirs");
  const std::vector<ContentRow> theirs = contentOf(2);
  open("Invoices", "Mine");
  menu(Item::Open);
  pickRow("?LIST:2", "Orders");
  pickRow("?LIST", "Theirs");
  rt_.post(Event::Accepted, "?CANCEL", designer_);
  EXPECT_EQ(title(), "Report Designer (Invoices / Mine)");
  placeTool(ToolLine, bandBox(kLines).x + 4000, bandBox(kLines).y + 20);
  menu(Item::Save);
  EXPECT_EQ(contentOf(2), theirs) << "the other design is untouched";
  EXPECT_EQ(storedDesigns(), (std::vector<DesignRow>{{1, 1, "Mine"}, {2, 2, "Theirs"}}));
  const std::vector<ContentRow> mine = contentOf(1);
  EXPECT_EQ(
      std::count_if(mine.begin(), mine.end(), [](const ContentRow& r) { return std::get<1>(r) == "C"; }), 4);
  menu(Item::Exit);
}

// Import and Export layout leave the shared buffers on the rows they went through: the window
// still files its design under its own type and leaves the design the exchange went through as it
// was.
TEST_F(DesignerWindowTest, AfterAnExchangeTheWindowSavesItsOwnDesign) {
  bool imported = false;
  DesignerCalls.ImportDesigns = [&imported] {
    // An Orders design brought in, left in the buffers as the exchange's lists leave them.
    TablesInUse tables{R_Types, R_Design};
    R_Design->clear();
    R_D->DESIGNNUMBER = 7;
    R_D->TYPENUMBER = 2;
    R_D->DESIGNNAME = "Imported";
    ASSERT_TRUE(R_Design->add());
    R_T->TYPENUMBER = 2;
    ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
    imported = true;
  };
  DesignerCalls.ExportDesigns = [] {};
  startDesigner();
  buildInvoiceDesign();
  ASSERT_EQ(disabled(Item::ImportLayout), 0) << "offered, and the open design is not stored yet";
  EXPECT_EQ(disabled(Item::ExportLayout), 0);
  menu(Item::ImportLayout);
  ASSERT_TRUE(imported);
  EXPECT_EQ(title(), "Report Designer (Invoices / Not saved)");
  saveAs("Mine");
  EXPECT_EQ(storedDesigns(), (std::vector<DesignRow>{{7, 2, "Imported"}, {8, 1, "Mine"}}));
  EXPECT_TRUE(contentOf(7).empty()) << "the imported design is untouched";
  EXPECT_FALSE(contentOf(8).empty());
  menu(Item::Exit);
}

// The context menus of a control and of a band, and their choices carried out: a control deleted,
// the band properties dialog opened on the band.
TEST_F(DesignerWindowTest, TheContextMenusOfAControlAndABand) {
  startDesigner();
  buildInvoiceDesign();
  const ReportControlClass& box = *controlsOf(kLines).at(1);
  rt_.answerPopup(3);  // the third entry that is no separator: Delete control
  rt_.click(designer_, 0, box.CTRL->WINXPOS + 5, box.CTRL->WINYPOS + 5, Key::RightButton);
  ASSERT_FALSE(rt_.popups().empty());
  EXPECT_EQ(rt_.popups().back().items,
            "Control &properties|&Insert control|&Delete control|-|~Align Top|~Align Bottom|~Align Left|"
            "~Align Right|-|~Same size|~Same height|~Same width");
  EXPECT_EQ(controlsOf(kLines).size(), 1u) << "the box is deleted";
  EXPECT_EQ(disabled(Item::DeleteControl), 1) << "the menus follow the choice";

  const Box lines = bandBox(kLines);
  rt_.click(designer_, 0, lines.x + 4000, lines.y + 10);  // the band, off its controls
  rt_.answerPopup(1);                                     // Band properties
  rt_.click(designer_, 0, lines.x + 4000, lines.y + 10, Key::RightButton);
  EXPECT_EQ(rt_.popups().back().items, "Band &properties|&Insert band|&Delete band|-|&Insert control");
  ASSERT_EQ(rt_.window(designer_)->property(0, Prop::Text).text(), "Band properties (Lines)");
  rt_.post(Event::Accepted, "?CANCEL", designer_);
  EXPECT_EQ(rt_.window(designer_), &designerWindow());
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
  EXPECT_TRUE(returned_);
}

// Starting the designer while one runs only brings the running one to the front.
TEST_F(DesignerWindowTest, ASecondStartBringsTheRunningDesignerForward) {
  const int first = startDesigner();
  const int second = rt_.start([] { THEREPORTDESIGNER(); });
  EXPECT_FALSE(ui::isThreadRunning(second)) << "it returned at once";
  EXPECT_EQ(rt_.window(second), nullptr);
  EXPECT_EQ(Glo_DesignerInstanceThread, first);
  designer_ = first;
  menu(Item::Exit);
}

// A failed update merge ends the designer before its window opens.
TEST_F(DesignerWindowTest, AFailedUpdateMergeEndsTheDesigner) {
  DesignerCalls.UpdateNewReports = [] { *Glo_Response = frame::RequestCancelled; };
  rt_.answerMessage(Button::Ok);
  startDesigner();
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text, "Error occured importing new reports");
  EXPECT_EQ(rt_.messages()[0].caption, "Error during import");
  EXPECT_EQ(rt_.messages()[0].icon, ui::Icon::Stop);
  EXPECT_TRUE(returned_);
  EXPECT_EQ(response_, frame::RequestCancelled);
  EXPECT_EQ(Glo_DesignerInstanceThread, 0);
}

// The menus follow the selection, the unit and the view.
TEST_F(DesignerWindowTest, TheMenusFollowTheDesign) {
  startDesigner();
  buildInvoiceDesign();
  EXPECT_EQ(disabled(Item::DeleteControl), 0) << "the box is selected";
  EXPECT_EQ(disabled(Item::ControlDeleteButton), 0);
  EXPECT_EQ(disabled(Item::DeleteBand), 1);
  EXPECT_EQ(disabled(Item::AlignTop), 1) << "nothing tagged";
  EXPECT_EQ(disabled(Item::ScaleInch), 1);
  EXPECT_EQ(disabled(Item::ScaleMillimetre), 0);
  EXPECT_EQ(disabled(Item::BandView), 1);
  EXPECT_EQ(disabled(Item::FormViewButton), 0);
  EXPECT_EQ(designerWindow().property(Item::StepSize, Prop::Text).number(), 40);

  // Ctrl+click on the Amount field tags the box and makes the field current.
  const auto lines = controlsOf(kLines);
  rt_.click(designer_, 0, lines[0]->CTRL->WINXPOS + 10, lines[0]->CTRL->WINYPOS + 10,
            Key::Ctrl | Key::LeftButton);
  EXPECT_EQ(disabled(Item::AlignTop), 0);
  EXPECT_EQ(disabled(Item::SameWidthButton), 0);

  menu(Item::ScaleMillimetre);
  EXPECT_EQ(design().GetMeasureUnit(), 'M');
  EXPECT_EQ(disabled(Item::ScaleMillimetre), 1);
  EXPECT_EQ(designerWindow().property(Item::StepSize, Prop::Step).number(), 1);
  menu(Item::FormViewButton);
  EXPECT_EQ(design().GetCurrentView(), 'F');
  EXPECT_EQ(disabled(Item::FormView), 1);
  EXPECT_EQ(disabled(Item::BandView), 0);
  EXPECT_EQ(disabled(Item::InsertBand), 1) << "the design shows every band it can have";

  // The context menu of the paper: the current unit and view cannot be chosen.
  rt_.answerPopup(0);
  rt_.click(designer_, 0, 20, 20, Key::RightButton);
  ASSERT_FALSE(rt_.popups().empty());
  EXPECT_EQ(
      rt_.popups().back().items,
      "Report &properties|-|Scale 1/1000 &inch|~Scale &milimeter|-|&Band view|~&Form view|-|&Insert band");
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
}

// The designer as a person sees it, kept under build/: the design's box shows its blue fill where
// the design placed it, and the toolbar shows its icons.
TEST_F(DesignerWindowTest, Screenshot) {
  startDesigner();
  buildInvoiceDesign();
  // The box, placed at its natural size, made 400 wide and 160 high with Ctrl and the arrow keys.
  for (int step = 0; step < 10; ++step)
    rt_.pressKey(designer_, 0, Key::Ctrl | Key::Right);
  for (int step = 0; step < 4; ++step)
    rt_.pressKey(designer_, 0, Key::Ctrl | Key::Down);
  saveAs("Shown");
  ASSERT_TRUE(rt_.screenshot(designer_, "designer_window.png"));
  const QImage shot("designer_window.png");
  ASSERT_FALSE(shot.isNull());
  const ReportControlClass& box = *controlsOf(kLines).at(1);
  const auto rect = rt_.shownRect(designer_, box.CTRL->CTRLNO);
  ASSERT_GT(rect.width, 4);
  const QColor fill = shot.pixelColor(rect.x + rect.width / 2, rect.y + rect.height / 2);
  EXPECT_GT(fill.blue(), 200);
  EXPECT_LT(fill.red(), 60);
  // The Save button's icon (a blue disk) is drawn on the toolbar.
  const auto save = rt_.shownRect(designer_, Item::SaveButton);
  ASSERT_GT(save.width, 0);
  int bluish = 0;
  for (int y = save.y; y < save.y + save.height; ++y)
    for (int x = save.x; x < save.x + save.width; ++x) {
      const QColor c = shot.pixelColor(x, y);
      bluish += c.blue() > c.red() + 40 ? 1 : 0;
    }
  EXPECT_GT(bluish, 10);
  menu(Item::Exit);
}

}  // namespace
}  // namespace designer::test
