// Chart files: the picture is encoded into memory, then saved atomically like a design file.
#include "write_chart.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <string_view>
#include <variant>

#include "atomic_save.h"
#include "chart_font.h"
#include "chart_layout.h"
#include "paint_chart.h"

namespace torvex::plot {
namespace {

enum class PictureFormat { Svg, Png, Unknown };

PictureFormat FormatOf(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return PictureFormat::Svg;
  if (name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return PictureFormat::Png;
  return PictureFormat::Unknown;
}

// An SVG viewer has no copy of the program's glyphs: the file carries them as a font of its
// own, and every text names that font after its Latin face.
QByteArray WithGlyphs(QByteArray svg) {
  const QByteArray font = ChartGlyphFile();
  if (font.isEmpty()) return svg;
  const QByteArray family = ChartGlyphFamily().toUtf8();
  const QByteArray style = "<style type=\"text/css\"><![CDATA[@font-face { font-family: '" + family +
                           "'; src: url(data:font/ttf;base64," + font.toBase64() + ") format('truetype'); }]]></style>\n";
  svg.replace("<defs>\n", "<defs>\n" + style);
  svg.replace("font-family=\"DejaVu Sans\"", "font-family=\"DejaVu Sans, '" + family + "'\"");
  return svg;
}

QByteArray SvgOf(const Chart& chart, QSize size) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // At 96 dots per inch the page's size in millimetres is `size` CSS pixels, as viewers expect.
  svg.setResolution(96);
  svg.setTitle(QString::fromStdString(chart.title));
  {
    QPainter painter(&svg);
    PaintChart(painter, size, chart);
  }
  return WithGlyphs(buffer.data());
}

std::optional<QByteArray> PngOf(const Chart& chart, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    PaintChart(painter, size, chart);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return buffer.data();
}

}  // namespace

std::optional<std::string> WriteChart(const std::string& path, const Chart& chart, QSize size) {
  const PictureFormat format = FormatOf(path);
  if (format == PictureFormat::Unknown) {
    return "cannot write the chart '" + path + "': its name must end in .svg or .png";
  }
  if (size.width() <= 0 || size.height() <= 0) {
    return "cannot write the chart '" + path + "': a picture of " + std::to_string(size.width()) + " x " +
           std::to_string(size.height()) + " pixels has nothing to draw on";
  }
  // A refused chart would be a picture of an excuse; the caller gets the reason instead.
  const auto layout = LayOutChart(chart, size);
  if (const auto* refused = std::get_if<ChartRefused>(&layout)) {
    return "cannot draw the chart '" + path + "': " + refused->reason;
  }
  QByteArray bytes;
  if (format == PictureFormat::Svg) {
    bytes = SvgOf(chart, size);
  } else if (auto png = PngOf(chart, size)) {
    bytes = *png;
  } else {
    return "cannot write the chart '" + path + "': the PNG encoder failed";
  }
  if (auto failure = SaveFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    return "cannot write the chart: " + SaveFailureText(*failure);
  }
  return std::nullopt;
}

}  // namespace torvex::plot
