// Damaged database files: records whose values their fields cannot hold, record ids outside the
// store's range, and a damaged table catalogue. A walk over them always ends, never gives a
// record twice and names the damage; OPEN answers the error of a damaged file, never a crash.
#include <set>

#include "platform/store/test_support.h"
#include "tests/platform/store/store_fixture.h"

namespace {

class DamagedFileTest : public StoreTest {
 protected:
  // Five people, 1 to 5, then the damage; the table is left closed.
  void makeDamaged(const std::string& sql) {
    PeopleTable t(session_, personDeclaration(), &name_);
    makeTable(t);
    for (int n = 1; n <= 5; ++n)
      addPerson(t, n, ("p" + std::to_string(n)).c_str(), 1, 1, n);
    t.close();
    std::string error;
    ASSERT_TRUE(store::testing::damageWithSql(path_, sql, &error)) << sql << ": " << error;
  }
};

struct Walk {
  int given = 0;
  bool repeated = false;
  int endCode = 0;
};

// Walks from the start with a cap that turns a walk going on forever into a failure.
Walk walkAll(PeopleTable& t, const store::Key* key, bool forward) {
  Walk walk;
  if (key ? !t.set(*key) : !t.set()) return walk;
  std::set<int> badges;
  while (walk.given < 100 && (forward ? t.next() : t.previous())) {
    ++walk.given;
    const int badge = t.record().BADGE;  // a copy: the packed record's field is not aligned
    walk.repeated = walk.repeated || !badges.insert(badge).second;
  }
  walk.endCode = t.errorCode();
  return walk;
}

TEST_F(DamagedFileTest, WalksOverDamagedRecordsEndWithTheDamageNamed) {
  struct Case {
    const char* damage;
    const char* sql;
  };
  const Case cases[] = {
      {"text in a number key", "UPDATE People SET NUMBER='abc' WHERE _rid=2"},
      {"a fraction in a number key", "UPDATE People SET NUMBER=2.5 WHERE _rid=2"},
      {"a number beyond its field", "UPDATE People SET NUMBER=5000000000 WHERE _rid=2"},
      {"a number in a byte beyond 255", "UPDATE People SET LEVEL=300 WHERE _rid=2"},
      {"bytes in a text key", "UPDATE People SET NAME=x'41420043' WHERE _rid=3"},
      {"a text longer than its field", "UPDATE People SET NAME='abcdefghijklmnopqrstuvwxyz' WHERE _rid=3"},
      {"characters beyond Latin-1", "UPDATE People SET NAME='\xE2\x82\xAC uro' WHERE _rid=3"},
      {"record id 0", "UPDATE People SET _rid=0 WHERE _rid=3"},
      {"a negative record id", "UPDATE People SET _rid=-7 WHERE _rid=3"},
      {"a record id beyond the store's range", "UPDATE People SET _rid=5000000000 WHERE _rid=3"},
  };
  const store::Key* orders[] = {nullptr, &P_NUMBERKEY, &P_NAMEKEY, &P_BADGEKEY};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    makeDamaged(c.sql);
    PeopleTable t(session_, personDeclaration(), &name_);
    ASSERT_TRUE(t.open()) << t.errorCode();
    int damageReported = 0;
    for (const store::Key* key : orders) {
      for (bool forward : {true, false}) {
        SCOPED_TRACE(std::string(key ? "key " + std::to_string(key->index) : "storage order") +
                     (forward ? " forward" : " backward"));
        const Walk walk = walkAll(t, key, forward);
        EXPECT_LT(walk.given, 5);
        EXPECT_FALSE(walk.repeated);
        if (walk.endCode == store::FileSystemError) {
          ++damageReported;
          EXPECT_NE(session_.fileErrorText().find("damaged"), std::string::npos) << session_.fileErrorText();
        } else {
          // Only a walk in storage order that starts below the damaged id passes it by.
          EXPECT_EQ(walk.endCode, store::RecordNotAvailable);
        }
      }
    }
    EXPECT_GE(damageReported, 6);
    t.close();
    ASSERT_TRUE(t.remove());
  }
}

TEST_F(DamagedFileTest, GetOfADamagedRecordNamesTheDamage) {
  makeDamaged("UPDATE People SET TEAM='x' WHERE NUMBER=4");
  PeopleTable t(session_, personDeclaration(), &name_);
  ASSERT_TRUE(t.open());
  t.clear();
  t.record().NUMBER = 4;
  EXPECT_FALSE(t.get(P_NUMBERKEY));
  EXPECT_EQ(t.errorCode(), store::FileSystemError);
  EXPECT_NE(session_.fileErrorText().find("TEAM"), std::string::npos) << session_.fileErrorText();
  EXPECT_FALSE(t.put());  // nothing is current to write over
  t.record().NUMBER = 3;
  EXPECT_TRUE(t.get(P_NUMBERKEY));
}

// The table catalogue holds what no version of the store writes: OPEN answers the error of a
// damaged file with the reason, never ends the process and never answers "locked".
TEST_F(DamagedFileTest, DamagedCatalogueOpensWithTheDamageNamed) {
  // The catalogue's columns refuse NULL, so a damaged one is made without that rule.
  const std::string unconstrained =
      "CREATE TABLE old AS SELECT * FROM _tolmerin_tables; DROP TABLE _tolmerin_tables; "
      "CREATE TABLE _tolmerin_tables(name TEXT PRIMARY KEY COLLATE NOCASE, slot INTEGER, layout TEXT, "
      "keys TEXT, collation TEXT); INSERT INTO _tolmerin_tables SELECT * FROM old; DROP TABLE old; ";
  struct Case {
    const char* damage;
    std::string sql;
    const char* reason;
  };
  const Case cases[] = {
      {"no layout", unconstrained + "UPDATE _tolmerin_tables SET layout=NULL", "layout"},
      {"no keys", unconstrained + "UPDATE _tolmerin_tables SET keys=NULL", "keys"},
      {"no collation", unconstrained + "UPDATE _tolmerin_tables SET collation=NULL", "collation"},
      {"layout not text", "UPDATE _tolmerin_tables SET layout=x'00'", "layout"},
      {"no slot", unconstrained + "UPDATE _tolmerin_tables SET slot=NULL", "slot"},
      {"a huge slot", "UPDATE _tolmerin_tables SET slot=9000000000000000000", "slot"},
      {"a negative slot", "UPDATE _tolmerin_tables SET slot=-1", "slot"},
      {"a text slot", "UPDATE _tolmerin_tables SET slot='abc'", "slot"},
      {"a slot of another table",
       unconstrained +
           "INSERT INTO _tolmerin_tables SELECT 'Other', 7, layout, keys, collation FROM _tolmerin_tables; "
           "UPDATE _tolmerin_tables SET slot=0",
       "slot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    makeDamaged(c.sql);
    PeopleTable t(session_, personDeclaration(), &name_);
    EXPECT_FALSE(t.open());
    EXPECT_EQ(t.errorCode(), store::FileSystemError);
    EXPECT_NE(session_.fileErrorText().find(c.reason), std::string::npos) << session_.fileErrorText();
    EXPECT_NE(session_.fileErrorText().find("damaged"), std::string::npos) << session_.fileErrorText();
    EXPECT_FALSE(t.build());  // nor can its keys be built
    EXPECT_EQ(t.errorCode(), store::FileSystemError);
    EXPECT_TRUE(t.remove());
  }
}

}  // namespace
