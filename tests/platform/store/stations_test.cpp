// Several stations on one table: access modes, change watching, held records and transactions,
// between instances of one process and between processes (fork).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/store/child_process.h"
#include "tests/platform/store/store_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST_F(StoreTest, InstancesAreIndependent) {
  PeopleTable a(session_, personDeclaration(), &name_);
  makeTable(a);
  addPerson(a, 1, "one");
  addPerson(a, 2, "two");
  PeopleTable b(session_, personDeclaration(), &name_);
  ASSERT_TRUE(b.open());
  ASSERT_TRUE(a.set(P_NUMBERKEY));
  ASSERT_TRUE(b.set(P_NUMBERKEY));
  ASSERT_TRUE(a.next());
  ASSERT_TRUE(a.next());
  ASSERT_TRUE(b.next());
  EXPECT_EQ(a.record().NUMBER, 2);
  EXPECT_EQ(b.record().NUMBER, 1);
  a.close();
  EXPECT_TRUE(b.isOpen());
  EXPECT_TRUE(b.next());
}

TEST_F(StoreTest, DenyWriteOpenExcludesWritersInOneProcess) {
  PeopleTable maker(session_, personDeclaration(), &name_);
  ASSERT_TRUE(maker.create());
  store::Session s1, s2;
  PeopleTable shared(s1, personDeclaration(), &name_);
  PeopleTable exclusive(s2, personDeclaration(), &name_);
  ASSERT_TRUE(shared.open(store::ReadWriteDenyNone));
  EXPECT_FALSE(exclusive.open(store::ReadWriteDenyWrite));
  EXPECT_EQ(exclusive.errorCode(), store::FileLocked);
  EXPECT_EQ(s2.errorText(), "File Is Already Locked");
  shared.close();
  ASSERT_TRUE(exclusive.open(store::ReadWriteDenyWrite));
  EXPECT_FALSE(shared.open(store::ReadWriteDenyNone));
  EXPECT_EQ(shared.errorCode(), store::FileLocked);
  EXPECT_FALSE(maker.create());  // nor may it be emptied
  EXPECT_EQ(maker.errorCode(), store::FileLocked);
  EXPECT_TRUE(shared.open(0x40));  // reading only is still allowed
}

TEST_F(StoreTest, AccessModesHoldBetweenProcesses) {
  PeopleTable t(session_, personDeclaration(), &name_);
  ASSERT_TRUE(t.create());
  ChildProcess child([&](ChildProcess& self) {
    store::Session session;
    PeopleTable mine(session, personDeclaration(), &name_);
    if (!mine.open(store::ReadWriteDenyWrite)) return 1;
    self.ready();
    self.waitForParent();
    return 0;
  });
  ASSERT_TRUE(child.waitUntilReady());
  EXPECT_FALSE(t.open());
  EXPECT_EQ(t.errorCode(), store::FileLocked);
  // Recovery must not break a live holder.
  EXPECT_TRUE(t.send("Recover=10"));
  EXPECT_FALSE(t.open());
  child.goOn();
  EXPECT_EQ(child.join(), 0);
  EXPECT_TRUE(t.open());  // the holder's locks went with it
}

TEST_F(StoreTest, DenyWriteOpenFailsWhileAnotherProcessWrites) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  ChildProcess child([&](ChildProcess&) {
    store::Session session;
    PeopleTable mine(session, personDeclaration(), &name_);
    return !mine.open(store::ReadWriteDenyWrite) && mine.errorCode() == store::FileLocked ? 0 : 1;
  });
  EXPECT_EQ(child.join(), 0);
}

TEST_F(StoreTest, WatchedPutFailsWhenAnotherStationChangedTheRecord) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "original");
  t.clear();
  t.record().NUMBER = 1;
  t.watch();
  ASSERT_TRUE(t.get(P_NUMBERKEY));
  ChildProcess child([&](ChildProcess&) {
    store::Session session;
    PeopleTable other(session, personDeclaration(), &name_);
    if (!other.open()) return 1;
    other.clear();
    other.record().NUMBER = 1;
    if (!other.get(P_NUMBERKEY)) return 2;
    other.record().NAME = "theirs";
    return other.put() ? 0 : 3;
  });
  ASSERT_EQ(child.join(), 0);
  const store::Position here = t.position(P_NUMBERKEY);
  t.record().NAME = "mine";
  EXPECT_FALSE(t.put());
  EXPECT_EQ(t.errorCode(), store::RecordChanged);
  EXPECT_EQ(session_.errorText(), "Record Changed By Another Station");
  ASSERT_TRUE(t.reget(P_NUMBERKEY, here));
  EXPECT_EQ(t.record().NAME, "theirs");
  t.watch();
  ASSERT_TRUE(t.reget(P_NUMBERKEY, here));
  t.record().NAME = "mine";
  EXPECT_TRUE(t.put());
}

TEST_F(StoreTest, UnwatchedPutOverwritesAndWatchSeesOtherInstances) {
  PeopleTable a(session_, personDeclaration(), &name_);
  makeTable(a);
  addPerson(a, 1, "x");
  store::Session otherSession;
  PeopleTable b(otherSession, personDeclaration(), &name_);
  ASSERT_TRUE(b.open());
  b.clear();
  b.record().NUMBER = 1;
  ASSERT_TRUE(b.get(P_NUMBERKEY));
  b.watch();
  a.record().NAME = "a";
  ASSERT_TRUE(a.put());  // a did not watch
  b.record().NAME = "b";
  EXPECT_FALSE(b.put());
  EXPECT_EQ(b.errorCode(), store::RecordChanged);
}

TEST_F(StoreTest, HeldRecordRefusesOtherStationsWritesUntilReleased) {
  PeopleTable a(session_, personDeclaration(), &name_);
  makeTable(a);
  addPerson(a, 1, "x");
  addPerson(a, 2, "y");
  a.clear();
  a.record().NUMBER = 1;
  ASSERT_TRUE(a.hold());
  ASSERT_TRUE(a.get(P_NUMBERKEY));
  auto otherWrites = [&](int number) {
    ChildProcess child([&](ChildProcess&) {
      store::Session session;
      PeopleTable other(session, personDeclaration(), &name_);
      if (!other.open()) return 100;
      other.clear();
      other.record().NUMBER = number;
      if (!other.get(P_NUMBERKEY)) return 101;
      static int writes = 0;
      other.record().NAME = "other" + std::to_string(++writes) + "-" + std::to_string(getpid());
      other.put();
      return other.errorCode();
    });
    return child.join();
  };
  EXPECT_EQ(otherWrites(1), store::RecordHeld);
  EXPECT_EQ(otherWrites(2), 0);  // only the held record is locked
  a.record().NAME = "holder";
  EXPECT_TRUE(a.put());  // the holder itself may write
  a.release();
  EXPECT_EQ(otherWrites(1), 0);
}

// Another station, a process of its own: does its work on the People table named name and
// answers 0 when the work succeeded.
int otherStation(const store::NameVariable& name, const std::function<bool(PeopleTable&)>& work) {
  ChildProcess child([&](ChildProcess&) {
    store::Session session;
    PeopleTable mine(session, personDeclaration(), &name);
    if (!mine.open()) return 100;
    return work(mine) ? 0 : 100 + mine.errorCode();
  });
  return child.join();
}

// Finds a person by number in the table's buffer; false when not there.
bool findPerson(PeopleTable& t, int number) {
  t.clear();
  t.record().NUMBER = number;
  return t.get(P_NUMBERKEY);
}

bool renamePerson(PeopleTable& t, int number, const char* name) {
  if (!findPerson(t, number)) return false;
  t.record().NAME = name;
  return t.put();
}

// A walk reads ahead; another station changes a record that lies in the rows read ahead. HOLD
// then NEXT must give that record as it stands, lock it, and let its PUT keep the other change.
TEST_F(StoreTest, HoldGivesTheRecordAsItStandsNotAsItWasReadAhead) {
  PeopleTable d(session_, personDeclaration(), &name_);
  makeTable(d);
  for (int n = 1; n <= 6; ++n)
    addPerson(d, n, ("p" + std::to_string(n)).c_str());
  ASSERT_TRUE(d.set(P_NUMBERKEY));
  ASSERT_TRUE(d.next());
  EXPECT_EQ(otherStation(name_, [](PeopleTable& b) { return renamePerson(b, 3, "theirs"); }), 0);
  ASSERT_TRUE(d.next());
  ASSERT_TRUE(d.hold());
  ASSERT_TRUE(d.next());
  EXPECT_EQ(d.record().NUMBER, 3);
  EXPECT_EQ(d.record().NAME, "theirs");
  // Held: the other station can no longer change it; the holder writes on top of the change.
  EXPECT_EQ(otherStation(name_, [](PeopleTable& b) { return renamePerson(b, 3, "again"); }),
            100 + store::RecordHeld);
  d.record().LEVEL = 7;
  ASSERT_TRUE(d.put());
  d.release();
  ASSERT_TRUE(findPerson(d, 3));
  EXPECT_EQ(d.record().NAME, "theirs");
  EXPECT_EQ(d.record().LEVEL, 7);
}

// A record written inside another station's open transaction cannot be held until that
// transaction ends: holding it earlier would give the record as it was before the change, and a
// PUT after the commit would lose the change.
TEST_F(StoreTest, RecordWrittenInAnOpenTransactionCannotBeHeldUntilItEnds) {
  PeopleTable d(session_, personDeclaration(), &name_);
  makeTable(d);
  addPerson(d, 1, "before");
  ChildProcess writer([&](ChildProcess& self) {
    store::Session session;
    PeopleTable mine(session, personDeclaration(), &name_);
    if (!mine.open() || !session.logout(2, {&mine}) || !renamePerson(mine, 1, "theirs")) return 1;
    self.ready();
    self.waitForParent();
    return session.commit() ? 0 : 2;
  });
  ASSERT_TRUE(writer.waitUntilReady());
  ASSERT_TRUE(d.hold());
  EXPECT_FALSE(findPerson(d, 1));
  EXPECT_EQ(d.errorCode(), store::RecordHeld);
  writer.goOn();
  ASSERT_EQ(writer.join(), 0);
  ASSERT_TRUE(d.hold());
  ASSERT_TRUE(findPerson(d, 1));
  EXPECT_EQ(d.record().NAME, "theirs");
}

// A walk reads one committed state of the file. Another station commits after the walk has
// passed two records (and read two more ahead): when the change touches what the walk has
// passed, the walk fails at its next read from the file rather than mixing the two states; when
// it lies only ahead, the walk goes on in the new state and shows it.
TEST_F(StoreTest, WalkReadsOneCommittedStateWhileAnotherStationCommits) {
  struct Case {
    const char* what;
    std::function<bool(PeopleTable&)> change;
    const char* seen;  // the numbers the whole walk gives, or "" when it must fail
    const char* nameOf10;
  };
  const Case cases[] = {
      {"a passed record changed", [](PeopleTable& b) { return renamePerson(b, 2, "new"); }, "", ""},
      {"a passed record deleted", [](PeopleTable& b) { return findPerson(b, 1) && b.erase(); }, "", ""},
      {"a record added among the passed",
       [](PeopleTable& b) {
         b.clear();
         b.record().NUMBER = -1;
         b.record().NAME = "first";
         return b.add();
       },
       "", ""},
      {"a record ahead changed", [](PeopleTable& b) { return renamePerson(b, 10, "new"); },
       "1,2,3,4,5,6,7,8,9,10,11,12", "new"},
      {"a record added ahead",
       [](PeopleTable& b) {
         b.clear();
         b.record().NUMBER = 50;
         b.record().NAME = "last";
         return b.add();
       },
       "1,2,3,4,5,6,7,8,9,10,11,12,50", "p10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PeopleTable t(session_, personDeclaration(), &name_);
    makeTable(t);
    for (int n = 1; n <= 12; ++n)
      addPerson(t, n, ("p" + std::to_string(n)).c_str());
    ASSERT_TRUE(t.set(P_NUMBERKEY));
    std::string seen;
    std::string nameOf10;
    for (int n = 0; t.next(); ++n) {
      seen += (seen.empty() ? "" : ",") + std::to_string(t.record().NUMBER);
      if (t.record().NUMBER == 10) nameOf10 = t.record().NAME.str();
      if (n == 1) {
        ASSERT_EQ(otherStation(name_, c.change), 0);
      }
    }
    if (*c.seen == '\0') {
      EXPECT_EQ(t.errorCode(), store::RecordChanged);
      EXPECT_EQ(seen, "1,2,3,4");  // the rows read before the change, all of one state
      // Set again, the walk reads the new state.
      ASSERT_TRUE(t.set(P_NUMBERKEY));
      EXPECT_TRUE(t.next());
    } else {
      EXPECT_EQ(t.errorCode(), store::RecordNotAvailable);
      EXPECT_EQ(seen, c.seen);
      EXPECT_EQ(nameOf10, c.nameOf10);
    }
    t.close();
    ASSERT_TRUE(t.remove());
  }
}

// The same, as stations really meet: one process rewrites a run of records in a transaction over
// and over, flipping all of them between two versions, while another walks them. Every walk gives
// records of one version only, or fails with RecordChanged.
TEST_F(StoreTest, WalksNeverMixTwoVersionsOfRecordsRewrittenTogether) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  for (int n = 1; n <= 60; ++n)
    addPerson(t, n, ("p" + std::to_string(n)).c_str(), 0, 1);
  ChildProcess writer([&](ChildProcess& self) {
    store::Session session;
    PeopleTable mine(session, personDeclaration(), &name_);
    if (!mine.open()) return 1;
    self.ready();
    for (int round = 0;; ++round) {
      if (!session.logout(2, {&mine})) continue;
      for (int n = 1; n <= 60; ++n) {
        if (!findPerson(mine, n)) return 2;
        mine.record().LEVEL = static_cast<std::uint8_t>(round % 2 + 1);
        if (!mine.put()) return 3;
      }
      if (!session.commit()) return 4;
      usleep(2000);  // a station saving over and over, yet not so fast that readers starve
    }
  });
  ASSERT_TRUE(writer.waitUntilReady());
  int whole = 0, refused = 0;
  for (int walk = 0; walk < 100; ++walk) {
    ASSERT_TRUE(t.set(P_NUMBERKEY));
    std::set<int> levels;
    int count = 0;
    while (t.next()) {
      ++count;
      levels.insert(t.record().LEVEL);
    }
    EXPECT_LE(levels.size(), 1u) << "walk " << walk << " mixed two versions";
    if (t.errorCode() == store::RecordNotAvailable) {
      EXPECT_EQ(count, 60);
      ++whole;
    } else {
      EXPECT_EQ(t.errorCode(), store::RecordChanged) << session_.fileErrorText();
      ++refused;
    }
  }
  writer.killNow();
  writer.join();
  EXPECT_GT(whole, 0);
  RecordProperty("walks read whole", whole);
  RecordProperty("walks refused", refused);
}

// Two tables in two files of one session.
class TwoFileTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    layoutName_ = dir_ + "/layout.db\\!People";
  }
  store::NameVariable layoutName_;

  // Another station that opens the table named name, holds it inside a transaction until the test
  // lets it go on, and rolls back.
  static std::function<int(ChildProcess&)> holdsInTransaction(const store::NameVariable& name) {
    return [&name](ChildProcess& self) {
      store::Session session;
      PeopleTable mine(session, personDeclaration(), &name);
      if (!mine.open() || !session.logout(2, {&mine})) return 1;
      self.ready();
      self.waitForParent();
      session.rollback();
      return 0;
    };
  }

  // Another station that commits one record to each file in a transaction, again and again, until
  // it is killed; round keeps the records of each run apart.
  std::function<int(ChildProcess&)> commitsToBothFiles(int round) const {
    return [this, round](ChildProcess& self) {
      store::Session session;
      PeopleTable main(session, personDeclaration(), &name_);
      PeopleTable layout(session, personDeclaration(), &layoutName_);
      if (!main.open() || !layout.open()) return 1;
      self.ready();
      for (int n = 1;; ++n) {
        if (!session.logout(2, {&main, &layout})) return 2;
        for (PeopleTable* t : {&main, &layout}) {
          t->clear();
          t->record().NUMBER = round * 1000000 + n;
          t->record().NAME = std::to_string(round) + "-" + std::to_string(n);
          if (!t->add()) return 3;
        }
        if (!session.commit()) return 4;
      }
    };
  }
};

TEST_F(TwoFileTest, LogoutCommitsOrRollsBackBothFilesTogether) {
  PeopleTable main(session_, personDeclaration(), &name_);
  PeopleTable layout(session_, personDeclaration(), &layoutName_);
  makeTable(main);
  makeTable(layout);
  addPerson(main, 1, "kept");
  ASSERT_TRUE(session_.logout(2, {&main, &layout}));
  addPerson(main, 2, "new");
  addPerson(layout, 2, "new");
  main.clear();
  main.record().NUMBER = 1;
  ASSERT_TRUE(main.get(P_NUMBERKEY));
  ASSERT_TRUE(main.erase());
  ASSERT_TRUE(session_.rollback());
  EXPECT_EQ(main.records(), 1);
  EXPECT_EQ(layout.records(), 0);
  ASSERT_TRUE(session_.logout(2, {&main, &layout}));
  addPerson(main, 3, "new");
  addPerson(layout, 3, "new");
  ASSERT_TRUE(session_.commit());
  EXPECT_EQ(main.records(), 2);
  EXPECT_EQ(layout.records(), 1);
  EXPECT_FALSE(session_.commit());  // nothing to commit
}

// A file whose tables the session has open for reading only takes no part in its writes: LOGOUT,
// STREAM and single writes to its other file never write to it, not even where SQLite would mend
// a stale header of a file it takes for writing (here the change counter and the page count of
// the header altered, as a damaged file may hold them).
TEST_F(TwoFileTest, AFileOpenOnlyForReadingIsNeverWrittenByTheSessionsWrites) {
  {
    PeopleTable main(session_, personDeclaration(), &name_);
    PeopleTable layout(session_, personDeclaration(), &layoutName_);
    makeTable(main);
    makeTable(layout);
    addPerson(layout, 1, "read only");
  }
  const std::string layoutPath = dir_ + "/layout.db";
  std::string bytes = testsupport::readFile(layoutPath);
  bytes[27] = static_cast<char>(bytes[27] ^ 1);  // the change counter no longer vouches for ...
  bytes[31] = static_cast<char>(bytes[31] + 3);  // ... a page count that is wrong
  testsupport::writeFile(layoutPath, bytes);
  PeopleTable main(session_, personDeclaration(), &name_);
  PeopleTable layout(session_, personDeclaration(), &layoutName_);
  ASSERT_TRUE(main.open());
  ASSERT_TRUE(layout.open(store::ReadOnlyDenyNone));
  EXPECT_EQ(layout.records(), 1);
  ASSERT_TRUE(session_.logout(2, {&main, &layout}));
  addPerson(main, 1, "in a transaction");
  ASSERT_TRUE(session_.commit());
  ASSERT_TRUE(main.stream());
  addPerson(main, 2, "streamed");
  ASSERT_TRUE(main.flush());
  addPerson(main, 3, "alone");
  EXPECT_EQ(main.records(), 3);
  EXPECT_EQ(testsupport::readFile(layoutPath), bytes);
}

// The first file a session opens carries its connection; closing it must let go of that file
// while the other file stays usable, so that the first can be removed and made anew.
TEST_F(TwoFileTest, ClosingTheFirstFileLetsGoOfItWhileTheOtherStaysOpen) {
  PeopleTable main(session_, personDeclaration(), &name_);
  PeopleTable layout(session_, personDeclaration(), &layoutName_);
  makeTable(main);
  makeTable(layout);
  addPerson(layout, 1, "a");
  ASSERT_TRUE(layout.set(P_NUMBERKEY));
  main.close();
  EXPECT_TRUE(main.remove());
  EXPECT_FALSE(std::filesystem::exists(path_));
  addPerson(layout, 2, "b");
  EXPECT_EQ(walk(layout), "1,2");
  makeTable(main);
  EXPECT_EQ(main.records(), 0);
  ASSERT_TRUE(session_.logout(2, {&main, &layout}));
  addPerson(main, 1, "x");
  addPerson(layout, 3, "c");
  ASSERT_TRUE(session_.commit());
  EXPECT_EQ(layout.records(), 3);
}

TEST_F(TwoFileTest, LogoutWaitsForAnotherStationsLockThenFailsChangingNothing) {
  PeopleTable main(session_, personDeclaration(), &name_);
  PeopleTable layout(session_, personDeclaration(), &layoutName_);
  makeTable(main);
  makeTable(layout);
  ChildProcess child(holdsInTransaction(name_));
  ASSERT_TRUE(child.waitUntilReady());
  const auto start = Clock::now();
  EXPECT_FALSE(session_.logout(2, {&main, &layout}));
  const double waited = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_EQ(session_.errorCode(), store::FileLocked);
  EXPECT_GE(waited, 1.5);  // it did wait for the other station, about 2 seconds
  EXPECT_FALSE(session_.inTransaction());
  child.goOn();
  EXPECT_EQ(child.join(), 0);
  EXPECT_TRUE(session_.logout(2, {&main, &layout}));
  EXPECT_TRUE(session_.commit());
}

// The first file is free and the second held: the failed LOGOUT must keep no lock on the first.
TEST_F(TwoFileTest, LogoutThatFailsOnTheSecondFileHoldsNothingOfTheFirst) {
  PeopleTable main(session_, personDeclaration(), &name_);
  PeopleTable layout(session_, personDeclaration(), &layoutName_);
  makeTable(main);
  makeTable(layout);
  ChildProcess holder(holdsInTransaction(layoutName_));
  ASSERT_TRUE(holder.waitUntilReady());
  EXPECT_FALSE(session_.logout(0.2, {&main, &layout}));
  EXPECT_EQ(session_.errorCode(), store::FileLocked);
  EXPECT_FALSE(session_.inTransaction());
  ChildProcess writer([&](ChildProcess&) {
    store::Session session;
    PeopleTable mine(session, personDeclaration(), &name_);
    if (!mine.open() || !session.logout(0.2, {&mine})) return 1;
    mine.clear();
    mine.record().NUMBER = 7;
    if (!mine.add()) return 2;
    return session.commit() ? 0 : 3;
  });
  EXPECT_EQ(writer.join(), 0);
  holder.goOn();
  EXPECT_EQ(holder.join(), 0);
  EXPECT_EQ(main.records(), 1);
}

TEST_F(TwoFileTest, CrashInsideATransactionLeavesBothFilesAsBefore) {
  {
    PeopleTable main(session_, personDeclaration(), &name_);
    PeopleTable layout(session_, personDeclaration(), &layoutName_);
    makeTable(main);
    makeTable(layout);
    addPerson(main, 1, "before");
    addPerson(layout, 1, "before");
  }
  ChildProcess child([&](ChildProcess& self) {
    store::Session session;
    PeopleTable main(session, personDeclaration(), &name_);
    PeopleTable layout(session, personDeclaration(), &layoutName_);
    if (!main.open() || !layout.open() || !session.logout(2, {&main, &layout})) return 1;
    for (int n = 2; n < 500; ++n) {
      main.clear();
      main.record().NUMBER = n;
      main.record().NAME = "during" + std::to_string(n);
      layout.record() = main.record();
      if (!main.add() || !layout.add()) return 2;
    }
    self.ready();
    self.waitForParent();  // killed here
    return 0;
  });
  ASSERT_TRUE(child.waitUntilReady());
  child.killNow();
  EXPECT_EQ(child.join(), -1);
  PeopleTable main(session_, personDeclaration(), &name_);
  PeopleTable layout(session_, personDeclaration(), &layoutName_);
  ASSERT_TRUE(main.open());
  ASSERT_TRUE(layout.open());
  EXPECT_EQ(main.records(), 1);
  EXPECT_EQ(layout.records(), 1);
  addPerson(main, 2, "after");  // and both are writable again
  addPerson(layout, 2, "after");
}

// Killed at an arbitrary moment of a run of two-file commits, the files still agree: every
// transaction is in both or in neither.
TEST_F(TwoFileTest, KilledAnywhereInCommitsBothFilesStillAgree) {
  {
    PeopleTable main(session_, personDeclaration(), &name_);
    PeopleTable layout(session_, personDeclaration(), &layoutName_);
    makeTable(main);
    makeTable(layout);
  }
  for (int round = 0; round < 3; ++round) {
    ChildProcess child(commitsToBothFiles(round));
    ASSERT_TRUE(child.waitUntilReady());
    usleep(50000 + round * 37000);
    child.killNow();
    EXPECT_EQ(child.join(), -1);
    PeopleTable main(session_, personDeclaration(), &name_);
    PeopleTable layout(session_, personDeclaration(), &layoutName_);
    ASSERT_TRUE(main.open());
    ASSERT_TRUE(layout.open());
    EXPECT_EQ(main.records(), layout.records()) << "round " << round;
  }
}

// The files in the test's folder that are neither a database nor its lock file: journals and
// super-journals.
std::vector<std::string> leftovers(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find("-journal") != std::string::npos || name.find("-mj") != std::string::npos)
      found.push_back(name);
  }
  return found;
}

// Processes killed at random moments of two-file commits leave journals and super-journals; the
// next open rolls back what must be rolled back and removes what SQLite will never use again,
// and the files still agree.
TEST_F(TwoFileTest, KilledCommitsLeaveNothingBehindOnceTheFilesAreOpenedAgain) {
  {
    PeopleTable main(session_, personDeclaration(), &name_);
    PeopleTable layout(session_, personDeclaration(), &layoutName_);
    makeTable(main);
    makeTable(layout);
  }
  std::srand(20261212);
  int leftBehind = 0;
  for (int round = 0; round < 40; ++round) {
    ChildProcess child(commitsToBothFiles(round));
    ASSERT_TRUE(child.waitUntilReady());
    usleep(2000 + std::rand() % 30000);
    child.killNow();
    EXPECT_EQ(child.join(), -1);
    leftBehind += static_cast<int>(leftovers(dir_).size());
    store::Session session;
    PeopleTable main(session, personDeclaration(), &name_);
    PeopleTable layout(session, personDeclaration(), &layoutName_);
    ASSERT_TRUE(main.open());
    ASSERT_TRUE(layout.open());
    EXPECT_EQ(main.records(), layout.records()) << "round " << round;
    EXPECT_EQ(leftovers(dir_), std::vector<std::string>()) << "round " << round;
  }
  RecordProperty("files left by the killed processes", leftBehind);
}

// A super-journal that no journal names (its commit died before naming it) and a journal that
// is not hot are removed by the next open; REMOVE deletes every file the store made.
TEST_F(TwoFileTest, UnusableJournalsGoAtTheNextOpenAndRemoveLeavesNoFileBehind) {
  {
    PeopleTable main(session_, personDeclaration(), &name_);
    makeTable(main);
    addPerson(main, 1, "kept");
  }
  const std::string superJournal = path_ + "-mj1A2B3C94D";
  testsupport::writeFile(superJournal,
                         path_ + "-journal" + std::string(1, '\0') + dir_ + "/layout.db-journal");
  testsupport::writeFile(path_ + "-journal", std::string(512, '\0'));  // a header never written
  PeopleTable main(session_, personDeclaration(), &name_);
  ASSERT_TRUE(main.open());
  EXPECT_EQ(main.records(), 1);
  EXPECT_EQ(leftovers(dir_), std::vector<std::string>());
  main.close();
  testsupport::writeFile(superJournal, "");  // another one, left since
  ASSERT_TRUE(main.remove());
  EXPECT_TRUE(std::filesystem::is_empty(dir_)) << std::filesystem::directory_iterator(dir_)->path();
}

}  // namespace
