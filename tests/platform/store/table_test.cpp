// The store's normal behaviour: create, open, keys, walks, positions, writes, sizes.
#include "platform/store/table.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <tuple>
#include <vector>

#include "tests/platform/store/store_fixture.h"

namespace {

TEST_F(StoreTest, CreateMakesTheFileAndAnEmptyTableThatOpens) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  EXPECT_TRUE(std::filesystem::exists(path_));
  EXPECT_EQ(t.records(), 0);
  addPerson(t, 1, "Ann");
  t.close();
  ASSERT_TRUE(t.create());  // an existing table is emptied
  ASSERT_TRUE(t.open());
  EXPECT_EQ(t.records(), 0);
  EXPECT_EQ(t.name(), path_ + "\\!People");
}

TEST_F(StoreTest, FieldsComeBackExactlyAsWritten) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  t.clear();
  t.record().NUMBER = -7;
  const std::string latin1 = "\xC6r\xF8 \xD8st";
  t.record().NAME = latin1;
  t.record().TEAM = -300;
  t.record().LEVEL = 250;
  const char data[8] = {0, 1, 2, ' ', 0, static_cast<char>(0xFF), ' ', ' '};
  std::memcpy(t.record().DATA.data(), data, 8);
  ASSERT_TRUE(t.add());
  t.clear();
  t.record().NUMBER = -7;
  ASSERT_TRUE(t.get(P_NUMBERKEY));
  EXPECT_EQ(t.record().NAME.str(), latin1);
  EXPECT_EQ(t.record().TEAM, -300);
  EXPECT_EQ(t.record().LEVEL, 250);
  EXPECT_EQ(std::memcmp(t.record().DATA.data(), data, 8), 0);  // binary passes unchanged
}

TEST_F(StoreTest, UniqueKeysIgnoreCaseAndRefuseDuplicatesWithoutWriting) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "Smith");
  struct Case {
    int number;
    const char* name;
    int error;
  } cases[] = {
      {2, "SMITH", store::DuplicateKey},     // name differs only in case
      {3, "smith   ", store::DuplicateKey},  // trailing blanks never count
      {4, "\xE6gir", store::NoError},        // ægir
      {5, "\xC6GIR", store::DuplicateKey},   // ÆGIR: Latin-1 letters fold too
      {1, "Jones", store::DuplicateKey},     // primary number taken
  };
  for (const Case& c : cases) {
    t.clear();
    t.record().NUMBER = c.number;
    t.record().NAME = c.name;
    EXPECT_EQ(t.add(), c.error == 0) << c.name;
    EXPECT_EQ(t.errorCode(), c.error) << c.name;
    EXPECT_EQ(store::errorText(t.errorCode()), c.error ? "Creates Duplicate Key" : "") << c.name;
  }
  EXPECT_EQ(t.records(), 2);
}

TEST_F(StoreTest, KeyOrderAndDuplicatesInTheOrderAdded) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 5, "eve", 2, 1);
  addPerson(t, 3, "Carl", 1, 1);
  addPerson(t, 9, "bob", 2, 1);
  addPerson(t, 1, "Dora", 2, 1);
  addPerson(t, 4, "alf", 1, 2);
  ASSERT_TRUE(t.set(P_NAMEKEY));
  EXPECT_EQ(walk(t), "4,9,3,1,5");  // alf bob Carl Dora eve, case-blind
  ASSERT_TRUE(t.set(P_TEAMKEY));
  EXPECT_EQ(walk(t), "3,4,5,9,1");  // team 2 level 1 in order added
  ASSERT_TRUE(t.set(P_TEAMKEY));
  EXPECT_EQ(walk(t, false), "1,9,5,4,3");
  ASSERT_TRUE(t.set());
  EXPECT_EQ(walk(t), "5,3,9,1,4");  // storage order
}

// Equal values keep the order their records were added, also once a PUT moves a record into the
// group and after the keys are built again.
TEST_F(StoreTest, DuplicatesKeepTheOrderAddedAfterPutAndBuild) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "a", 2, 1);
  addPerson(t, 2, "b", 9, 9);
  addPerson(t, 3, "c", 2, 1);
  t.clear();
  t.record().NUMBER = 2;
  ASSERT_TRUE(t.get(P_NUMBERKEY));
  t.record().TEAM = 2;
  t.record().LEVEL = 1;
  ASSERT_TRUE(t.put());
  addPerson(t, 4, "d", 2, 1);
  ASSERT_TRUE(t.set(P_TEAMKEY));
  EXPECT_EQ(walk(t), "1,2,3,4");
  ASSERT_TRUE(t.build());
  ASSERT_TRUE(t.set(P_TEAMKEY));
  EXPECT_EQ(walk(t), "1,2,3,4");
  t.clear();
  t.record().TEAM = 2;
  t.record().LEVEL = 1;
  ASSERT_TRUE(t.get(P_TEAMKEY));
  EXPECT_EQ(t.record().NUMBER, 1);
}

TEST_F(StoreTest, WalkPastEitherEndLeavesTheBufferAlone) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "A");
  ASSERT_TRUE(t.set(P_NUMBERKEY));
  ASSERT_TRUE(t.next());
  t.record().NAME = "changed";
  EXPECT_FALSE(t.next());
  EXPECT_EQ(t.errorCode(), store::RecordNotAvailable);
  EXPECT_EQ(store::errorText(t.errorCode()), "Record Not Available");
  EXPECT_EQ(t.record().NAME, "changed");
}

TEST_F(StoreTest, SetFromBufferStartsAtOrAfterTheValues) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  for (int n : {10, 20, 30, 40})
    addPerson(t, n, ("n" + std::to_string(n)).c_str());
  struct Case {
    int clearDirection;  // 0: use number
    int number;
    bool forward;
    int first;  // 0: none
  } cases[] = {
      {0, 20, true, 20},  {0, 25, true, 30}, {0, 25, false, 20},
      {0, 20, false, 20}, {-1, 0, true, 10}, {1, 0, false, 40},  // lowest and highest sentinels
      {1, 0, true, 0},    {-1, 0, false, 0},
  };
  for (const Case& c : cases) {
    t.clear(c.clearDirection);
    if (c.clearDirection == 0) t.record().NUMBER = c.number;
    ASSERT_TRUE(t.setFromBuffer(P_NUMBERKEY));
    const bool found = c.forward ? t.next() : t.previous();
    EXPECT_EQ(found, c.first != 0) << c.number;
    if (found) {
      EXPECT_EQ(t.record().NUMBER, c.first) << c.number;
    }
  }
}

TEST_F(StoreTest, StringSentinelsReachBlankAndHighestNames) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "");
  addPerson(t, 2, "\xFF\xFFz");
  t.clear(-1);
  ASSERT_TRUE(t.setFromBuffer(P_NAMEKEY));
  EXPECT_EQ(walk(t), "1,2");
  t.clear(1);
  ASSERT_TRUE(t.setFromBuffer(P_NAMEKEY));
  EXPECT_EQ(walk(t, false), "2,1");
}

TEST_F(StoreTest, OmitEmptyKeysHideEmptyRecords) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "a", 0, 0, 0);  // empty in TEAMKEY and BADGEKEY
  addPerson(t, 2, "b", 0, 0, 0);  // a second empty entry under the unique BADGEKEY is fine
  addPerson(t, 3, "c", 1, 0, 0);
  addPerson(t, 4, "d", 0, 7, 7);
  ASSERT_TRUE(t.set(P_TEAMKEY));
  EXPECT_EQ(walk(t), "4,3");
  ASSERT_TRUE(t.set(P_BADGEKEY));
  EXPECT_EQ(walk(t), "4");
  t.clear();
  EXPECT_FALSE(t.get(P_TEAMKEY));
  EXPECT_EQ(t.errorCode(), store::RecordNotFound);
  t.clear(-1);
  ASSERT_TRUE(t.setFromBuffer(P_TEAMKEY));
  EXPECT_EQ(walk(t), "4,3");
  t.clear();
  t.record().NUMBER = 5;
  t.record().BADGE = 7;
  EXPECT_FALSE(t.add());  // badge 7 twice in a unique key
  EXPECT_EQ(t.errorCode(), store::DuplicateKey);
}

TEST_F(StoreTest, GetFindsByKeyAndGetNoneLeavesNoCurrentRecord) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "Ann", 4, 1);
  addPerson(t, 2, "Bo", 4, 1);
  t.clear();
  t.record().TEAM = 4;
  t.record().LEVEL = 1;
  ASSERT_TRUE(t.get(P_TEAMKEY));
  EXPECT_EQ(t.record().NUMBER, 1);  // the first added among equal values
  t.clear();
  t.record().NAME = "ANN";
  ASSERT_TRUE(t.get(P_NAMEKEY));
  EXPECT_EQ(t.record().NUMBER, 1);
  t.getNone();
  EXPECT_FALSE(t.put());
  EXPECT_EQ(t.errorCode(), store::RecordNotAvailable);
  EXPECT_FALSE(t.erase());
  EXPECT_EQ(t.records(), 2);
}

TEST_F(StoreTest, PositionRegetAndReset) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  for (int n = 1; n <= 5; ++n)
    addPerson(t, n, ("p" + std::to_string(n)).c_str(), 1, 1);
  t.clear();
  t.record().NUMBER = 3;
  ASSERT_TRUE(t.get(P_NUMBERKEY));
  const store::Position byTeam = t.position(P_TEAMKEY);
  const store::Position byStorage = t.position();
  EXPECT_FALSE(byTeam.isBlank());
  t.clear();
  ASSERT_TRUE(t.reget(P_TEAMKEY, byTeam));
  EXPECT_EQ(t.record().NUMBER, 3);
  ASSERT_TRUE(t.reset(P_TEAMKEY, byTeam));
  EXPECT_EQ(walk(t), "3,4,5");
  ASSERT_TRUE(t.reset(P_TEAMKEY, byTeam));
  EXPECT_EQ(walk(t, false), "3,2,1");
  ASSERT_TRUE(t.reset(byStorage));
  EXPECT_EQ(walk(t), "3,4,5");
  t.clear();
  ASSERT_TRUE(t.reget(byStorage));
  EXPECT_EQ(t.record().NUMBER, 3);
  EXPECT_FALSE(t.reget(P_NUMBERKEY, byTeam));  // a position of another key is refused
}

TEST_F(StoreTest, FailedRegetLeavesNoCurrentRecordToWrite) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "gone");
  const store::Position gone = t.position();
  ASSERT_TRUE(t.erase());
  addPerson(t, 2, "other");
  EXPECT_FALSE(t.reget(gone));
  EXPECT_EQ(t.errorCode(), store::RecordNotFound);
  t.record().NAME = "overwritten?";
  EXPECT_FALSE(t.put());
  EXPECT_FALSE(t.erase());
  t.clear();
  t.record().NUMBER = 2;
  ASSERT_TRUE(t.get(P_NUMBERKEY));
  EXPECT_EQ(t.record().NAME, "other");
}

// A cascade that renumbers the key it walks (or deletes what it reads) meets every record once.
TEST_F(StoreTest, WalkWhileRenumberingOrDeletingReachesEveryRecordOnce) {
  for (int newTeam : {2, 0 /* deleting */, 9, -1}) {
    PeopleTable t(session_, personDeclaration(), &name_);
    makeTable(t);
    for (int n = 1; n <= 40; ++n)
      addPerson(t, n, ("p" + std::to_string(n)).c_str(), n % 2 ? 5 : 3, 1);
    int changed = 0;
    t.clear(-1);
    t.record().TEAM = 5;
    ASSERT_TRUE(t.setFromBuffer(P_TEAMKEY));
    while (t.next() && t.record().TEAM == 5) {
      ++changed;
      if (newTeam == 0) {
        ASSERT_TRUE(t.erase());
      } else {
        t.record().TEAM = static_cast<std::int16_t>(newTeam);
        ASSERT_TRUE(t.put());
      }
    }
    EXPECT_EQ(changed, 20) << newTeam;
    t.clear();
    t.record().TEAM = 5;
    t.record().LEVEL = 1;
    EXPECT_FALSE(t.get(P_TEAMKEY)) << newTeam;
    EXPECT_EQ(t.records(), newTeam == 0 ? 20 : 40);
    t.close();
  }
}

// A walk that moves every record it reads further along the key it walks would meet each of them
// again, and again: it gives each record once and ends.
TEST_F(StoreTest, WalkThatMovesEachRecordAheadAlongItsKeyGivesEachOnce) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  for (int n = 1; n <= 40; ++n)
    addPerson(t, n, ("p" + std::to_string(n)).c_str());
  ASSERT_TRUE(t.set(P_NUMBERKEY));
  std::set<int> moved;
  for (int steps = 0; steps < 200 && t.next(); ++steps) {
    EXPECT_TRUE(moved.insert(t.record().NUMBER % 1000).second) << "given twice: " << t.record().NUMBER;
    t.record().NUMBER += 1000;
    ASSERT_TRUE(t.put());
  }
  EXPECT_EQ(t.errorCode(), store::RecordNotAvailable);
  EXPECT_EQ(moved.size(), 40u);
}

TEST_F(StoreTest, DuplicateAsksWithoutCountingTheCurrentRecord) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "Ann", 1, 1);
  addPerson(t, 2, "Bo", 1, 1);
  EXPECT_FALSE(t.duplicate(P_NAMEKEY));  // Bo is current: itself does not count
  t.record().NAME = "ann";
  EXPECT_TRUE(t.duplicate(P_NAMEKEY));
  EXPECT_FALSE(t.duplicate(P_TEAMKEY));  // duplicates allowed there
  t.getNone();
  t.record().NAME = "Bo";
  EXPECT_TRUE(t.duplicate(P_NAMEKEY));
  // A refused ADD leaves no current record, so DUPLICATE names the key it collided with even
  // when that is the record that was current before.
  t.clear();
  t.record().NUMBER = 2;
  ASSERT_TRUE(t.get(P_NUMBERKEY));
  t.record().NUMBER = 3;
  t.record().NAME = "BO";
  EXPECT_FALSE(t.add());
  EXPECT_TRUE(t.duplicate(P_NAMEKEY));
}

TEST_F(StoreTest, PutChangesTheCurrentRecordAndRefusesDuplicates) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "Ann");
  addPerson(t, 2, "Bo");
  t.record().NAME = "ANN";
  EXPECT_FALSE(t.put());
  EXPECT_EQ(t.errorCode(), store::DuplicateKey);
  t.record().NAME = "Bob";
  ASSERT_TRUE(t.put());
  t.clear();
  t.record().NUMBER = 2;
  ASSERT_TRUE(t.get(P_NUMBERKEY));
  EXPECT_EQ(t.record().NAME, "Bob");
}

TEST_F(StoreTest, RecordsAndBytesGrowWithTheContent) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  const long long empty = t.bytes();
  addPerson(t, 1, "a");
  addPerson(t, 2, "b");
  EXPECT_EQ(t.records(), 2);
  EXPECT_GT(t.bytes(), empty);
}

TEST_F(StoreTest, LongWalkSeesRecordsAddedMeanwhile) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  for (int n = 1; n <= 600; ++n)
    addPerson(t, n * 2, ("p" + std::to_string(n)).c_str());
  PeopleTable other(session_, personDeclaration(), &name_);
  ASSERT_TRUE(other.open());
  ASSERT_TRUE(t.set(P_NUMBERKEY));
  int count = 0;
  while (t.next()) {
    if (++count == 300) addPerson(other, 1001, "late");  // lies ahead of the walk
  }
  EXPECT_EQ(count, 601);
}

TEST_F(StoreTest, StreamBatchesWritesUntilFlush) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  ASSERT_TRUE(t.stream());
  for (int n = 1; n <= 1000; ++n)
    addPerson(t, n, ("p" + std::to_string(n)).c_str());
  ASSERT_TRUE(t.flush());
  EXPECT_EQ(t.records(), 1000);
}

// Walks long enough to read ahead in many batches, each going on from where the last one ended,
// meet every record once in the key's order, in either direction and from any starting point:
// negative numbers, groups of equal values in the order added, texts without regard to case, and
// keys that leave out their empty entries. The expected orders are sorted here from the records.
TEST_F(StoreTest, LongWalksMeetEveryRecordOnceInKeyOrder) {
  struct Person {
    int number, team, level, badge;
    std::string name;
  };
  std::vector<Person> people;
  for (int n = 1; n <= 3000; ++n) {
    std::string name = "n" + std::to_string(100000 + (n * 7919) % 3001);
    if (n % 2) std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    people.push_back({n, n % 7 - 3, n % 5, n % 10 == 0 ? 0 : (n * 104729) % 3001, name});
  }
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  ASSERT_TRUE(t.stream());
  for (const Person& p : people)
    addPerson(t, p.number, p.name.c_str(), p.team, p.level, p.badge);
  ASSERT_TRUE(t.flush());

  auto lower = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), ::tolower);
    return text;
  };
  auto inOrder = [&](auto keep, auto less) {
    std::vector<Person> kept;
    std::copy_if(people.begin(), people.end(), std::back_inserter(kept), keep);
    std::stable_sort(kept.begin(), kept.end(), less);  // stable: equal values in the order added
    std::vector<int> numbers;
    for (const Person& p : kept)
      numbers.push_back(p.number);
    return numbers;
  };
  auto all = [](const Person&) { return true; };
  struct Order {
    const store::Key* key;
    std::vector<int> numbers;  // forward
  };
  const Order orders[] = {
      {&P_NUMBERKEY, inOrder(all, [](const Person& a, const Person& b) { return a.number < b.number; })},
      {&P_NAMEKEY,
       inOrder(all, [&](const Person& a, const Person& b) { return lower(a.name) < lower(b.name); })},
      {&P_TEAMKEY, inOrder([](const Person& p) { return p.team != 0 || p.level != 0; },
                           [](const Person& a, const Person& b) {
                             return std::tie(a.team, a.level) < std::tie(b.team, b.level);
                           })},
      {&P_BADGEKEY, inOrder([](const Person& p) { return p.badge != 0; },
                            [](const Person& a, const Person& b) { return a.badge < b.badge; })},
  };
  auto walkNumbers = [&](bool forward) {
    std::vector<int> numbers;
    while (forward ? t.next() : t.previous())
      numbers.push_back(t.record().NUMBER);
    EXPECT_EQ(t.errorCode(), store::RecordNotAvailable);
    return numbers;
  };
  for (const Order& order : orders) {
    SCOPED_TRACE("key " + std::to_string(order.key->index));
    const std::vector<int>& forward = order.numbers;
    const std::vector<int> backward(forward.rbegin(), forward.rend());
    ASSERT_TRUE(t.set(*order.key));
    EXPECT_EQ(walkNumbers(true), forward);
    ASSERT_TRUE(t.set(*order.key));
    EXPECT_EQ(walkNumbers(false), backward);

    // From a record in the middle: RESET to its position, and SET to its values.
    const std::size_t middle = forward.size() / 2;
    t.clear();
    t.record().NUMBER = forward[middle];
    ASSERT_TRUE(t.get(P_NUMBERKEY));
    const store::Position position = t.position(*order.key);
    ASSERT_TRUE(t.reset(*order.key, position));
    EXPECT_EQ(walkNumbers(true), std::vector<int>(forward.begin() + middle, forward.end()));
    ASSERT_TRUE(t.reset(*order.key, position));
    EXPECT_EQ(walkNumbers(false), std::vector<int>(backward.end() - middle - 1, backward.end()));
    ASSERT_TRUE(t.get(P_NUMBERKEY));
    ASSERT_TRUE(t.setFromBuffer(*order.key));
    const std::vector<int> fromValues = walkNumbers(true);
    ASSERT_FALSE(fromValues.empty());
    // At or after the values: the whole group of the middle record's values, then the rest.
    const auto first = std::find(forward.begin(), forward.end(), fromValues.front());
    EXPECT_EQ(fromValues, std::vector<int>(first, forward.end()));
    EXPECT_LE(first - forward.begin(), static_cast<std::ptrdiff_t>(middle));
  }
}

}  // namespace
