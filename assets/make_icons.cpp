// Build-time generator: writes the program's icon into the folder given on the command line: the
// window icon's 16 and 32 pixel images and the 32 pixel application icon in the embedded indexed
// form, and the desktop's 16, 32 and 48 pixel PNG images and scalable picture.
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QImage>

#include "draw_icon.h"
#include "indexed_image.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const bool written = Write(folder.filePath("window-16.indexed"), EncodeIndexedImage(DrawIcon(16))) &&
                       Write(folder.filePath("window-32.indexed"), EncodeIndexedImage(DrawIcon(32))) &&
                       Write(folder.filePath("application-32.indexed"), EncodeIndexedImage(DrawIcon(32))) &&
                       DrawIcon(16).save(folder.filePath("desktop-16.png")) &&
                       DrawIcon(32).save(folder.filePath("desktop-32.png")) &&
                       DrawIcon(48).save(folder.filePath("desktop-48.png")) &&
                       Write(folder.filePath("desktop.svg"), IconSvg().toUtf8());
  if (!written) {
    std::fprintf(stderr, "%s: cannot write the icons into %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
