// Every picture a declared window names (button icons, list icons, images, window icons) is built
// into the program and reads as an image: a name that does not resolve shows an empty picture.
// New windows are covered as they are added, since the declarations' sources are read.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The quoted picture names in a source file ("~" before a name marks one kept with the program).
std::vector<QString> picturesNamedIn(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static const QRegularExpression quoted(R"re("(~?[^"\s]+\.(?:xpm|ico|bmp|png|gif|jpe?g|cur))")re",
                                         QRegularExpression::CaseInsensitiveOption);
  std::vector<QString> names;
  for (const QRegularExpressionMatch& match : quoted.globalMatch(QString::fromLatin1(text)))
    names.push_back(match.captured(1));
  return names;
}

TEST(WindowPictures, EveryPictureTheWindowsNameIsBuiltInAndReads) {
  int named = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TOLMERIN_RESOURCES_SOURCE)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    for (QString name : picturesNamedIn(entry.path())) {
      ++named;
      if (name.startsWith(u'~')) name.remove(0, 1);
      const std::string where = entry.path().filename().string() + ": " + name.toStdString();
      EXPECT_TRUE(name.startsWith(":/") && QFile::exists(name)) << where << " is not built into the program";
      EXPECT_FALSE(QImage(name).isNull()) << where << " does not read as an image";
    }
  }
  EXPECT_GT(named, 0);
}

}  // namespace
