// The program's icons. The images are read only when the window system first asks for one (the
// X11 title bar does, an offscreen window never), and by hand: Qt's image readers would scan
// every image format plugin first.
#include "icons.h"

#include <map>
#include <utility>
#include <vector>

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "indexed_image.h"

namespace torvex {

namespace {

class EmbeddedIconEngine : public QIconEngine {
 public:
  // The square images of the icon, smallest first: their size in pixels and their resource path.
  explicit EmbeddedIconEngine(std::vector<std::pair<int, QString>> images) : images_(std::move(images)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const auto& [side, path] = Nearest(size);
    QPixmap& read = read_[side];
    if (read.isNull()) {
      QFile file(path);
      if (file.open(QIODevice::ReadOnly)) read = QPixmap::fromImage(DecodeIndexedImage(file.readAll()));
    }
    if (read.isNull() || read.size() == size) return read;
    return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = Nearest(size).first;
    return side <= size.width() && side <= size.height() ? QSize(side, side) : size;
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const auto& image : images_) sizes.append(QSize(image.first, image.first));
    return sizes;
  }

  QIconEngine* clone() const override { return new EmbeddedIconEngine(images_); }

 private:
  // The smallest image at least as large as asked for, else the largest.
  const std::pair<int, QString>& Nearest(const QSize& size) const {
    for (const auto& image : images_) {
      if (image.first >= size.width() && image.first >= size.height()) return image;
    }
    return images_.back();
  }

  std::vector<std::pair<int, QString>> images_;
  std::map<int, QPixmap> read_;
};

}  // namespace

QIcon WindowIcon() {
  return QIcon(new EmbeddedIconEngine({{16, QStringLiteral(":/icons/window-16.indexed")},
                                       {32, QStringLiteral(":/icons/window-32.indexed")}}));
}

QIcon ApplicationIcon() {
  return QIcon(new EmbeddedIconEngine({{32, QStringLiteral(":/icons/application-32.indexed")}}));
}

}  // namespace torvex
