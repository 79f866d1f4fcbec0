// The store's refusals: missing files and tables, wrong declarations, damaged keys, closed
// tables, restricted creation, file-system errors, removal of a file in use, a transaction the disk
// ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/store/test_support.h"
#include "tests/platform/store/child_process.h"
#include "tests/platform/store/store_fixture.h"

namespace {

// The People layout with one field changed in size: another program's idea of the record.
const store::TableDeclaration& otherPersonDeclaration() {
  static const store::TableDeclaration declaration = [] {
    store::TableDeclaration d = personDeclaration();
    d.fields[1].size = 19;
    return d;
  }();
  return declaration;
}

TEST_F(StoreTest, OpenRefusesMissingFilesTablesAndSecondOpens) {
  PeopleTable t(session_, personDeclaration(), &name_);
  EXPECT_FALSE(t.open());
  EXPECT_EQ(t.errorCode(), store::FileNotFound);
  EXPECT_EQ(session_.errorText(), "File Not Found");
  makeTable(t);
  EXPECT_FALSE(t.open());
  EXPECT_EQ(t.errorCode(), store::FileAlreadyOpen);
  EXPECT_EQ(session_.errorText(), "File Already Open");
  store::NameVariable otherTable = path_ + "\\!Nobody";
  PeopleTable missing(session_, personDeclaration(), &otherTable);
  EXPECT_FALSE(missing.open());
  EXPECT_EQ(missing.errorCode(), store::FileNotFound);
  store::NameVariable blank;
  PeopleTable unnamed(session_, personDeclaration(), &blank);
  EXPECT_FALSE(unnamed.open());
  EXPECT_EQ(unnamed.errorCode(), store::FileNotFound);
}

TEST_F(StoreTest, ClosedTableRefusesWork) {
  PeopleTable t(session_, personDeclaration(), &name_);
  EXPECT_FALSE(t.add());
  EXPECT_EQ(t.errorCode(), store::FileNotOpen);
  EXPECT_FALSE(t.next());
  EXPECT_EQ(t.errorCode(), store::FileNotOpen);
}

TEST_F(StoreTest, AnotherRecordLayoutOpensWithInvalidRecordDeclaration) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  store::TypedTable<PersonRecord> other(session_, otherPersonDeclaration(), &name_);
  EXPECT_FALSE(other.open());
  EXPECT_EQ(other.errorCode(), store::InvalidRecordDeclaration);
  EXPECT_EQ(session_.errorText(), "Invalid Record Declaration");
}

TEST_F(StoreTest, DamagedKeysOpenWithKeyFileMustBeRebuiltUntilBuild) {
  using Damage = bool (*)(const std::string&);
  for (Damage damage :
       {Damage(store::testing::dropOneKey), Damage(store::testing::markKeysBuiltWithOtherCollation)}) {
    PeopleTable t(session_, personDeclaration(), &name_);
    makeTable(t);
    addPerson(t, 1, "Ann");
    addPerson(t, 2, "Bo");
    t.close();
    ASSERT_TRUE(damage(std::string(name_.clipped())));
    EXPECT_FALSE(t.open());
    EXPECT_EQ(t.errorCode(), store::KeysMustBeRebuilt);
    EXPECT_EQ(session_.errorText(), "Key File Must Be Rebuilt");
    ASSERT_TRUE(t.send("FULLBUILD=ON"));
    ASSERT_TRUE(t.build()) << t.errorCode();
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.set(P_NAMEKEY));
    EXPECT_EQ(walk(t), "1,2");
    t.close();
  }
}

TEST_F(StoreTest, BuildOfAnOpenTableKeepsItsRecords) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 2, "b");
  addPerson(t, 1, "a");
  t.close();
  ASSERT_TRUE(t.open(store::ReadWriteDenyWrite));
  ASSERT_TRUE(t.send("FULLBUILD=ON"));
  ASSERT_TRUE(t.build());
  ASSERT_TRUE(t.set(P_NUMBERKEY));
  EXPECT_EQ(walk(t), "1,2");
}

TEST_F(StoreTest, RestrictedCreateAnswersNoCreateAttribute) {
  store::TableDeclaration creatable = personDeclaration();
  creatable.alwaysCreatable = true;
  store::setCreateRestricted(true);
  PeopleTable t(session_, personDeclaration(), &name_);
  EXPECT_FALSE(t.create());
  EXPECT_EQ(t.errorCode(), store::NoCreateAttribute);
  EXPECT_EQ(session_.errorText(), "No Create Attribute");
  EXPECT_FALSE(std::filesystem::exists(path_));
  PeopleTable allowed(session_, creatable, &name_);
  EXPECT_TRUE(allowed.create());
  store::setCreateRestricted(false);
  EXPECT_TRUE(t.create());
}

TEST_F(StoreTest, FileSystemErrorsCarryTheirCodeAndText) {
  testsupport::writeFile(path_,
                         "this is a text file, long enough to be looked at as a database header........");
  PeopleTable t(session_, personDeclaration(), &name_);
  EXPECT_FALSE(t.open());
  EXPECT_EQ(t.errorCode(), store::FileSystemError);
  EXPECT_EQ(session_.errorText(), "File System Error");
  EXPECT_NE(session_.fileErrorCode(), 0);
  EXPECT_FALSE(session_.fileErrorText().empty());

  // A folder that is really a file: the operating system says why.
  store::NameVariable inside = path_ + "/sub.db\\!People";
  PeopleTable nested(session_, personDeclaration(), &inside);
  EXPECT_FALSE(nested.create());
  EXPECT_EQ(nested.errorCode(), store::FileSystemError);
  EXPECT_EQ(session_.fileErrorCode(), ENOTDIR);
  EXPECT_EQ(session_.fileErrorText(), std::strerror(ENOTDIR));
}

TEST_F(StoreTest, RemoveDeletesTheFileOnlyWhenNobodyHasItOpen) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  store::Session other;
  PeopleTable remover(other, personDeclaration(), &name_);
  EXPECT_FALSE(remover.remove());
  EXPECT_EQ(remover.errorCode(), store::FileLocked);
  t.close();
  EXPECT_TRUE(remover.remove());
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_FALSE(remover.remove());
  EXPECT_EQ(remover.errorCode(), store::FileNotFound);
  // The same name can be made again from scratch.
  makeTable(t);
  EXPECT_EQ(t.records(), 0);
}

// Table names are matched without regard to case, as the file's catalogue of tables is: a name
// spelled in another case reaches the same table with its keys, and BUILD repairs it in place.
TEST_F(StoreTest, TableNamesIgnoreCase) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "Ann");
  t.close();
  store::NameVariable otherCase = path_ + "\\!PEOPLE";
  PeopleTable upper(session_, personDeclaration(), &otherCase);
  ASSERT_TRUE(upper.open()) << upper.errorCode();
  EXPECT_EQ(upper.records(), 1);
  ASSERT_TRUE(upper.build()) << upper.errorCode() << " " << session_.fileErrorText();
  upper.close();
  ASSERT_TRUE(t.open()) << t.errorCode();
  ASSERT_TRUE(t.set(P_NAMEKEY));
  EXPECT_EQ(walk(t), "1");
}

TEST_F(StoreTest, RelativeNamesAreFoundFromTheCurrentFolder) {
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  store::NameVariable relative = "rel.db\\!People";
  PeopleTable t(session_, personDeclaration(), &relative);
  EXPECT_TRUE(t.create());
  EXPECT_TRUE(t.open());
  t.close();
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/rel.db"));
}

// A database file this process cannot write opens for reading, and asking for write access fails
// with the store's access error there, instead of opening and failing at the first write.
TEST_F(StoreTest, AFileThatCannotBeWrittenOpensForReadingOnly) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "Ann");
  t.close();
  if (!testsupport::makeReadOnly(path_)) GTEST_SKIP() << "the file cannot be made read-only here";
  EXPECT_FALSE(t.open());
  EXPECT_EQ(t.errorCode(), store::AccessDenied);
  EXPECT_EQ(session_.errorText(), "Access Denied");
  EXPECT_FALSE(t.open(store::ReadWriteDenyWrite));
  EXPECT_EQ(t.errorCode(), store::AccessDenied);
  ASSERT_TRUE(t.open(store::ReadOnlyDenyNone)) << t.errorCode();
  ASSERT_TRUE(t.set(P_NUMBERKEY));
  EXPECT_EQ(walk(t), "1");
  EXPECT_FALSE(t.add());  // opened for reading: no write gets as far as the file
  EXPECT_EQ(t.errorCode(), store::AccessDenied);
  testsupport::ScratchDir::setImmutable(path_, false);
}

// Read-only deny-none on a file anyone may write: the mode alone keeps every write of this
// instance from the file, inside a stream too, while another instance writes as usual.
TEST_F(StoreTest, ATableOpenedForReadingOnlyRefusesEveryWrite) {
  PeopleTable t(session_, personDeclaration(), &name_);
  makeTable(t);
  addPerson(t, 1, "Ann");
  t.close();
  ASSERT_TRUE(t.open(store::ReadOnlyDenyNone)) << t.errorCode();
  t.clear();
  t.record().NUMBER = 1;
  ASSERT_TRUE(t.get(P_NUMBERKEY));
  t.record().NAME = "Changed";
  EXPECT_FALSE(t.put());
  EXPECT_EQ(t.errorCode(), store::AccessDenied);
  ASSERT_TRUE(t.stream());
  EXPECT_FALSE(t.erase());
  EXPECT_EQ(t.errorCode(), store::AccessDenied);
  t.clear();
  t.record().NUMBER = 2;
  t.record().NAME = "Bo";
  EXPECT_FALSE(t.add());
  EXPECT_EQ(t.errorCode(), store::AccessDenied);
  EXPECT_EQ(session_.errorText(), "Access Denied");
  ASSERT_TRUE(t.flush());

  PeopleTable writer(session_, personDeclaration(), &name_);
  ASSERT_TRUE(writer.open(store::ReadWriteDenyNone)) << writer.errorCode();
  addPerson(writer, 3, "Cy");
  ASSERT_TRUE(writer.set(P_NUMBERKEY));
  EXPECT_EQ(walk(writer), "1,3");
  writer.clear();
  writer.record().NUMBER = 1;
  ASSERT_TRUE(writer.get(P_NUMBERKEY));
  EXPECT_EQ(writer.record().NAME.clipped(), "Ann");
}

// A database in a folder this process cannot write (a read-only share, a packaged sample), where
// no lock file was ever made: it opens for reading and reads; opening for writing is refused.
TEST_F(StoreTest, ADatabaseInAFolderThatCannotBeWrittenOpensForReading) {
  const std::string share = dir_ + "/share";
  std::filesystem::create_directory(share);
  store::NameVariable shared = share + "/main.db\\!People";
  PeopleTable t(session_, personDeclaration(), &shared);
  makeTable(t);
  addPerson(t, 1, "Ann");
  addPerson(t, 2, "Bo");
  t.close();
  std::filesystem::remove(share + "/main.db-locks");
  struct Writable {
    std::string folder;
    ~Writable() { testsupport::makeFolderWritable(folder); }
  } writableAgain{share};
  if (!testsupport::makeFolderReadOnly(share)) GTEST_SKIP() << "the folder cannot be made read-only here";

  EXPECT_FALSE(t.open());
  EXPECT_EQ(t.errorCode(), store::AccessDenied);
  ASSERT_TRUE(t.open(store::ReadOnlyDenyNone)) << t.errorCode() << " " << session_.fileErrorText();
  store::Session other;
  PeopleTable second(other, personDeclaration(), &shared);
  ASSERT_TRUE(second.open(store::ReadOnlyDenyNone));  // readers share it
  PeopleTable third(other, personDeclaration(), &shared);
  EXPECT_FALSE(third.open(0x20));  // denying others writing needs a lock that cannot be had here
  EXPECT_EQ(third.errorCode(), store::AccessDenied);
  ASSERT_TRUE(t.set(P_NAMEKEY));
  EXPECT_EQ(walk(t), "1,2");
  t.clear();
  t.record().NUMBER = 2;
  EXPECT_TRUE(t.get(P_NUMBERKEY));
  EXPECT_FALSE(t.put());
  EXPECT_EQ(t.errorCode(), store::AccessDenied);
  EXPECT_FALSE(std::filesystem::exists(share + "/main.db-locks"));
}

// A write that the disk refuses inside a STREAM (here the file-size limit, as a full disk refuses
// it) makes SQLite roll the whole transaction back. The stream's later writes must then be
// refused, not committed one by one as if there were no transaction, and its FLUSH fails: nothing
// of the stream is in the file, not even a change made after the failure.
TEST_F(StoreTest, AStreamLostToTheDiskRefusesItsLaterWritesAndCommitsNothing) {
  {
    PeopleTable t(session_, personDeclaration(), &name_);
    makeTable(t);
    addPerson(t, 1, "before");
  }
  const auto size = std::filesystem::file_size(path_);
  ChildProcess writer([&](ChildProcess&) {
    store::Session session;
    PeopleTable t(session, personDeclaration(), &name_);
    if (!t.open() || !t.stream()) return 1;
    signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails instead of ending the process
    const rlimit limit{static_cast<rlim_t>(size), static_cast<rlim_t>(size)};
    setrlimit(RLIMIT_FSIZE, &limit);
    // More than the page cache holds, so that pages go to the file before the commit.
    int n = 2;
    for (; n < 200000; ++n) {
      t.clear();
      t.record().NUMBER = n;
      t.record().NAME = "stream " + std::to_string(n);
      if (!t.add()) break;
    }
    if (n == 200000 || t.errorCode() != store::FileSystemError) return 2;
    // The record that was there, changed in place (it needs no new page of the file).
    t.clear();
    t.record().NUMBER = 1;
    if (!t.get(P_NUMBERKEY)) return 3;
    t.record().NAME = "after";
    const bool written = t.put();
    const bool flushed = t.flush();
    return written || flushed ? 4 : 0;
  });
  EXPECT_EQ(writer.join(), 0);
  PeopleTable t(session_, personDeclaration(), &name_);
  ASSERT_TRUE(t.open());
  EXPECT_EQ(t.records(), 1);
  t.clear();
  t.record().NUMBER = 1;
  ASSERT_TRUE(t.get(P_NUMBERKEY));
  EXPECT_EQ(t.record().NAME, "before");
}

}  // namespace
