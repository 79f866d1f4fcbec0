// A small test declaration and a fixture with a fresh database folder per test.
// Layer: tests of platform/store; no SQL here (tests reach the file only through the store, except
// the damage helpers in store_damage.h).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/store/table.h"
#include "tests/support/scratch_files.h"

#pragma pack(push, 1)
struct PersonRecord {
  std::int32_t NUMBER;
  store::FixedString<20> NAME;
  std::int16_t TEAM;
  std::uint8_t LEVEL;
  store::FixedString<8> DATA;  // binary
  std::int32_t BADGE;
};
#pragma pack(pop)

inline const store::TableDeclaration& personDeclaration() {
  static const store::TableDeclaration declaration{
      "P_People",
      "P",
      "People",
      sizeof(PersonRecord),
      {
          {"NUMBER", store::FieldType::Long, offsetof(PersonRecord, NUMBER), 4},
          {"NAME", store::FieldType::String, offsetof(PersonRecord, NAME), 20},
          {"TEAM", store::FieldType::Short, offsetof(PersonRecord, TEAM), 2},
          {"LEVEL", store::FieldType::Byte, offsetof(PersonRecord, LEVEL), 1},
          {"DATA", store::FieldType::Binary, offsetof(PersonRecord, DATA), 8},
          {"BADGE", store::FieldType::Long, offsetof(PersonRecord, BADGE), 4},
      },
      {
          {"NUMBERKEY", {"NUMBER"}, true, true, false},
          {"NAMEKEY", {"NAME"}, true, false, false},
          {"TEAMKEY", {"TEAM", "LEVEL"}, false, false, true},  // duplicates, omits empty entries
          {"BADGEKEY", {"BADGE"}, true, false, true},          // unique, omits empty entries
      },
  };
  return declaration;
}

inline const store::Key P_NUMBERKEY{&personDeclaration(), 0};
inline const store::Key P_NAMEKEY{&personDeclaration(), 1};
inline const store::Key P_TEAMKEY{&personDeclaration(), 2};
inline const store::Key P_BADGEKEY{&personDeclaration(), 3};

using PeopleTable = store::TypedTable<PersonRecord>;

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.path().string();
    path_ = dir_ + "/main.db";
    name_ = path_ + "\\!People";
  }

  // A created and opened People table on the session.
  void makeTable(PeopleTable& table) {
    ASSERT_TRUE(table.create()) << table.session().errorCode() << " " << table.session().fileErrorText();
    ASSERT_TRUE(table.open()) << table.session().errorCode();
  }
  void addPerson(PeopleTable& t, int number, const char* name, int team = 0, int level = 0, int badge = 0) {
    t.clear();
    t.record().NUMBER = number;
    t.record().NAME = name;
    t.record().TEAM = static_cast<std::int16_t>(team);
    t.record().LEVEL = static_cast<std::uint8_t>(level);
    t.record().BADGE = badge;
    ASSERT_TRUE(t.add()) << "add " << number << ": " << t.errorCode();
  }
  // The numbers met by NEXT from the current read position until the end.
  static std::string walk(PeopleTable& t, bool forward = true) {
    std::string seen;
    while (forward ? t.next() : t.previous())
      seen += (seen.empty() ? "" : ",") + std::to_string(t.record().NUMBER);
    EXPECT_EQ(t.errorCode(), store::RecordNotAvailable);
    return seen;
  }

  testsupport::ScratchDir scratch_;
  std::string dir_, path_;
  store::NameVariable name_;
  store::Session session_;
};
