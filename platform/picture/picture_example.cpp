// The picture editor's example through the formatter, with the Latin-1 text the designer keeps.
// Layer: platform/picture; pure text formatting, no painting.
#include "platform/picture/picture_example.h"

#include "platform/picture/picture_format.h"

namespace picture {

std::string pictureExampleLatin1(std::string_view picture) {
  const QString picked =
      pictureExample(QString::fromLatin1(picture.data(), static_cast<qsizetype>(picture.size())));
  return picked.toLatin1().toStdString();
}

}  // namespace picture
