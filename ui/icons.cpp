// The program's icons. QIcon reads the images only when a size is first asked for.
#include "icons.h"

namespace torvex {

QIcon WindowIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/window-16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/icons/window-32.png"), QSize(32, 32));
  return icon;
}

QIcon ApplicationIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/application-32.png"), QSize(32, 32));
  return icon;
}

}  // namespace torvex
