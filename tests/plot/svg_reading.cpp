// An SVG reader for the generator's output: groups carry style and a matrix() transform,
// paths carry M/L commands, the rest are plain elements with coordinates as attributes.
#include "svg_reading.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTransform>
#include <QXmlStreamReader>

namespace torvex::plot::testing_svg {
namespace {

// The style and transform in force inside one open group, already combined with those of the
// groups around it. ReadSvg keeps these on a stack. A default QColor is invalid, which stands for
// no stroke or no fill.
struct GroupState {
  QTransform transform;
  QColor stroke;
  QColor fill;
};

// An absent attribute gives the identity. Anything but a single matrix() of six readable numbers
// gives nullopt, which ReadSvg turns into an error.
std::optional<QTransform> ParseTransform(const QString& text) {
  if (text.isEmpty()) return QTransform();
  static const QRegularExpression matrix(QStringLiteral(R"(^\s*matrix\(([^)]*)\)\s*$)"));
  const auto match = matrix.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QStringList parts = match.captured(1).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
  if (parts.size() != 6) return std::nullopt;
  double v[6];
  for (int i = 0; i < 6; ++i) {
    bool ok = false;
    v[i] = parts[i].toDouble(&ok);
    if (!ok) return std::nullopt;
  }
  // SVG's matrix(a, b, c, d, e, f) maps x to a x + c y + e and y to b x + d y + f.
  return QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// An absent attribute takes the surrounding group's colour, while "none" switches that colour off
// by giving an invalid one.
QColor ColorAttribute(const QXmlStreamAttributes& attributes, const QString& name, const QColor& inherited) {
  if (!attributes.hasAttribute(name)) return inherited;
  const QString value = attributes.value(name).toString();
  if (value == QStringLiteral("none")) return QColor();
  return QColor(value);
}

// A missing or unreadable attribute reads as 0, without an error.
double Number(const QXmlStreamAttributes& attributes, const char* name) {
  return attributes.value(QString::fromLatin1(name)).toDouble();
}

// Each token must be a command letter joined to its pair: "M10,20 L30,40" gives (10,20) and
// (30,40), but "M 10,20" is refused because the lone M has no pair. M and L both just append a
// vertex. Empty data gives an empty list, not a failure.
std::optional<std::vector<QPointF>> ParsePathData(const QString& data) {
  std::vector<QPointF> points;
  const QStringList tokens = data.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
  for (const QString& token : tokens) {
    if (!token.startsWith(QLatin1Char('M')) && !token.startsWith(QLatin1Char('L'))) return std::nullopt;
    const QStringList xy = token.mid(1).split(QLatin1Char(','));
    if (xy.size() != 2) return std::nullopt;
    bool okX = false;
    bool okY = false;
    points.emplace_back(xy[0].toDouble(&okX), xy[1].toDouble(&okY));
    if (!okX || !okY) return std::nullopt;
  }
  return points;
}

}  // namespace

SvgDrawing ReadSvg(const QByteArray& svg) {
  SvgDrawing drawing;
  QXmlStreamReader reader(svg);
  // The bottom entry stands for the space outside all groups: identity transform, no colours.
  std::vector<GroupState> groups{GroupState{}};
  const auto fail = [&](const QString& why) {
    // The first failure is kept, since later ones may only follow from it.
    if (drawing.error.isEmpty()) drawing.error = why + QStringLiteral(" at line ") + QString::number(reader.lineNumber());
  };
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::EndElement && reader.name() == QStringLiteral("g")) {
      groups.pop_back();
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto own = ParseTransform(attributes.value(QStringLiteral("transform")).toString());
    if (!own) {
      fail(QStringLiteral("a transform other than matrix()"));
      continue;
    }
    const GroupState& outer = groups.back();
    // QTransform applies the left factor first, so the element's own matrix must stand on the
    // left. With an own scale of 2 inside a shift of 10, x = 3 gives 16; the other order would
    // give 26.
    const QTransform transform = *own * outer.transform;
    const QColor stroke = ColorAttribute(attributes, QStringLiteral("stroke"), outer.stroke);
    const QColor fill = ColorAttribute(attributes, QStringLiteral("fill"), outer.fill);
    const QStringView name = reader.name();
    if (name == QStringLiteral("svg")) {
      const QStringList box = attributes.value(QStringLiteral("viewBox")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (box.size() == 4) drawing.viewBox = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
    } else if (name == QStringLiteral("g")) {
      // This may reallocate the stack and leave `outer` dangling, so it must not be used after the
      // push.
      groups.push_back({transform, stroke, fill});
    } else if (name == QStringLiteral("path")) {
      auto points = ParsePathData(attributes.value(QStringLiteral("d")).toString());
      if (!points) {
        fail(QStringLiteral("a path with commands other than M and L"));
        continue;
      }
      for (QPointF& point : *points) point = transform.map(point);
      drawing.paths.push_back({stroke, std::move(*points)});
    } else if (name == QStringLiteral("text")) {
      const QPointF at = transform.map(QPointF(Number(attributes, "x"), Number(attributes, "y")));
      // A quarter turn either way has a cosine of 0 in both diagonal entries; the tolerance
      // absorbs rounding.
      const bool upright = std::abs(transform.m11()) < 1e-9 && std::abs(transform.m22()) < 1e-9;
      // readElementText moves the reader on to the closing tag, and a child element inside the
      // text becomes an XML error, reported after the loop.
      drawing.texts.push_back({reader.readElementText(), at, upright});
    } else if (name == QStringLiteral("circle")) {
      drawing.circles.push_back(
          {transform.map(QPointF(Number(attributes, "cx"), Number(attributes, "cy"))), Number(attributes, "r"), stroke, fill});
    } else if (name == QStringLiteral("rect")) {
      const QRectF rect(Number(attributes, "x"), Number(attributes, "y"), Number(attributes, "width"), Number(attributes, "height"));
      drawing.rects.push_back({transform.mapRect(rect), fill});
    }
  }
  // An XML error also ends the loop, because atEnd() is then true.
  if (reader.hasError()) fail(QStringLiteral("XML: ") + reader.errorString());
  return drawing;
}

}  // namespace torvex::plot::testing_svg
