// Views: key and storage order, range limits, filters (and filters that do not compile), joins,
// positions that find a record again, REGET and WATCH through a view.
#include "platform/store/view.h"

#include "platform/store/record_fields.h"
#include "tests/platform/store/store_fixture.h"

namespace {

#pragma pack(push, 1)
struct TeamRecord {
  std::int16_t TEAM;
  store::FixedString<12> TITLE;
};
#pragma pack(pop)

const store::TableDeclaration& teamDeclaration() {
  static const store::TableDeclaration declaration{
      "T_Teams",
      "T",
      "Teams",
      sizeof(TeamRecord),
      {{"TEAM", store::FieldType::Short, offsetof(TeamRecord, TEAM), 2},
       {"TITLE", store::FieldType::String, offsetof(TeamRecord, TITLE), 12}},
      {{"TEAMKEY", {"TEAM"}, true, true, false}},
  };
  return declaration;
}
const store::Key T_TEAMKEY{&teamDeclaration(), 0};

class ViewTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    makeTable(people_);
    // number, name, team, level: teams 1 to 3, and 0 (not in TEAMKEY, which omits empty entries)
    const struct {
      int number;
      const char* name;
      int team, level;
    } rows[] = {{1, "Cole", 2, 3}, {2, "abel", 1, 1}, {3, "Dana", 2, 1}, {4, "Bert", 3, 1},
                {5, "Eve", 2, 2},  {6, "Finn", 0, 0}, {7, "Gus", 2, 9}};
    for (const auto& r : rows)
      addPerson(people_, r.number, r.name, r.team, r.level);
    store::bindFields(names_, people_);
  }

  // The numbers a walk through the view meets until its end.
  std::string walk(store::View& view, bool forward = true) {
    std::string seen;
    while (forward ? view.next() : view.previous())
      seen += (seen.empty() ? "" : ",") + std::to_string(people_.record().NUMBER);
    EXPECT_EQ(people_.errorCode(), store::RecordNotAvailable);
    return seen;
  }

  PeopleTable people_{session_, personDeclaration(), &name_};
  expr::Bindings names_;
};

TEST_F(ViewTest, WalksInKeyOrStorageOrderBothWays) {
  store::View view(people_);
  view.setOrder(P_NAMEKEY);
  ASSERT_TRUE(view.set());
  ASSERT_TRUE(view.open());
  EXPECT_EQ(walk(view), "2,4,1,3,5,6,7");  // names ignore case: abel before Bert
  ASSERT_TRUE(view.set());
  EXPECT_EQ(walk(view, false), "7,6,5,3,1,4,2");

  view.setStorageOrder();
  ASSERT_TRUE(view.set());
  EXPECT_EQ(walk(view), "1,2,3,4,5,6,7");

  view.close();
  EXPECT_FALSE(view.next());
  EXPECT_EQ(people_.errorCode(), store::FileNotOpen);
}

TEST_F(ViewTest, RangeLimitsKeepTheLeadingKeyFieldsAtTheirValueAtSet) {
  store::View view(people_);
  view.setOrder(P_TEAMKEY);  // team, level
  view.setRange({2});
  people_.clear();
  people_.record().TEAM = 3;  // the buffer does not move the range
  ASSERT_TRUE(view.set());
  ASSERT_TRUE(view.open());
  EXPECT_EQ(walk(view), "3,5,1,7");
  ASSERT_TRUE(view.set());
  EXPECT_EQ(walk(view, false), "7,1,5,3");

  // SET at values inside the range: from level 3 on, and back from level 2 down.
  people_.record().TEAM = 2;
  people_.record().LEVEL = 3;
  ASSERT_TRUE(view.setFromBuffer());
  EXPECT_EQ(walk(view), "1,7");
  people_.record().LEVEL = 2;
  ASSERT_TRUE(view.setFromBuffer());
  EXPECT_EQ(walk(view, false), "5,3");

  // An empty range.
  view.setRange({5});
  people_.record().TEAM = 5;
  ASSERT_TRUE(view.set());
  EXPECT_FALSE(view.next());
  EXPECT_EQ(people_.errorCode(), store::RecordNotAvailable);
  EXPECT_EQ(people_.record().TEAM, 5);  // the buffer is as it was
}

TEST_F(ViewTest, FilterPassesOverRecordsAndAnEndLeavesTheBufferAsItWas) {
  store::View view(people_);
  view.setOrder(P_NUMBERKEY);
  view.setFilter("P:Team = 2 AND P:Level > 1", &names_);
  ASSERT_TRUE(view.set());
  ASSERT_TRUE(view.open());
  EXPECT_EQ(walk(view), "1,5,7");
  EXPECT_EQ(people_.record().NUMBER, 7);  // the last record given, not the ones passed over

  view.setFilter("", &names_);
  ASSERT_TRUE(view.set());
  EXPECT_EQ(walk(view), "1,2,3,4,5,6,7");
}

TEST_F(ViewTest, AFilterThatDoesNotCompileFailsSetAndOpenAndIsIgnored) {
  const char* broken[] = {"P:Team = ", "P:Nobody = 1", "P:Team = 2)"};
  for (const char* text : broken) {
    store::View view(people_);
    view.setOrder(P_TEAMKEY);
    view.setRange({2});
    view.setFilter(text, &names_);
    EXPECT_FALSE(view.set()) << text;
    EXPECT_EQ(people_.errorCode(), store::InvalidFilter) << text;
    EXPECT_EQ(session_.errorText(), "Invalid Filter Expression");
    EXPECT_TRUE(view.open()) << text;  // reported once, at SET
    // The view still reads: without its filter and its range limits.
    EXPECT_TRUE(view.isOpen());
    EXPECT_TRUE(view.isUnfiltered());
    EXPECT_EQ(walk(view), "2,3,5,1,7,4") << text;  // every team, in TEAMKEY order

    // Given without a SET, OPEN reports it.
    view.close();
    view.setFilter(text, &names_);
    EXPECT_FALSE(view.open()) << text;
    EXPECT_EQ(people_.errorCode(), store::InvalidFilter) << text;
    EXPECT_TRUE(view.isUnfiltered());
  }
}

TEST_F(ViewTest, APositionFindsItsRecordAgainInEitherDirection) {
  store::View view(people_);
  view.setOrder(P_NAMEKEY);
  ASSERT_TRUE(view.set());
  ASSERT_TRUE(view.open());
  ASSERT_TRUE(view.next());
  ASSERT_TRUE(view.next());
  const store::Position bert = view.position();  // abel, Bert
  EXPECT_LE(bert.clipped().size(), 512u);
  ASSERT_TRUE(view.next());

  ASSERT_TRUE(view.reset(bert));
  EXPECT_EQ(walk(view), "4,1,3,5,6,7");
  ASSERT_TRUE(view.reset(bert));
  EXPECT_EQ(walk(view, false), "4,2");

  // The record gone: the reset starts at the one that followed it.
  people_.clear();
  people_.record().NUMBER = 4;
  ASSERT_TRUE(people_.get(P_NUMBERKEY));
  ASSERT_TRUE(people_.erase());
  ASSERT_TRUE(view.reset(bert));
  EXPECT_EQ(walk(view), "1,3,5,6,7");
  EXPECT_FALSE(view.reget(bert));
  EXPECT_EQ(people_.errorCode(), store::RecordNotFound);
}

TEST_F(ViewTest, APositionBeforeTheRangeStartsAtTheRange) {
  store::View view(people_);
  view.setOrder(P_TEAMKEY);
  ASSERT_TRUE(view.set());
  ASSERT_TRUE(view.open());
  ASSERT_TRUE(view.next());  // abel, team 1
  const store::Position teamOne = view.position();
  view.setRange({2});
  ASSERT_TRUE(view.set());
  ASSERT_TRUE(view.reset(teamOne));
  EXPECT_EQ(walk(view), "3,5,1,7");
}

TEST_F(ViewTest, AJoinReadsTheSecondTableForEachRecord) {
  store::NameVariable teamsName = path_ + "\\!Teams";
  store::TypedTable<TeamRecord> teams(session_, teamDeclaration(), &teamsName);
  ASSERT_TRUE(teams.create());
  ASSERT_TRUE(teams.open());
  for (auto [team, title] : {std::pair{1, "Ones"}, {2, "Twos"}}) {
    teams.clear();
    teams.record().TEAM = static_cast<std::int16_t>(team);
    teams.record().TITLE = title;
    ASSERT_TRUE(teams.add());
  }
  store::bindFields(names_, teams);

  store::View view(people_);
  view.join(teams, T_TEAMKEY, {"TEAM"});
  view.setOrder(P_NUMBERKEY);
  view.setFilter("T:Title <> 'Twos'", &names_);  // a filter may name the joined table's fields
  ASSERT_TRUE(view.set());
  ASSERT_TRUE(view.open());
  std::string seen;
  while (view.next())
    seen += std::to_string(people_.record().NUMBER) + ":" + teams.record().TITLE.str() + " ";
  EXPECT_EQ(seen, "2:Ones 4: 6: ");  // teams 3 and 0 have no record: the title is blank

  view.setFilter("", &names_);
  ASSERT_TRUE(view.set());
  ASSERT_TRUE(view.next());
  const store::Position first = view.position();
  ASSERT_TRUE(view.next());
  ASSERT_TRUE(view.reget(first));
  EXPECT_EQ(people_.record().NUMBER, 1);
  EXPECT_EQ(teams.record().TITLE, "Twos");
}

TEST_F(ViewTest, WatchAndRegetMakeAPutFailWhenAnotherStationChangedTheRecord) {
  store::View view(people_);
  view.setOrder(P_NUMBERKEY);
  ASSERT_TRUE(view.set());
  ASSERT_TRUE(view.open());
  ASSERT_TRUE(view.next());
  const store::Position first = view.position();

  store::Session otherSession;
  PeopleTable other(otherSession, personDeclaration(), &name_);
  ASSERT_TRUE(other.open());
  other.clear();
  other.record().NUMBER = 1;
  ASSERT_TRUE(other.get(P_NUMBERKEY));

  view.watch();
  ASSERT_TRUE(view.reget(first));
  other.record().NAME = "theirs";
  ASSERT_TRUE(other.put());
  people_.record().NAME = "mine";
  EXPECT_FALSE(people_.put());
  EXPECT_EQ(people_.errorCode(), store::RecordChanged);

  view.watch();
  ASSERT_TRUE(view.reget(first));
  EXPECT_EQ(people_.record().NAME, "theirs");
  people_.record().NAME = "mine";
  EXPECT_TRUE(people_.put());
}

}  // namespace
