// Several stations on one table: access modes, change watching, held records and transactions,
// between instances of one process and between processes (fork).
#include <chrono>
#include <functional>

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
    ChildProcess child([&](ChildProcess& self) {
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
    });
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

}  // namespace
