// FONT:Q: one entry per face name, ascending whatever order the names arrive in, cut to 31 characters.
#include "frame/font_faces.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> faces() {
  std::vector<std::string> out;
  for (const FONT_Q_Entry& entry : FONT_Q)
    out.emplace_back(entry.FACE);
  return out;
}

void feed(const char* name) {
  FontFamilyRecord record;
  std::strncpy(record.faceName, name, sizeof record.faceName - 1);
  EXPECT_EQ(EnumFontFaceCallback(record, AddFontFace), 1);  // 1: the enumeration goes on
}

TEST(FontFaces, DuplicatesGiveOneEntryAndTheListComesOutSorted) {
  FONT_Q.free();
  for (const char* name : {"Verdana", "Arial", "Courier New", "Arial", "MS Sans Serif", "Courier New"})
    feed(name);
  EXPECT_EQ(faces(), (std::vector<std::string>{"Arial", "Courier New", "MS Sans Serif", "Verdana"}));
  FONT_Q.free();
}

TEST(FontFaces, ALongNameIsCutTo31Characters) {
  FONT_Q.free();
  const std::string longName = "An Unusually Long Font Family Name For Testing";
  AddFontFace(32, longName.c_str());
  ASSERT_EQ(FONT_Q.records(), 1u);
  EXPECT_EQ(std::string(FONT_Q[0].FACE), longName.substr(0, 31));
  FONT_Q.free();

  // A face-name field filled to its 32 bytes without a terminator is read no further than that.
  const auto full = std::make_unique<char[]>(32);
  std::memset(full.get(), 'F', 32);
  AddFontFace(32, full.get());
  ASSERT_EQ(FONT_Q.records(), 1u);
  EXPECT_EQ(std::string(FONT_Q[0].FACE), std::string(31, 'F'));
  FONT_Q.free();
}

TEST(FontFaces, FillingFromTheFontDatabaseListsTheInstalledFamiliesOnce) {
  // One application object per process: the one a test before made, else one of its own.
  int argc = 1;
  char name[] = "font_faces_test";
  char* argv[] = {name, nullptr};
  std::optional<QGuiApplication> app;
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  AddFontFace(32, "Stale entry from an earlier fill");
  FillFontFaceList();
  const std::vector<std::string> list = faces();
  EXPECT_FALSE(list.empty());
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
  EXPECT_EQ(std::find(list.begin(), list.end(), "Stale entry from an earlier fill"), list.end());
  FONT_Q.free();
}

}  // namespace
