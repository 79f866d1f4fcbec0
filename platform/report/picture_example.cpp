// The picture editor's example through the formatter, with the Latin-1 text the designer keeps.
// Layer: platform/report; pure text formatting, no painting.
#include "platform/report/picture_example.h"

#include "platform/report/picture_format.h"

namespace report {

std::string pictureExampleLatin1(std::string_view picture) {
  const QString picked =
      pictureExample(QString::fromLatin1(picture.data(), static_cast<qsizetype>(picture.size())));
  return picked.toLatin1().toStdString();
}

}  // namespace report
