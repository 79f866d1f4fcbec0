// The key-rebuild window: the tables in its order with their labels, every free table rebuilt, tables another
// thread holds passed over without a message, the labels hidden again after the run, and the
// response it leaves.
#include "frame/rebuild_design_keys.h"

#include "frame/request_response.h"
#include "frame/tables_in_use.h"
#include "platform/store/test_support.h"
#include "setup_frame_fixture.h"

namespace {

using ui::Event;
using ui::Prop;

class RebuildDesignKeysTest : public SetupFrameFixture {
 protected:
  // All eight tables made, each with keys that must be rebuilt before it opens.
  void SetUp() override {
    SetupFrameFixture::SetUp();
    createTables(R_Pformats, R_Types, R_Content, R_FonT, R_Design, R_Fields, R_BonTypes, R_StdDes);
    for (const frame::DesignKeyTable& table : frame::DesignKeyTables())
      ASSERT_TRUE(store::testing::markKeysBuiltWithOtherCollation(table.table().name()));
    frame::InitGlobalData();
    Glo_RptDes1_Name.assign(path("main.db"));  // the window builds the table names itself
    Glo_Layoutfile_Name.assign(path("layout.db"));
  }

  int startWindow() {
    result_ = -1;
    thread_ = rt_.start([this] {
      *Glo_Request = 1;
      frame::RebuildDesignKeys();
      result_ = *Glo_Response;
    });
    return thread_;
  }
  ui::Window& window() { return *rt_.window(thread_); }
  bool isHidden(std::string_view use) { return window().property(use, Prop::Hide).number() != 0; }

  // Presses "Rebuild keys" and lets the window's timer run until the labels are hidden again; the
  // sign that the rebuild has finished shows only then.
  void rebuild() {
    rt_.post(Event::Accepted, "?BUTTON1", thread_);
    EXPECT_TRUE(isHidden("?FINISHED")) << "not while it runs";
    for (int tick = 0; tick < 20 && !isHidden("?LOC:FILENAME"); ++tick)
      rt_.post(Event::Timer, 0, thread_);
    EXPECT_TRUE(isHidden("?LOC:FILENAME"));
    EXPECT_TRUE(isHidden("?STRING2"));
    EXPECT_FALSE(isHidden("?FINISHED"));
    EXPECT_EQ(rt_.shownText(thread_, window().control("?FINISHED")), "The key rebuild has finished.");
  }

  // Whether the table opens now, on the main stack: only when its keys were rebuilt.
  static bool opens(store::Table& table) {
    const bool opened = table.open();
    table.close();
    return opened;
  }

  int thread_ = 0;
  int result_ = -1;
};

TEST_F(RebuildDesignKeysTest, EveryFreeTableIsRebuiltWithItsLabelShown) {
  startWindow();
  EXPECT_EQ(window().property(0, Prop::Text).text(), "Rebuild keys for Report Designer");
  EXPECT_TRUE(isHidden("?STRING2"));
  EXPECT_TRUE(isHidden("?LOC:FILENAME"));
  EXPECT_TRUE(isHidden("?FINISHED"));

  // The tables in the window's order, each with the label shown while its keys are rebuilt.
  const std::vector<std::string> expected{"R_PFormats", "R_Types",  "R_Content",  "R_FonT",
                                          "R_Design",   "R_Fields", "R_BonTypes", "R_StdDes"};
  std::vector<std::string> labels;
  for (const frame::DesignKeyTable& table : frame::DesignKeyTables())
    labels.emplace_back(table.label);
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(&frame::DesignKeyTables()[0].table(), &R_Pformats.get());

  rebuild();
  EXPECT_EQ(window().property("?LOC:FILENAME", Prop::Text).text(), "R_StdDes") << "the last label stays";
  EXPECT_EQ(Glo_R_Types_Name.str(), path("main.db") + "\\!LTypes");
  for (const frame::DesignKeyTable& table : frame::DesignKeyTables())
    EXPECT_TRUE(opens(table.table())) << table.label;
  EXPECT_TRUE(rt_.messages().empty());

  for (const frame::DesignKeyTable& table : frame::DesignKeyTables())
    ASSERT_TRUE(store::testing::markKeysBuiltWithOtherCollation(table.table().name()));
  rebuild();  // the window runs any number of rebuilds
  EXPECT_TRUE(opens(R_StdDes.get()));
  rt_.post(Event::Accepted, "?CLOSE", thread_);
  EXPECT_EQ(result_, 2);
}

TEST_F(RebuildDesignKeysTest, TablesTheDesignerHoldsArePassedOverSilently) {
  // A designer on another thread holds its tables open for writing; their keys are then spoilt again.
  const int designer = rt_.start([] {
    SETRPTDESFILENAMES();
    R_Design->build();
    R_Content->build();
    TablesInUse held{R_Design, R_Content};
    static const ui::WindowSpec spec;
    ui::Window window(spec);
    window.open();
    while (window.accept()) {
    }
  });
  SETRPTDESFILENAMES();
  ASSERT_TRUE(store::testing::markKeysBuiltWithOtherCollation(Glo_R_Design_Name.str()));
  ASSERT_TRUE(store::testing::markKeysBuiltWithOtherCollation(Glo_R_Content_Name.str()));

  startWindow();
  rebuild();
  EXPECT_TRUE(rt_.messages().empty());
  rt_.post(Event::CloseWindow, 0, designer);
  for (const frame::DesignKeyTable& table : frame::DesignKeyTables()) {
    const bool held = table.label == "R_Design" || table.label == "R_Content";
    EXPECT_EQ(opens(table.table()), !held) << table.label;
  }
}

}  // namespace
