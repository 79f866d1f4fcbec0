// Stations that meet at the worst moment: one opens its files or makes a table while another is
// reading, two race on a few hot records. No write that answers success may be lost, and no
// station may be left unable to open its files.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/store/test_support.h"
#include "tests/platform/store/child_process.h"
#include "tests/platform/store/store_fixture.h"

namespace {

// The People table in two files, as a session holds the main and the layout database.
class StationRaceTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    layoutPath_ = dir_ + "/layout.db";
    layoutName_ = layoutPath_ + "\\!People";
    PeopleTable main(session_, personDeclaration(), &name_);
    PeopleTable layout(session_, personDeclaration(), &layoutName_);
    makeTable(main);
    makeTable(layout);
  }

  // Records in the table as a station that opens it afresh finds them.
  long recordsSeenAfresh(const store::NameVariable& name) {
    store::Session fresh;
    PeopleTable table(fresh, personDeclaration(), &name);
    return table.open() ? table.records() : -1;
  }

  // Another station, a process of its own, that reads the file at path until the test goes on.
  static ChildProcess readingStation(const std::string& path) {
    return ChildProcess([path](ChildProcess& self) {
      store::testing::ReadInProgress read(path);
      if (!read.isReading()) return 1;
      self.ready();
      self.waitForParent();
      return 0;
    });
  }

  std::string layoutPath_;
  store::NameVariable layoutName_;
};

// The station keeps its main file open (a window holds it) and opens its layout file again and
// again while another station reads the main file: each time the layout file joins the session,
// and every record written meanwhile must reach the file, and the file must keep opening.
TEST_F(StationRaceTest, StationOpeningItsFilesWhileAnotherReadsKeepsEveryWrite) {
  PeopleTable main(session_, personDeclaration(), &name_);
  ASSERT_TRUE(main.open());
  main.close();  // the session lets go of both files
  ChildProcess reader = readingStation(path_);
  ASSERT_TRUE(reader.waitUntilReady());
  ASSERT_TRUE(main.open());
  constexpr int Opens = 12;
  for (int n = 1; n <= Opens; ++n) {
    PeopleTable layout(session_, personDeclaration(), &layoutName_);
    ASSERT_TRUE(layout.open()) << "open " << n << ": " << layout.errorCode() << " "
                               << session_.fileErrorText();
    addPerson(layout, n, ("layout " + std::to_string(n)).c_str());
  }
  reader.goOn();
  ASSERT_EQ(reader.join(), 0);
  addPerson(main, 1, "main");
  main.close();
  EXPECT_EQ(recordsSeenAfresh(layoutName_), Opens);
  EXPECT_EQ(recordsSeenAfresh(name_), 1);
}

// A table made, or its keys rebuilt, while another station reads the file cannot be committed and
// fails; the session must come out of it with nothing pending, so that its next writes reach the
// file. (Each case waits out the store's lock wait of five seconds.)
TEST_F(StationRaceTest, SchemaChangeRefusedWhileAnotherReadsLeavesTheSessionWriting) {
  struct Case {
    const char* what;
    bool (*change)(PeopleTable& other, PeopleTable& main);
  };
  const Case cases[] = {
      {"a table made", [](PeopleTable& other, PeopleTable&) { return other.create(); }},
      {"keys rebuilt", [](PeopleTable&, PeopleTable& main) { return main.build(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const store::NameVariable otherName = path_ + "\\!Other";
    PeopleTable main(session_, personDeclaration(), &name_);
    PeopleTable layout(session_, personDeclaration(), &layoutName_);
    PeopleTable other(session_, personDeclaration(), &otherName);
    ASSERT_TRUE(main.open());
    ASSERT_TRUE(layout.open());
    const long before = main.records();
    {
      ChildProcess reader = readingStation(path_);
      ASSERT_TRUE(reader.waitUntilReady());
      EXPECT_FALSE(c.change(other, main));
      EXPECT_EQ(session_.errorCode(), store::FileLocked);
      addPerson(layout, static_cast<int>(before) + 100, c.what);
      reader.goOn();
      ASSERT_EQ(reader.join(), 0);
    }
    addPerson(main, static_cast<int>(before) + 1, c.what);
    main.close();
    layout.close();
    EXPECT_EQ(recordsSeenAfresh(name_), before + 1);
    EXPECT_EQ(recordsSeenAfresh(layoutName_), before + 1);
  }
}

// Two stations edit three hot records, each edit a read-modify-write that opens the station's
// two files and closes them again as a window procedure does: guarded by WATCH (a changed record
// is read again and the edit repeated) or by HOLD. Every edit a station counts as done must be
// in the file at the end, run after run.
TEST_F(StationRaceTest, TwoStationsRacingOnHotRecordsLoseNoEdit) {
  constexpr int Runs = 3;
  constexpr int Edits = 60;  // a station, a run
  enum Guard { Watch, Hold };
  // One station's edits; its exit code is 0 when every edit was done, else the error that stopped
  // it (100 and more: its files would not open; 1: it gave up retrying).
  auto station = [this](Guard guard) {
    return [this, guard](ChildProcess& self) {
      self.ready();
      self.waitForParent();
      store::Session session;
      for (int edit = 0, attempts = 0; edit < Edits; ++attempts) {
        if (attempts > 50 * Edits) return 1;
        PeopleTable main(session, personDeclaration(), &name_);
        PeopleTable layout(session, personDeclaration(), &layoutName_);
        if (!main.open() || !layout.open()) return 100 + session.errorCode();
        main.clear();
        main.record().NUMBER = edit % 3 + 1;
        if (guard == Watch) main.watch();
        if (guard == Hold && !main.hold()) continue;
        if (!main.get(P_NUMBERKEY)) {
          if (session.errorCode() == store::RecordHeld || session.errorCode() == store::FileLocked) continue;
          return session.errorCode();
        }
        main.record().TEAM = static_cast<std::int16_t>(main.record().TEAM + 1);
        const bool written = main.put();
        const int code = session.errorCode();
        main.release();
        if (written) {
          ++edit;
          continue;
        }
        if (code != store::RecordChanged && code != store::RecordHeld && code != store::FileLocked)
          return code;
      }
      return 0;
    };
  };
  for (Guard guard : {Watch, Hold}) {
    for (int run = 0; run < Runs; ++run) {
      SCOPED_TRACE((guard == Watch ? "WATCH, run " : "HOLD, run ") + std::to_string(run));
      {
        PeopleTable main(session_, personDeclaration(), &name_);
        ASSERT_TRUE(main.open());
        for (int number = 1; number <= 3; ++number) {
          main.clear();
          main.record().NUMBER = number;
          if (main.get(P_NUMBERKEY)) {
            main.record().TEAM = 0;
            ASSERT_TRUE(main.put());
          } else {
            addPerson(main, number, ("hot " + std::to_string(number)).c_str());
          }
        }
      }
      ChildProcess a(station(guard));
      ChildProcess b(station(guard));
      ASSERT_TRUE(a.waitUntilReady());
      ASSERT_TRUE(b.waitUntilReady());
      a.goOn();
      b.goOn();
      EXPECT_EQ(a.join(), 0);
      EXPECT_EQ(b.join(), 0);
      PeopleTable main(session_, personDeclaration(), &name_);
      ASSERT_TRUE(main.open());
      int total = 0;
      for (int number = 1; number <= 3; ++number) {
        main.clear();
        main.record().NUMBER = number;
        ASSERT_TRUE(main.get(P_NUMBERKEY));
        total += main.record().TEAM;
      }
      EXPECT_EQ(total, 2 * Edits);
    }
  }
}

}  // namespace
