// Build-time generator: draws the program's two pictures and writes them as baseline JPEGs
// into the folder given on the command line.
#include <cstdio>

#include <QDir>

#include "draw_about_picture.h"
#include "draw_schematic.h"
#include "jpeg_encoder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const bool written = WriteBaselineJpeg(DrawSchematic(), folder.filePath("schematic.jpg"), 92) &&
                       WriteBaselineJpeg(DrawAboutPicture(), folder.filePath("about.jpg"), 90);
  if (!written) {
    std::fprintf(stderr, "%s: cannot write the pictures into %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
