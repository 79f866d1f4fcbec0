// Saving a design as content records and loading it back, against a real layout database in a
// scratch folder: round trips, record reuse and surplus deletion, grouping by type after a load,
// and the faults: unreadable designs, failed writes, controls of bands without a band record.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/layout_record.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "platform/base/thread_context.h"
#include "platform/store/test_support.h"
#include "tests/designer/layout_storage_fixture.h"
#include "tests/platform/store/child_process.h"

namespace designer {
namespace {

using test::StoredRecord;

class LayoutStorage : public test::LayoutStorageFixture {
 protected:
  // A design with one control of every type, each with its own properties.
  void buildRichDesign() {
    beginDesign(designer, canvas);
    designer.ORIENTATION = 'L';
    designer.FONTNAME.assign("Liberation Sans");
    designer.FONTSTYLE = 700;
    designer.FONTSIZE = 9;
    designer.FONTCOLOR = 0x112233;
    designer.PAPERCTRL->WIDTH = 11700;
    designer.PAPERCTRL->HEIGHT = 8500;
    designer.DETAILAREA->XPOS = 500;
    designer.band(4)->WITHNEXT = 3;
    designer.band(5)->CTRL->HEIGHT = 600;
    designer.band(2)->PAGEBEFORE = 1;
    for (std::uint8_t type = TextFieldControl; type >= ImageControl; --type) {
      ReportControlClass& c = addControl(designer, type % 2 ? 4 : 2, type, 100 * type, 10 * type);
      c.USERFIELDNAME.assign("User " + std::to_string(type));
      c.FIELDNAME.assign("FLD:" + std::to_string(type));
      c.PICTURE.assign(type == FieldControl ? "@n-10`2" : "Picture " + std::to_string(type));
      c.JUSTIFICATION = "LCRD"[type % 4];
      c.RESIZABLE = type % 2;
      c.TRANSPARENT = (type + 1) % 2;
      c.LINECOLOR = 0x10 * type;
      c.BOXCOLOR = -1;
      c.BOXROUND = type == BoxControl;
      c.FONTNAME.assign(type % 3 ? "Liberation Serif" : "");
      c.FONTSTYLE = static_cast<std::int16_t>(400 + 0x1000 * (type % 2));
      c.FONTSIZE = type;
      c.FONTCOLOR = 0xFF0000 + type;
    }
    designer.DESIGNCHANGED = 1;
  }
};

TEST_F(LayoutStorage, ARoundTripKeepsEveryControlTypeAndSetting) {
  buildRichDesign();
  ASSERT_TRUE(designer.SaveLayout(7));
  EXPECT_EQ(designer.DESIGNCHANGED, 0);

  loaded.InitDesign(loadedCanvas, 1);
  ASSERT_TRUE(loaded.LoadLayout(7));
  EXPECT_TRUE(loadedCanvas.messages.empty());
  EXPECT_EQ(loaded.ORIENTATION, 'L');
  EXPECT_EQ(loaded.FONTNAME, "Liberation Sans");
  EXPECT_EQ(loaded.FONTSTYLE, 700);
  EXPECT_EQ(loaded.FONTSIZE, 9);
  EXPECT_EQ(loaded.FONTCOLOR, 0x112233);
  EXPECT_EQ(loaded.PAPERCTRL->WIDTH, 11700);
  EXPECT_EQ(loaded.DETAILAREA->XPOS, 500);
  EXPECT_EQ(loaded.band(4)->WITHNEXT, 3);
  EXPECT_EQ(loaded.band(5)->CTRL->HEIGHT, 600);
  EXPECT_EQ(loaded.band(2)->PAGEBEFORE, 1);
  for (std::size_t place = 1; place <= 5; ++place)
    EXPECT_EQ(loaded.band(place)->PRESENT, 1) << place;

  for (std::size_t place : {2u, 4u}) {
    const BandControlsQueue& saved = *designer.band(place)->BANDCONTROLS;
    const BandControlsQueue& read = *loaded.band(place)->BANDCONTROLS;
    ASSERT_EQ(saved.records(), read.records());
    // Both lists run by descending type when saved and by ascending type once loaded.
    for (std::size_t i = 1; i <= saved.records(); ++i) {
      const ReportControlClass& a = *saved.at(i);
      const ReportControlClass& b = *read.at(read.records() + 1 - i);
      ASSERT_EQ(a.CONTROLTYPE, b.CONTROLTYPE);
      SCOPED_TRACE(static_cast<int>(a.CONTROLTYPE));
      EXPECT_EQ(std::tie(a.CTRL->XPOS, a.CTRL->YPOS, a.CTRL->WIDTH, a.CTRL->HEIGHT),
                std::tie(b.CTRL->XPOS, b.CTRL->YPOS, b.CTRL->WIDTH, b.CTRL->HEIGHT));
      EXPECT_EQ(a.USERFIELDNAME, b.USERFIELDNAME);
      EXPECT_EQ(a.FIELDNAME, b.FIELDNAME);
      EXPECT_EQ(a.PICTURE, b.PICTURE);
      const char expectedJustification =
          a.CONTROLTYPE == CheckBoxControl && a.JUSTIFICATION == 'D' ? 'R' : a.JUSTIFICATION;
      EXPECT_EQ(b.JUSTIFICATION, expectedJustification);
      EXPECT_EQ(std::tie(a.RESIZABLE, a.TRANSPARENT, a.LINECOLOR, a.BOXCOLOR, a.BOXROUND),
                std::tie(b.RESIZABLE, b.TRANSPARENT, b.LINECOLOR, b.BOXCOLOR, b.BOXROUND));
      EXPECT_EQ(a.FONTNAME, b.FONTNAME);
      EXPECT_EQ(std::tie(a.FONTSTYLE, a.FONTSIZE, a.FONTCOLOR),
                std::tie(b.FONTSTYLE, b.FONTSIZE, b.FONTCOLOR));
      EXPECT_EQ(loadedCanvas.kindOf(b.CTRL->CTRLNO), WindowKindForControlType(b.CONTROLTYPE));
    }
  }
  // The paper is selected, with its handles numbered after the controls.
  EXPECT_EQ(loaded.SELECTEDCTRL, SelectedPaper);
  EXPECT_EQ(loaded.SELECTEDTAG->CTRL, loaded.PAPERCTRL.get());
  EXPECT_EQ(loaded.SELECTEDTAG->REGIONNW->CTRLNO, 107 + 8);
  EXPECT_EQ(loaded.DESIGNCHANGED, 0);
}

// The paper shows as the page prints: its long side across in landscape and down in portrait,
// whichever way round the stored width and height are (the import stores a landscape report's
// paper as the portrait sheet it is printed on).
TEST_F(LayoutStorage, ThePaperFollowsTheOrientation) {
  const struct {
    char orientation;
    PaperSize stored;
    PaperSize shown;
  } cases[] = {
      {'L', {8300, 11700}, {11700, 8300}},
      {'L', {11700, 8300}, {11700, 8300}},
      {'P', {11700, 8300}, {8300, 11700}},
      {'P', {8500, 11000}, {8500, 11000}},
  };
  std::int32_t design = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.orientation) + " " + std::to_string(c.stored.WIDTH));
    LayoutHeader header;
    header.BCTYPE = kDetailNumberedHeader;
    header.ORIENTATION = c.orientation;
    header.paper = c.stored;
    storeRecord(++design, 1, encodeLayoutHeader(header));
    loaded.InitDesign(loadedCanvas, 1);
    ASSERT_TRUE(loaded.LoadLayout(design));
    EXPECT_EQ((PaperSize{loaded.PAPERCTRL->WIDTH, loaded.PAPERCTRL->HEIGHT}), c.shown);
    EXPECT_EQ(loadedCanvas.property(loaded.PAPERCTRL->CTRLNO, CanvasProperty::Width), c.shown.WIDTH);
    EXPECT_EQ(loaded.DESIGNCHANGED, 0);
    loaded.DisposeDesign();
  }
}

TEST_F(LayoutStorage, AMillimetreDesignLoadsWithItsUnitStepAndHandleSize) {
  beginDesign(designer, canvas);
  designer.PAPERSCALE = 'M';
  designer.PAPERCTRL->WIDTH = 210;
  designer.PAPERCTRL->HEIGHT = 297;
  addControl(designer, 4, StringControl, 12, 3);
  ASSERT_TRUE(designer.SaveLayout(3));

  loaded.InitDesign(loadedCanvas, 1);
  ASSERT_TRUE(loaded.LoadLayout(3));
  EXPECT_EQ(loaded.PAPERSCALE, 'M');
  EXPECT_TRUE(loadedCanvas.millimetres);
  EXPECT_EQ(Glo_HandleSize, 2);
  EXPECT_EQ(loaded.STEPSIZE, 1);
  EXPECT_EQ(loaded.band(4)->BANDCONTROLS->at(1)->CTRL->XPOS, 12);
  EXPECT_EQ(loadedCanvas.property(0, CanvasProperty::Width), 230);
}

TEST_F(LayoutStorage, RewritingReusesRecordsAndDeletesExactlyTheSurplus) {
  buildRichDesign();
  // Records of the neighbouring designs must survive every save of design 7.
  storeRecord(6, 1, encodeLayoutHeader({}));
  storeRecord(8, 1, encodeLayoutHeader({}));
  ASSERT_TRUE(designer.SaveLayout(7));
  const std::vector<StoredRecord> first = storedRecords(7);
  ASSERT_EQ(first.size(), 1u + 5u + 8u);

  ASSERT_TRUE(designer.SaveLayout(7));
  EXPECT_EQ(storedRecords(7), first) << "saving unchanged leaves the same records";

  designer.band(4)->RemoveBandControl(designer.band(4)->BANDCONTROLS->at(1)->CTRL->CTRLNO);
  designer.band(4)->RemoveBandControl(designer.band(4)->BANDCONTROLS->at(1)->CTRL->CTRLNO);
  ASSERT_TRUE(designer.SaveLayout(7));
  const std::vector<StoredRecord> fewer = storedRecords(7);
  ASSERT_EQ(fewer.size(), first.size() - 2);
  for (std::size_t i = 0; i < fewer.size(); ++i)
    EXPECT_EQ(fewer[i].sequence, static_cast<std::int32_t>(i + 1));

  for (std::size_t place = 1; place <= 5; ++place)
    designer.band(place)->ClearBand();
  ASSERT_TRUE(designer.SaveLayout(7));
  const std::vector<StoredRecord> headerOnly = storedRecords(7);
  ASSERT_EQ(headerOnly.size(), 1u);
  EXPECT_EQ(headerOnly[0].type, 'A');
  EXPECT_EQ(storedRecords(6).size(), 1u);
  EXPECT_EQ(storedRecords(8).size(), 1u);
}

// Records another writer left with gaps in their numbers are reused in their order and numbered
// 1, 2, 3 ... again; the one beyond them is deleted.
TEST_F(LayoutStorage, ReusedRecordsAreNumberedWithoutGaps) {
  for (std::int32_t sequence : {3, 7, 20, 41})
    storeRecord(7, sequence, encodeLayoutHeader({}));
  storeRecord(8, 1, encodeLayoutHeader({}));
  beginDesign(designer, canvas);
  for (std::size_t place = 2; place <= 5; ++place)
    designer.band(place)->ClearBand();  // the header and the page form's band record: two records
  ASSERT_TRUE(designer.SaveLayout(7));
  const std::vector<StoredRecord> records = storedRecords(7);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].sequence, 1);
  EXPECT_EQ(records[0].type, 'A');
  EXPECT_EQ(records[1].sequence, 2);
  EXPECT_EQ(records[1].type, 'B');
  EXPECT_EQ(decodeLayoutBand(records[1].bctype, records[1].data).bandPosition, 1);
  EXPECT_EQ(storedRecords(8).size(), 1u);
}

TEST_F(LayoutStorage, LoadedControlsAreGroupedByTypeAndSavedSo) {
  beginDesign(designer, canvas);
  for (std::uint8_t type : {StringControl, ImageControl, TextFieldControl, BoxControl, StringControl})
    addControl(designer, 4, type, 0, 0);
  ASSERT_TRUE(designer.SaveLayout(5));
  loaded.InitDesign(loadedCanvas, 1);
  ASSERT_TRUE(loaded.LoadLayout(5));
  std::vector<int> types;
  for (const auto& control : *loaded.band(4)->BANDCONTROLS)
    types.push_back(control->CONTROLTYPE);
  EXPECT_EQ(types,
            (std::vector<int>{ImageControl, BoxControl, StringControl, StringControl, TextFieldControl}));

  ASSERT_TRUE(loaded.SaveLayout(5));
  std::vector<int> stored;
  for (const StoredRecord& r : storedRecords(5))
    if (r.type == 'C') stored.push_back(r.bctype);
  EXPECT_EQ(stored, types);
}

TEST_F(LayoutStorage, ADesignWithoutRecordsIsReportedWithTheStoresCode) {
  loaded.InitDesign(loadedCanvas, 1);
  EXPECT_FALSE(loaded.LoadLayout(4));
  ASSERT_EQ(loadedCanvas.messages.size(), 1u);
  EXPECT_EQ(loadedCanvas.messages[0], "Layout not read: 33");  // the end of the table
  EXPECT_EQ(loaded.band(1)->PRESENT, 0);
  EXPECT_EQ(loaded.SELECTEDCTRL, SelectedPaper);
  loaded.DisposeDesign();

  storeRecord(9, 1, encodeLayoutHeader({}));
  loadedCanvas.messages.clear();
  loaded.InitDesign(loadedCanvas, 1);
  EXPECT_FALSE(loaded.LoadLayout(4));
  ASSERT_EQ(loadedCanvas.messages.size(), 1u);
  EXPECT_EQ(loadedCanvas.messages[0], "Layout not read: 0");  // the next record is another design's
}

// A design that cannot be read whole shows nothing of itself: a save would store the part as the
// whole design.
TEST_F(LayoutStorage, AReadErrorAfterSomeRecordsIsReportedAndNothingOfTheDesignShows) {
  storeRecord(2, 1, encodeLayoutHeader({}));
  LayoutBand lines;
  lines.bandPosition = 4;
  storeRecord(2, 2, encodeLayoutBand(lines));
  LayoutControl control;
  control.bandPosition = 4;
  storeRecord(2, 3, encodeLayoutControl(control));
  // The control's record is damaged (its control type holds text); it is read after the others.
  std::string error;
  ASSERT_TRUE(store::testing::damageWithSql(dir.file("layout.db"),
                                            "UPDATE Contents SET BCTYPE='x' WHERE SEQUENCENUMBER=3", &error))
      << error;

  loaded.InitDesign(loadedCanvas, 1);
  EXPECT_FALSE(loaded.LoadLayout(2));
  ASSERT_EQ(loadedCanvas.messages.size(), 1u);
  EXPECT_EQ(loadedCanvas.messages[0], "Layout not read: 90");  // the read that failed, not silence
  EXPECT_EQ(loaded.band(4)->PRESENT, 0);
  EXPECT_TRUE(loaded.band(4)->BANDCONTROLS->isEmpty());
  EXPECT_EQ(loaded.DESIGNCHANGED, 0);
}

// Another station saves the design over and over, flipping it between two versions, while this
// one loads it: every load shows one version, whole.
TEST_F(LayoutStorage, LoadingWhileAnotherStationSavesShowsOneVersionWhole) {
  constexpr int Controls = 40;
  beginDesign(designer, canvas);
  for (int i = 0; i < Controls; ++i)
    addControl(designer, 4, StringControl, 100, 10 * i);
  ASSERT_TRUE(designer.SaveLayout(1));
  const std::vector<StoredRecord> first = storedRecords(1);
  for (const auto& control : *designer.band(4)->BANDCONTROLS)
    control->CTRL->XPOS = 200;
  ASSERT_TRUE(designer.SaveLayout(1));
  const std::vector<StoredRecord> second = storedRecords(1);
  ASSERT_EQ(first.size(), second.size());

  ChildProcess saver([&](ChildProcess& self) {
    store::Session session;
    store::TypedTable<ContentRecord> content(session, R_Content_Declaration, &Glo_R_Content_Name);
    if (!content.open()) return 1;
    self.ready();
    for (int round = 0;; ++round) {
      const std::vector<StoredRecord>& version = round % 2 ? second : first;
      if (!session.logout(2, {&content})) continue;
      for (const StoredRecord& r : version) {
        content.clear();
        content.record().DESIGNNUMBER = 1;
        content.record().SEQUENCENUMBER = r.sequence;
        if (!content.get(R_C_DESIGNNUMBERSEQ)) return 2;
        content.record().THEDATA = r.data;
        if (!content.put()) return 3;
      }
      if (!session.commit()) return 4;
      usleep(1000);
    }
  });
  ASSERT_TRUE(saver.waitUntilReady());
  for (int load = 0; load < 60; ++load) {
    loaded.InitDesign(loadedCanvas, 1);
    ASSERT_TRUE(loaded.LoadLayout(1)) << "load " << load << ": " << loadedCanvas.messages.back();
    std::set<std::int32_t> xs;
    for (const auto& control : *loaded.band(4)->BANDCONTROLS)
      xs.insert(control->CTRL->XPOS);
    EXPECT_EQ(loaded.band(4)->BANDCONTROLS->records(), static_cast<std::size_t>(Controls));
    EXPECT_EQ(xs.size(), 1u) << "load " << load << " shows controls of both versions";
    loaded.DisposeDesign();
  }
  saver.killNow();
  saver.join();
}

// A check box stored without a justification of its own loads right-aligned; a record of an
// unknown type is skipped, and a design of nothing else counts as not read.
TEST_F(LayoutStorage, CheckBoxJustificationAndUnknownRecordsOnLoad) {
  storeRecord(2, 1, encodeLayoutHeader({}));
  LayoutBand lines;
  lines.bandPosition = 4;
  storeRecord(2, 2, encodeLayoutBand(lines));
  storeRecord(2, 3, EncodedLayoutRecord{'X', 1, {}});
  const struct {
    std::uint8_t type;
    char stored, loaded;
  } cases[] = {{StringControl, 'D', 'D'}, {CheckBoxControl, 'L', 'L'}, {CheckBoxControl, 'D', 'R'}};
  std::int32_t sequence = 4;
  for (const auto& c : cases) {
    LayoutControl control;
    control.CONTROLTYPE = c.type;
    control.bandPosition = 4;
    control.JUSTIFICATION = c.stored;
    storeRecord(2, sequence++, encodeLayoutControl(control));
  }
  storeRecord(3, 1, EncodedLayoutRecord{'X', 0, {}});

  loaded.InitDesign(loadedCanvas, 1);
  EXPECT_TRUE(loaded.LoadLayout(2));
  EXPECT_TRUE(loadedCanvas.messages.empty());
  const BandControlsQueue& controls = *loaded.band(4)->BANDCONTROLS;
  ASSERT_EQ(controls.records(), 3u);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(controls.at(i + 1)->JUSTIFICATION, cases[i].loaded) << i;
  loaded.DisposeDesign();

  loaded.InitDesign(loadedCanvas, 1);
  EXPECT_FALSE(loaded.LoadLayout(3));
  ASSERT_EQ(loadedCanvas.messages.size(), 1u);
  EXPECT_EQ(loadedCanvas.messages[0], "Layout not read: 33");
}

// A stored design with absurd numbers (from a damaged or foreign file) loads, shows and saves back
// unchanged: no arithmetic on it may overflow.
TEST_F(LayoutStorage, ExtremeStoredValuesLoadAndSaveUnchanged) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  LayoutHeader header;
  header.paper = {kMax, kMax};
  header.detailArea = {kMax, kMax, kMax, kMax};
  header.FONTSIZE = std::numeric_limits<std::int16_t>::min();
  header.BCTYPE = kDetailNumberedHeader;
  storeRecord(2, 1, encodeLayoutHeader(header));
  for (std::uint8_t position : {1, 2, 4}) {
    LayoutBand band;
    band.BANDTYPE = position == 4 ? DetailBand : position + 3;
    band.bandPosition = position;
    band.XPOS = band.YPOS = kMax;
    band.WIDTH = position == 4 ? -1 : kMax;
    band.HEIGHT = position == 4 ? kMin : kMax;
    storeRecord(2, position + 1, encodeLayoutBand(band));
  }
  std::int32_t sequence = 10;
  for (std::uint8_t type = ImageControl; type <= TextFieldControl; ++type) {
    for (std::uint8_t position : {1, 4}) {
      LayoutControl control;
      control.CONTROLTYPE = type;
      control.bandPosition = position;
      control.XPOS = control.YPOS = kMax;
      control.JUSTIFICATION = 'L';
      control.WIDTH = type % 2 ? kMax : -1;
      control.HEIGHT = type % 2 ? -1 : kMax;
      control.PICTURE.assign(type == FieldControl ? "@n" + std::string(250, '9') : "x");
      storeRecord(2, sequence++, encodeLayoutControl(control));
    }
  }
  const std::vector<StoredRecord> before = storedRecords(2);

  loaded.InitDesign(loadedCanvas, 1);
  EXPECT_TRUE(loaded.LoadLayout(2));
  for (const char view : {'F', 'B'}) {
    loaded.CURRENTVIEW = view;
    loaded.RefreshDesignWindow();
  }
  loaded.SELECTEDCTRL = SelectedControl;
  loaded.CURRENTBAND = 4;
  loaded.CURRENTCONTROL = loaded.band(4)->BANDCONTROLS->at(1)->CTRL->CTRLNO;
  loaded.RefreshDesignWindow();
  loadedCanvas.setMouse(kMax, kMax);
  loaded.band(4)->FindControlAtMouse();
  loaded.SELECTEDTAG->DragHandles(kMin, kMin, DragMove);
  loaded.SELECTEDTAG->DragHandles(kMax, kMax, DragTop | DragLeft);

  ASSERT_TRUE(loaded.SaveLayout(2));
  // The same records; the controls may come in another order (grouped by type after the load).
  auto sortedData = [](const std::vector<StoredRecord>& records) {
    std::vector<std::string> data;
    for (const StoredRecord& r : records)
      data.push_back(r.type + std::to_string(r.bctype) + r.data);
    std::sort(data.begin(), data.end());
    return data;
  };
  EXPECT_EQ(sortedData(storedRecords(2)), sortedData(before));
}

TEST_F(LayoutStorage, ControlsOfABandWithoutBandRecordAreKeptOnSave) {
  storeRecord(2, 1, encodeLayoutHeader({}));
  LayoutControl orphan;
  orphan.CONTROLTYPE = StringControl;
  orphan.bandPosition = 5;  // the "Totals" band, which has no band record
  orphan.PICTURE.assign("Grand total");
  storeRecord(2, 2, encodeLayoutControl(orphan));
  LayoutControl lost = orphan;
  lost.bandPosition = 9;  // no such band in the design
  storeRecord(2, 3, encodeLayoutControl(lost));

  loaded.InitDesign(loadedCanvas, 1);
  EXPECT_TRUE(loaded.LoadLayout(2));
  ASSERT_EQ(loadedCanvas.messages.size(), 1u);
  EXPECT_EQ(loadedCanvas.messages[0], "controls bandnumber not found: 9");
  EXPECT_EQ(loaded.band(5)->PRESENT, 0);
  ASSERT_EQ(loaded.band(5)->BANDCONTROLS->records(), 1u);
  EXPECT_EQ(loadedCanvas.property(loaded.band(5)->BANDCONTROLS->at(1)->CTRL->CTRLNO, CanvasProperty::Hide),
            1);

  ASSERT_TRUE(loaded.SaveLayout(2));
  const std::vector<StoredRecord> records = storedRecords(2);
  ASSERT_EQ(records.size(), 3u);  // the control of no band is written back as it was
  EXPECT_EQ(records[1].type, 'C');
  const LayoutControl kept = decodeLayoutControl(records[1].bctype, records[1].data);
  EXPECT_EQ(kept.bandPosition, 5);
  EXPECT_EQ(kept.PICTURE, "Grand total");
  EXPECT_EQ(decodeLayoutControl(records[2].bctype, records[2].data), lost);
}

TEST_F(LayoutStorage, AFailedSaveKeepsTheOldDesignAndTheChangedMark) {
  buildRichDesign();
  ASSERT_TRUE(designer.SaveLayout(7));
  const std::vector<StoredRecord> before = storedRecords(7);
  // Write-protected while open (a file that cannot be written does not open for writing at all):
  // only the immutable flag stops writes through a file already open.
  if (!testsupport::ScratchDir::setImmutable(dir.file("layout.db"), true))
    GTEST_SKIP() << "cannot make the database read-only here";

  addControl(designer, 3, LineControl, 0, 0);
  designer.DESIGNCHANGED = 1;
  EXPECT_FALSE(designer.SaveLayout(7));
  testsupport::ScratchDir::setImmutable(dir.file("layout.db"), false);
  EXPECT_EQ(designer.DESIGNCHANGED, 1);
  ASSERT_EQ(canvas.messages.size(), 1u);
  EXPECT_EQ(canvas.messages[0].rfind("Layout not saved: 90 File System Error", 0), 0u) << canvas.messages[0];
  EXPECT_EQ(storedRecords(7), before);
}

TEST_F(LayoutStorage, ASaveWhileAnotherStationHoldsTheDatabaseChangesNothing) {
  buildRichDesign();
  ASSERT_TRUE(designer.SaveLayout(7));
  const std::vector<StoredRecord> before = storedRecords(7);

  // Another station (a logical thread of its own, with its own session) is inside a transaction.
  ui::ThreadContext station(2);
  ui::setCurrentContext(&station);
  ASSERT_TRUE(R_Content->open());
  ASSERT_TRUE(LOGOUT(1, {&*R_Content}));
  ui::setCurrentContext(nullptr);

  designer.band(4)->ClearBand();
  designer.DESIGNCHANGED = 1;
  EXPECT_FALSE(designer.SaveLayout(7));  // waits for the lock, then gives up
  EXPECT_EQ(designer.DESIGNCHANGED, 1);
  ASSERT_EQ(canvas.messages.size(), 1u);
  EXPECT_EQ(canvas.messages[0], "Layout not saved: 32 File Is Already Locked");

  ui::setCurrentContext(&station);
  ROLLBACK();
  R_Content->close();
  ui::setCurrentContext(nullptr);
  EXPECT_EQ(storedRecords(7), before);
}

TEST_F(LayoutStorage, ANewDesignTakesTheTypesDetailBandsInOrder) {
  addDetailBand(2, 5, "Later", 0);
  addDetailBand(2, 2, "Earlier", 2);
  addDetailBand(3, 1, "OtherType", 0);
  loaded.InitDesign(loadedCanvas, 2);
  ASSERT_EQ(loaded.BANDS->records(), 5u);
  EXPECT_EQ(loaded.band(4)->BANDNAME, "Earlier");
  EXPECT_EQ(loaded.band(4)->DETAILNO, 2);
  EXPECT_EQ(loaded.band(4)->WITHPRIOR, 2);
  EXPECT_EQ(loaded.band(4)->CTRL->WIDTH, -1);
  EXPECT_EQ(loaded.band(4)->CTRL->HEIGHT, -1);
  EXPECT_EQ(loaded.band(5)->BANDNAME, "Later");
  EXPECT_EQ(loaded.band(5)->CTRL->CTRLNO, 106);
  EXPECT_EQ(loaded.NEXTCTRL, 107);
}

// A report type whose detail numbers have a gap (2 and 5): the import and the library give detail n
// band position 3 + n, and so does the designer, which reads what they wrote whole and writes what
// the library finds. A design an earlier designer stored by place (header type 0) still reads.
TEST_F(LayoutStorage, DetailBandsArePositionedByTheirDetailNumbers) {
  addDetailBand(2, 2, "Earlier", 0);
  addDetailBand(2, 5, "Later", 0);
  LayoutHeader header;
  EncodedLayoutRecord numbered = encodeLayoutHeader(header);
  numbered.BCTYPE = kDetailNumberedHeader;
  storeRecord(4, 1, numbered);
  LayoutBand band;
  band.bandPosition = 5;  // detail 2
  band.HEIGHT = 222;
  storeRecord(4, 2, encodeLayoutBand(band));
  band.bandPosition = 8;  // detail 5
  band.HEIGHT = 555;
  storeRecord(4, 3, encodeLayoutBand(band));
  LayoutControl control;
  control.bandPosition = 8;
  control.PICTURE.assign("On detail 5");
  storeRecord(4, 4, encodeLayoutControl(control));

  loaded.InitDesign(loadedCanvas, 2);
  ASSERT_TRUE(loaded.LoadLayout(4));
  EXPECT_EQ(loadedCanvas.messages, std::vector<std::string>{});
  EXPECT_EQ(loaded.band(4)->CTRL->HEIGHT, 222);
  EXPECT_EQ(loaded.band(5)->CTRL->HEIGHT, 555);
  ASSERT_EQ(loaded.band(5)->BANDCONTROLS->records(), 1u);

  // Saved again, every position is where the library looks for it.
  ASSERT_TRUE(loaded.SaveLayout(4));
  std::vector<std::pair<char, int>> positions;
  for (const StoredRecord& r : storedRecords(4)) {
    if (r.type == 'A') {
      EXPECT_EQ(r.bctype, kDetailNumberedHeader);
    }
    if (r.type == 'B') positions.emplace_back('B', decodeLayoutBand(r.bctype, r.data).bandPosition);
    if (r.type == 'C') positions.emplace_back('C', decodeLayoutControl(r.bctype, r.data).bandPosition);
  }
  EXPECT_EQ(positions, (std::vector<std::pair<char, int>>{{'B', 5}, {'B', 8}, {'C', 8}}));
  loaded.DisposeDesign();

  // Stored by place: 4 is the first detail band of the type (detail 2), 5 the second (detail 5).
  storeRecord(6, 1, encodeLayoutHeader(header));
  band.bandPosition = 4;
  band.HEIGHT = 444;
  storeRecord(6, 2, encodeLayoutBand(band));
  control.bandPosition = 5;
  storeRecord(6, 3, encodeLayoutControl(control));
  loaded.InitDesign(loadedCanvas, 2);
  ASSERT_TRUE(loaded.LoadLayout(6));
  EXPECT_EQ(loadedCanvas.messages, std::vector<std::string>{});
  EXPECT_EQ(loaded.band(4)->PRESENT, 1);
  EXPECT_EQ(loaded.band(4)->CTRL->HEIGHT, 444);
  EXPECT_EQ(loaded.band(5)->BANDCONTROLS->records(), 1u);
  ASSERT_TRUE(loaded.SaveLayout(6));
  positions.clear();
  for (const StoredRecord& r : storedRecords(6)) {
    if (r.type == 'B') positions.emplace_back('B', decodeLayoutBand(r.bctype, r.data).bandPosition);
    if (r.type == 'C') positions.emplace_back('C', decodeLayoutControl(r.bctype, r.data).bandPosition);
  }
  EXPECT_EQ(positions, (std::vector<std::pair<char, int>>{{'B', 5}, {'C', 8}}));
}

// Records of bands the report type does not have cannot be shown: one message with a caption says
// so, and saving writes them back as they were instead of deleting them.
TEST_F(LayoutStorage, RecordsOfBandsItCannotShowAreNamedOnceAndKeptOnSave) {
  EncodedLayoutRecord numbered = encodeLayoutHeader({});
  numbered.BCTYPE = kDetailNumberedHeader;
  storeRecord(2, 1, numbered);
  LayoutBand unknown;
  unknown.bandPosition = 9;  // detail 6: the type has 1 and 2 only
  unknown.BANDNAME.assign("Elsewhere");
  storeRecord(2, 2, encodeLayoutBand(unknown));
  LayoutControl control;
  control.bandPosition = 9;
  control.PICTURE.assign("Kept");
  storeRecord(2, 3, encodeLayoutControl(control));
  storeRecord(2, 4, encodeLayoutControl(control));

  loaded.InitDesign(loadedCanvas, 1);
  EXPECT_TRUE(loaded.LoadLayout(2));
  EXPECT_EQ(loadedCanvas.messages,
            std::vector<std::string>{"bandnumber not found: 9|controls bandnumber not found: 9"});
  EXPECT_EQ(loadedCanvas.captions, std::vector<std::string>{"Open Design"});

  ASSERT_TRUE(loaded.SaveLayout(2));
  const std::vector<StoredRecord> records = storedRecords(2);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(decodeLayoutBand(records[1].bctype, records[1].data), unknown);
  EXPECT_EQ(decodeLayoutControl(records[2].bctype, records[2].data), control);
  EXPECT_EQ(decodeLayoutControl(records[3].bctype, records[3].data), control);
}

// A band's place is stored in one byte: a report type with 255 detail bands gives a design of 255
// bands (the page form, header and footer, then 252 detail bands), and a band of every place saves
// and loads back into itself; before, places 256 and on wrapped onto the page bands.
TEST_F(LayoutStorage, NoBandIsMadeBeyondThePlacesABytePositionHolds) {
  for (int number = 1; number <= 255; ++number)
    addDetailBand(3, static_cast<std::uint8_t>(number), ("Detail " + std::to_string(number)).c_str(), 0);
  designer.InitDesign(canvas, 3);
  EXPECT_EQ(designer.BANDS->records(), 255u);
  EXPECT_EQ(designer.band(255)->DETAILNO, 252);
  designer.ShowAllBands();
  for (std::size_t place = 1; place <= 255; ++place) {
    designer.band(place)->CTRL->HEIGHT = static_cast<std::int32_t>(place);
    addControl(designer, place, StringControl, static_cast<std::int32_t>(place), 0);
  }
  ASSERT_TRUE(designer.SaveLayout(9));

  loaded.InitDesign(loadedCanvas, 3);
  ASSERT_TRUE(loaded.LoadLayout(9));
  EXPECT_TRUE(loadedCanvas.messages.empty());
  for (std::size_t place = 1; place <= 255; ++place) {
    const BandClass& band = *loaded.band(place);
    EXPECT_EQ(band.CTRL->HEIGHT, static_cast<std::int32_t>(place)) << place;
    ASSERT_EQ(band.BANDCONTROLS->records(), 1u) << place;
    EXPECT_EQ(band.BANDCONTROLS->at(1)->CTRL->XPOS, static_cast<std::int32_t>(place)) << place;
  }
}

}  // namespace
}  // namespace designer
