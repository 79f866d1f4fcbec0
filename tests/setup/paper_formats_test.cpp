// The paper-format browse and form in test mode: formats added in thousandths and in millimetres
// with their orientation, the primed scale under a translation that renames it, a duplicate name,
// a renamed format, a delete refused while another station holds the database, and a screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <cstdlib>
#include <string>
#include <vector>

#include "designer/property_exchange.h"
#include "designer/report_properties_dialog.h"
#include "frame/procedure_request.h"
#include "platform/ui/message.h"
#include "setup/paper_formats.h"
#include "tests/frame/other_station.h"
#include "tests/setup/catalogue_fixture.h"
#include "tests/support/scratch_files.h"

namespace {

using ui::Event;
using ui::Key;
using ui::Prop;

class PaperFormatsTest : public CatalogueFixture {
 protected:
  static void addFormat(const char* name, const char* scale, const char* orientation, int width, int height) {
    add(R_Pformats, [&](PformatsRecord& r) {
      r.FORMATNAME = name;
      r.PAPERSCALE = scale;
      r.PAPERORIENTATION = orientation;
      r.PAPERWIDTH = width;
      r.PAPERHEIGHT = height;
    });
  }
  // The stored formats by name: "name|scale|orientation|width|height".
  static std::vector<std::string> formats() {
    return lines(R_Pformats, R_P_FORMATKEY, [] {
      return R_P->FORMATNAME.str() + "|" + R_P->PAPERSCALE.str() + "|" + R_P->PAPERORIENTATION.str() + "|" +
             std::to_string(R_P->PAPERWIDTH) + "|" + std::to_string(R_P->PAPERHEIGHT);
    });
  }
  int startBrowse(std::int32_t request = 0) { return startWindow(setup::BrowsePaperFormats, request); }
  std::vector<std::string> names(int thread) { return shown(thread, "?BROWSE:1"); }
  std::string highlightedName(int thread) { return highlighted(thread, "?BROWSE:1"); }
};

TEST_F(PaperFormatsTest, TheBrowseShowsTheTranslationsTextsAndNoSelectButton) {
  addFormat("Letter", "1/1000 inch", "Portrait", 8500, 11000);
  addFormat("A4", "Milimeter", "Portrait", 210, 297);
  const int thread = startBrowse();
  EXPECT_EQ(caption(thread), "Paper formats");
  EXPECT_EQ(top(thread).property("?BROWSE:1", Prop::Format).text(), "80L(1)|~Format names~@s40@");
  EXPECT_EQ(top(thread).property("?TAB:2", Prop::Text).text(), "Format order");
  EXPECT_EQ(top(thread).property("?INSERT:2", Prop::Text).text(), "New");
  EXPECT_EQ(top(thread).property("?INSERT:2", Prop::Tip).text(), "New record");
  EXPECT_EQ(top(thread).property("?DELETE:2", Prop::Tip).text(), "Delete record");
  EXPECT_EQ(top(thread).property("?SELECT", Prop::Hide), 1) << "started with no request";
  EXPECT_EQ(names(thread), (std::vector<std::string>{"A4", "Letter"}));
  EXPECT_EQ(highlightedName(thread), "A4");
  press(thread, "?CLOSE");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCancelled);
}

// The browse and the form take their texts from the text table as they open: with the built-in
// English texts, every text shows whole in its control in the real font.
TEST_F(PaperFormatsTest, TheirTextsFitTheirControlsInTheRealFont) {
  addFormat("Letter", "1/1000 inch", "Portrait", 8500, 11000);
  const int thread = startBrowse();
  EXPECT_EQ(rt_.textOverflows(thread), std::vector<std::string>{}) << "the browse";
  pressKey(thread, "?BROWSE:1", Key::Insert);
  ASSERT_EQ(caption(thread), "New");
  EXPECT_EQ(rt_.textOverflows(thread), std::vector<std::string>{}) << "the form";
}

// A new format starts on "1/1000 inch" and "Portrait"; what the user chooses is stored as the
// lists show it, the size in the unit the scale names.
TEST_F(PaperFormatsTest, NewFormatsInThousandthsAndInMillimetres) {
  const struct {
    const char* name;
    int scaleItem;  // 0: leave the primed scale
    int orientationItem;
    const char* width;
    const char* height;
    std::string stored;
  } cases[] = {
      {"Letter", 0, 0, "8500", "11000", "Letter|1/1000 inch|Portrait|8500|11000"},
      {"A5 across", 2, 2, "210", "148", "A5 across|Milimeter|Landscape|210|148"},
  };
  const int thread = startBrowse();
  EXPECT_EQ(names(thread), std::vector<std::string>{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pressKey(thread, "?BROWSE:1", Key::Insert);  // acts on an empty list too
    ASSERT_EQ(caption(thread), "New");
    ui::Window& form = top(thread);
    EXPECT_EQ(form.property("?R_P:PAPERSCALE", Prop::Selected), 1);
    EXPECT_EQ(form.property("?R_P:PAPERORIENTATION", Prop::Selected), 1);
    EXPECT_EQ(form.property("?PAP:FORMATNAME:PROMPT", Prop::Text).text(), "Format Name:");
    EXPECT_EQ(form.property("?OPTION1", Prop::Text).text(), "Paper size");
    EXPECT_EQ(rt_.shownText(thread, form.control("?R_P:PAPERWIDTH")), "") << "0 shows blank";
    type(thread, "?R_P:FORMATNAME", c.name);
    if (c.scaleItem) rt_.chooseItem(thread, form.control("?R_P:PAPERSCALE"), c.scaleItem);
    if (c.orientationItem) rt_.chooseItem(thread, form.control("?R_P:PAPERORIENTATION"), c.orientationItem);
    type(thread, "?R_P:PAPERWIDTH", c.width);
    type(thread, "?R_P:PAPERHEIGHT", c.height);
    press(thread, "?OK");
    ASSERT_EQ(caption(thread), "Paper formats");
    EXPECT_EQ(highlightedName(thread), c.name);
  }
  EXPECT_EQ(formats(), (std::vector<std::string>{cases[1].stored, cases[0].stored}));
  EXPECT_TRUE(rt_.messages().empty());
}

// Enter in the form's last entry, just typed, takes the typed value and presses OK, the form's
// default button: the format is stored with it.
TEST_F(PaperFormatsTest, EnterInTheFormTakesTheTypedValueAndPressesOk) {
  const int thread = startBrowse();
  pressKey(thread, "?BROWSE:1", Key::Insert);
  ASSERT_EQ(caption(thread), "New");
  type(thread, "?R_P:FORMATNAME", "Letter");
  type(thread, "?R_P:PAPERWIDTH", "8500");
  rt_.typeText(thread, top(thread).control("?R_P:PAPERHEIGHT"), "11000");
  pressKey(thread, "?R_P:PAPERHEIGHT", Key::Enter);
  ASSERT_EQ(caption(thread), "Paper formats");
  EXPECT_EQ(formats(), std::vector<std::string>{"Letter|1/1000 inch|Portrait|8500|11000"});
}

// A translation that renames the first scale: a new format keeps the fixed text, which names no
// entry of the list until the user chooses one, and the chosen entry is stored as it reads.
TEST_F(PaperFormatsTest, AScaleTheTranslationRenamedIsPrimedUnchosen) {
  frame::DesignerTexts.loaded = 0;
  testsupport::writeFile(path("qosimes.ini"), "[Update paper formats]\nPaperFormatScaleThous=Tusindedele\n");
  frame::DesignerTexts.load(path("qosimes.ini"));
  const int thread = startBrowse();
  for (const int chosen : {0, 1}) {
    SCOPED_TRACE(chosen);
    press(thread, "?INSERT:2");
    ui::Window& form = top(thread);
    EXPECT_EQ(form.property("?R_P:PAPERSCALE", Prop::From).text(), "Tusindedele|Milimeter");
    EXPECT_EQ(form.property("?R_P:PAPERSCALE", Prop::Selected), 0);
    type(thread, "?R_P:FORMATNAME", "Format " + std::to_string(chosen));
    if (chosen) rt_.chooseItem(thread, form.control("?R_P:PAPERSCALE"), chosen);
    press(thread, "?OK");
    ASSERT_EQ(caption(thread), "Paper formats");
  }
  EXPECT_EQ(formats(), (std::vector<std::string>{"Format 0|1/1000 inch|Portrait|0|0",
                                                 "Format 1|Tusindedele|Portrait|0|0"}));
}

TEST_F(PaperFormatsTest, ADuplicateNameIsRefusedWithTheFormatOrder) {
  addFormat("A4", "Milimeter", "Portrait", 210, 297);
  const int thread = startBrowse();
  press(thread, "?INSERT:2");
  type(thread, "?R_P:FORMATNAME", "a4");  // the key ignores case
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].caption, "Duplicate Key Error");
  EXPECT_EQ(rt_.messages()[0].text, "Adding this record creates a duplicate entry for the key:Format order");
  ASSERT_EQ(caption(thread), "New") << "the form stays open";
  press(thread, "?CANCEL");
  EXPECT_EQ(caption(thread), "Paper formats");
  EXPECT_EQ(formats(), (std::vector<std::string>{"A4|Milimeter|Portrait|210|297"}));
}

TEST_F(PaperFormatsTest, ARenamedFormatMovesToItsNewPlace) {
  addFormat("A4", "Milimeter", "Portrait", 210, 297);
  addFormat("B5", "Milimeter", "Portrait", 176, 250);
  addFormat("Letter", "1/1000 inch", "Portrait", 8500, 11000);
  const int thread = startBrowse();
  clickRow(thread, "?BROWSE:1", 3, Key::LeftDoubleClick);
  ASSERT_EQ(caption(thread), "Change");
  EXPECT_EQ(top(thread).property("?R_P:FORMATNAME", Prop::Text).text(), "Letter");
  EXPECT_EQ(top(thread).property("?R_P:PAPERWIDTH", Prop::Text).text(), "8500");
  type(thread, "?R_P:FORMATNAME", "Amerikansk brev");
  rt_.chooseItem(thread, top(thread).control("?R_P:PAPERORIENTATION"), 2);
  press(thread, "?OK");
  EXPECT_EQ(names(thread), (std::vector<std::string>{"A4", "Amerikansk brev", "B5"}));
  EXPECT_EQ(highlightedName(thread), "Amerikansk brev");
  EXPECT_EQ(formats(), (std::vector<std::string>{"A4|Milimeter|Portrait|210|297",
                                                 "Amerikansk brev|1/1000 inch|Landscape|8500|11000",
                                                 "B5|Milimeter|Portrait|176|250"}));
}

// Held by another station, the delete cannot begin: warning 34, then the offer to try again; a
// retry once the other station has let go goes through.
TEST_F(PaperFormatsTest, AFormatInUseIsNotDeletedUntilItIsFree) {
  addFormat("A4", "Milimeter", "Portrait", 210, 297);
  addFormat("Letter", "1/1000 inch", "Portrait", 8500, 11000);
  const int thread = startBrowse();
  ChildProcess otherStation(HoldingTheTypesInATransaction());  // the types share the main database
  ASSERT_TRUE(otherStation.waitUntilReady());
  rt_.answerMessage(ui::Button::Ok);  // confirm
  rt_.answerMessage(ui::Button::Ok);  // the transaction error
  rt_.answerMessage(ui::Button::No);  // no retry
  press(thread, "?DELETE:2");
  ASSERT_EQ(rt_.messages().size(), 3u);
  EXPECT_EQ(rt_.messages()[0].caption, "Confirm Delete");
  EXPECT_EQ(rt_.messages()[1].caption, "Transaction Framing Error");
  EXPECT_NE(rt_.messages()[1].text.find("R_Pformats"), std::string::npos) << rt_.messages()[1].text;
  EXPECT_NE(rt_.messages()[2].text.find("deleting this record"), std::string::npos);
  EXPECT_EQ(names(thread), (std::vector<std::string>{"A4", "Letter"}));
  EXPECT_EQ(formats().size(), 2u);

  rt_.answerMessage(ui::Button::Ok);
  rt_.answerMessage(ui::Button::Ok);
  rt_.answerMessage(ui::Button::Yes);  // try again: still held
  press(thread, "?DELETE:2");
  ASSERT_TRUE(rt_.isMessagePending()) << "the second attempt's warning 34 waits";
  otherStation.goOn();
  EXPECT_EQ(otherStation.join(), 0);
  rt_.answerMessage(ui::Button::Ok);
  rt_.answerMessage(ui::Button::Yes);  // and again: now free
  rt_.runUntilIdle();
  EXPECT_FALSE(rt_.isMessagePending());
  EXPECT_EQ(names(thread), (std::vector<std::string>{"Letter"}));
  EXPECT_EQ(formats(), (std::vector<std::string>{"Letter|1/1000 inch|Portrait|8500|11000"}));
}

TEST_F(PaperFormatsTest, OpenedToSelectItShowsSelectAndHandsBackTheChosenFormat) {
  addFormat("A4", "Milimeter", "Portrait", 210, 297);
  addFormat("Letter", "1/1000 inch", "Portrait", 8500, 11000);
  std::string chosen;
  const int thread = rt_.start([&] {
    *Glo_Request = frame::SelectRecord;
    setup::BrowsePaperFormats();
    response_ = *Glo_Response;
    chosen = R_P->FORMATNAME.str();
  });
  EXPECT_EQ(top(thread).property("?SELECT", Prop::Hide), 0);
  clickRow(thread, "?BROWSE:1", 2);
  press(thread, "?SELECT");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_EQ(chosen, "Letter");
}

// What the browse adds is what the designer's report properties dialog offers: the new format is
// listed by name and choosing it gives the design its size.
TEST_F(PaperFormatsTest, ANewFormatIsOfferedToTheDesigner) {
  addFormat("A4", "Milimeter", "Portrait", 210, 297);
  const int browse = startBrowse();
  press(browse, "?INSERT:2");
  type(browse, "?R_P:FORMATNAME", "Legal");
  type(browse, "?R_P:PAPERWIDTH", "8500");
  type(browse, "?R_P:PAPERHEIGHT", "14000");
  press(browse, "?OK");
  press(browse, "?CLOSE");
  ASSERT_EQ(rt_.window(browse), nullptr);

  designer::Glo_ReportProperties = designer::ReportPropertiesGroup{};
  designer::Glo_ReportProperties.unit = '1';
  designer::Glo_ReportProperties.orientation = 'P';
  designer::Glo_ReportProperties.paperWidth = 8500;
  designer::Glo_ReportProperties.paperHeight = 11000;
  designer::Glo_PropRequest = designer::PropChange;
  const int dialog = rt_.start([] { designer::EditReportProperties(); });
  const int papers = top(dialog).control("?LOC:PAPER");
  EXPECT_EQ(rt_.shownRows(dialog, papers), (std::vector<std::vector<std::string>>{{""}, {"A4"}, {"Legal"}}));
  rt_.clickRow(dialog, papers, 3);
  EXPECT_EQ(top(dialog).property("?LOC:PAPERWIDTH", Prop::Text).text(), "8500");
  EXPECT_EQ(top(dialog).property("?LOC:PAPERHEIGHT", Prop::Text).text(), "14000");
  press(dialog, "?CANCEL");
  EXPECT_EQ(rt_.window(dialog), nullptr);
}

// The browse as a person sees it, kept under build/: the highlighted first row in the selection
// colour, the row below it not, and the Delete button's red cross.
TEST_F(PaperFormatsTest, Screenshot) {
  addFormat("A4", "Milimeter", "Portrait", 210, 297);
  addFormat("A5", "Milimeter", "Portrait", 148, 210);
  addFormat("Letter", "1/1000 inch", "Portrait", 8500, 11000);
  const int thread = startBrowse();
  ASSERT_TRUE(rt_.screenshot(thread, "paper_formats.png"));
  const QImage shot("paper_formats.png");
  ASSERT_FALSE(shot.isNull());
  const auto list = rt_.shownRect(thread, top(thread).control("?BROWSE:1"));
  ASSERT_GT(list.height, 0);
  const QColor selection = QApplication::palette().color(QPalette::Highlight);
  auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
  };
  std::vector<int> band;
  for (int y = list.y; y < list.y + list.height; ++y)
    if (near(shot.pixelColor(list.x + list.width / 2, y), selection)) band.push_back(y);
  ASSERT_FALSE(band.empty());
  const int rowHeight = band.back() - band.front() + 1;
  EXPECT_EQ(static_cast<int>(band.size()), rowHeight) << "one highlighted row";
  EXPECT_LT(band.front(), list.y + 3 * rowHeight) << "the first row, under the header";
  const auto button = rt_.shownRect(thread, top(thread).control("?DELETE:2"));
  bool red = false;
  for (int y = button.y; y < button.y + button.height; ++y)
    for (int x = button.x; x < button.x + button.width; ++x)
      red = red || near(shot.pixelColor(x, y), QColor(0xC0, 0x20, 0x20));
  EXPECT_TRUE(red);
}

}  // namespace
