// tolmerin-translation-files: writes the translation file to start from, "qosimes.ini", and the
// English reference file, "English.ini", into a folder, both from the built-in text table, so the
// files never drift from the texts the programs have. Run by the build.
//   tolmerin-translation-files <folder>
// Exit status 0 when both were written; 1 with a line on standard error otherwise.
#include <cstdio>
#include <fstream>
#include <string>

#include "frame/default_translation_file.h"
#include "frame/translation_file.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (file) return true;
  std::fprintf(stderr, "tolmerin-translation-files: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tolmerin-translation-files <folder>\n");
    return 1;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const bool written =
      writeFile(folder + std::string(frame::kTranslationFileName),
                frame::DefaultTranslationFile(" The Report Designer's texts: translate the text after each "
                                              "equals sign; the programs read them when they start.")) &&
      writeFile(folder + std::string(frame::kEnglishReferenceFileName),
                frame::DefaultTranslationFile(" The Report Designer's English texts, shown beside the "
                                              "translation file by its editor."));
  return written ? 0 : 1;
}
