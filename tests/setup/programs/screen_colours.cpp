// A picture of the whole screen of a running X server, for the programs' end-to-end run: written to a
// PNG file, with the colour at each point asked for printed one per line ("#rrggbb").
//   screen_colours FILE.png [x y]...
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: screen_colours FILE.png [x y]...\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  const QImage image = screen->grabWindow(0).toImage();
  if (image.isNull() || !image.save(argv[1])) return 1;
  for (int i = 2; i + 1 < argc; i += 2)
    std::printf("%s\n", qPrintable(image.pixelColor(std::atoi(argv[i]), std::atoi(argv[i + 1])).name()));
  return 0;
}
