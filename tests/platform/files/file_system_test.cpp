// Files and folders: the name patterns of a listing, a path taken apart, and files found and
// removed where folders are left alone.
#include "platform/files/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_files.h"

namespace {

using testsupport::ScratchDir;

// Keeps only the names, in listing order, so the comparisons below also check the order.
std::vector<std::string> namesOf(const std::vector<files::DirectoryEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries)
    names.push_back(entry.name);
  return names;
}

TEST(FileSystem, ListsTheFilesAPatternNames) {
  ScratchDir dir;
  for (const char* name :
       {"INVOI001.RDF", "invoi002.rdf", "invoice.app", "INVOI.RDF", "order1.RDF", "a.b.rdf"})
    testsupport::writeFile(dir.file(name), "x");
  // This folder's name matches "INVOI*.RDF", so its absence from that case shows listings skip
  // folders.
  std::filesystem::create_directory(dir.path() / "INVOI_DIR.RDF");  // a folder is no file
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"INVOI*.RDF", {"INVOI.RDF", "INVOI001.RDF", "invoi002.rdf"}},  // case ignored; sorted by name
      {"invoi???.rdf", {"INVOI001.RDF", "invoi002.rdf"}},
      {"*.app", {"invoice.app"}},
      {"*.b.*", {"a.b.rdf"}},
      {"nothing*", {}},
      {"*", {"INVOI.RDF", "INVOI001.RDF", "a.b.rdf", "invoi002.rdf", "invoice.app", "order1.RDF"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(namesOf(files::listFiles(dir.file(c.pattern))), c.names) << c.pattern;
  // A pattern inside a folder that does not exist gives an empty list. The single file written as
  // "x" reports a size of 1 byte.
  EXPECT_TRUE(files::listFiles(dir.file("missing/*.RDF")).empty());
  EXPECT_EQ(files::listFiles(dir.file("order1.RDF")).at(0).size, 1);
}

// Each path must split into parts that join back into the path. The extension starts at the last
// dot of the final component only: "a.b.c" gives "a.b" and ".c", "dir.x/name" has no extension,
// and a leading dot stays in the name. The drive stays empty for these paths.
TEST(FileSystem, SplitsAPathIntoFolderNameAndExtension) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* extension;
  };
  const std::vector<Case> cases = {
      {"/home/ann/apps/INVOICE.APP", "/home/ann/apps/", "INVOICE", ".APP"},
      {"INVOICE.APP", "", "INVOICE", ".APP"},
      {"a.b.c", "", "a.b", ".c"},
      {"dir.x/name", "dir.x/", "name", ""},
      {"/folder/", "/folder/", "", ""},
      {"/folder/.hidden", "/folder/", ".hidden", ""},
  };
  for (const Case& c : cases) {
    const files::PathParts parts = files::splitPath(c.path);
    EXPECT_EQ(parts.drive, "") << c.path;
    EXPECT_EQ(parts.folder + parts.name + parts.extension, c.path);
    EXPECT_EQ(parts.folder, c.folder) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
    EXPECT_EQ(parts.extension, c.extension) << c.path;
  }
}

// isFile is false for a folder and for an empty name. removeFile refuses a folder and reports
// false for a file already removed.
TEST(FileSystem, FindsAndRemovesFilesButNotFolders) {
  ScratchDir dir;
  const std::string file = dir.file("update.db");
  testsupport::writeFile(file, "x");
  EXPECT_TRUE(files::isFile(file));
  EXPECT_FALSE(files::isFile(dir.path().string()));
  EXPECT_FALSE(files::isFile(""));
  EXPECT_FALSE(files::removeFile(dir.path().string()));
  EXPECT_TRUE(files::removeFile(file));
  EXPECT_FALSE(files::isFile(file));
  EXPECT_FALSE(files::removeFile(file));
}

// Failed changes must leave the directory where it was. The comparison is against the canonical
// scratch path, so currentDirectory is expected to give the resolved form. The last call returns
// to the starting folder for later tests.
TEST(FileSystem, ChangesTheCurrentDirectoryOnlyToAFolder) {
  ScratchDir dir;
  const std::string before = files::currentDirectory();
  ASSERT_FALSE(before.empty());
  EXPECT_FALSE(files::setCurrentDirectory(""));
  EXPECT_FALSE(files::setCurrentDirectory(dir.file("missing")));
  EXPECT_EQ(files::currentDirectory(), before);
  ASSERT_TRUE(files::setCurrentDirectory(dir.path().string()));
  EXPECT_EQ(std::filesystem::path(files::currentDirectory()), std::filesystem::canonical(dir.path()));
  EXPECT_TRUE(files::setCurrentDirectory(before));
}

}  // namespace
