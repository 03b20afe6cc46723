// Build-time generator: writes the program's icon into the folder given on the command line, as
// the window icon's 16 and 32 pixel images, the application icon, the desktop's 48 pixel image
// and the scalable picture.
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QImage>

#include "draw_icon.h"

namespace {

bool WriteSvg(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = IconSvg().toUtf8();
  return file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const bool written = DrawIcon(16).save(folder.filePath("window-16.png")) &&
                       DrawIcon(32).save(folder.filePath("window-32.png")) &&
                       DrawIcon(32).save(folder.filePath("application-32.png")) &&
                       DrawIcon(48).save(folder.filePath("desktop-48.png")) &&
                       WriteSvg(folder.filePath("desktop.svg"));
  if (!written) {
    std::fprintf(stderr, "%s: cannot write the icons into %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
