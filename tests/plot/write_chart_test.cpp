// The honesty of a written chart: SVG pictures of known data are read back and every line
// point, tick label, marked point and warning range is mapped back to data through the same
// geometry the painter used; PNG pictures are read by QImage; refused writes leave no file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "axis_mapping.h"
#include "chart_font.h"
#include "chart_layout.h"
#include "number_text.h"
#include "paint_chart.h"
#include "svg_reading.h"
#include "write_chart.h"

namespace torvex::plot {
namespace {

using testing_svg::ReadSvg;
using testing_svg::SvgDrawing;
using testing_svg::SvgPath;

// The layout is computed again at this same size in SetUp, so that its pixels can be compared with
// those in the written file.
const QSize kSize(640, 400);

// A chart and, worked out by hand from its data, the index ranges of each series that must
// come out as unbroken lines.
struct HonestyCase {
  // Also the suffix of the test's name, so it must be unique and consist of letters, digits and
  // underscores.
  const char* name;
  Chart chart;
  // Half-open pairs of first index and end index: {4, 5} is point 4 alone.
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> runs;  // per series
};

// Eleven falling points lose indices 3, 5 and 9, which leaves the runs 0-2, 4, 6-8 and 10. Points
// 4 and 10 stand alone, so the drawing of lone points is covered twice. Changing the gaps means
// changing the ranges in HonestyCases too.
Chart LinearWithGaps() {
  Chart chart;
  chart.title = "有缺口的曲线";
  chart.x = {"频率", "kHz", AxisScale::Linear};
  chart.leftY = {"电压", "V", AxisScale::Linear};
  Series falling{"下降", YAxisSide::Left, {}};
  for (int i = 0; i <= 10; ++i) {
    std::optional<double> y = 40 - 7.3 * i;  // through zero into negative values
    if (i == 3 || i == 5 || i == 9) y.reset();
    falling.points.push_back({20.0 + 10 * i, y});
  }
  Series rising{"上升", YAxisSide::Left, {}};
  for (int i = 0; i <= 6; ++i) rising.points.push_back({15.0 + 17 * i, -30 + 0.4 * i * i});
  chart.series = {falling, rising};
  // Both ends lie between the falling series' points at 40 and 60, so a shade snapped to the
  // nearest data points would be noticed.
  chart.warnings.push_back({41.5, 58.5, "饱和", WarningKind::Saturation});
  // The marked design is the lone point at index 4: x = 20 + 40 = 60 and y = 40 - 29.2 = 10.8.
  chart.marked = MarkedPoint{60, 40 - 7.3 * 4, YAxisSide::Left, "当前设计"};
  chart.note = "三个设计无结果";
  return chart;
}

// Thirty-one points over two and a half decades, from 3 to about 949 kHz, with both axes
// logarithmic.
Chart LogarithmicAxes() {
  Chart chart;
  chart.title = "对数坐标";
  chart.x = {"频率", "kHz", AxisScale::Logarithmic};
  chart.leftY = {"损耗", "W", AxisScale::Logarithmic};
  Series loss{"损耗", YAxisSide::Left, {}};
  for (int i = 0; i <= 30; ++i) {
    const double f = 3 * std::pow(10.0, i / 12.0);
    loss.points.push_back({f, 0.002 * std::pow(f, 1.6)});
  }
  // Index 12 is f = 3 * 10 = 30 kHz; its gap splits the line into 0-11 and 13-30.
  loss.points[12].y.reset();
  chart.series = {loss};
  // A decimal comma, so that the tick labels are checked with a mark other than the default or a
  // point.
  chart.decimalMark = ',';
  return chart;
}

// The right series lacks its first point, so its only run starts at index 1. The left series must
// stay without gaps, because the PNG test reads the y of each of its points unchecked.
Chart TwoYAxes() {
  Chart chart;
  chart.title = "两个纵轴";
  chart.x = {"磁芯截面积", "cm2", AxisScale::Linear};
  chart.leftY = {"匝数", "", AxisScale::Linear};
  chart.rightY = Axis{"电感", "uH", AxisScale::Logarithmic};
  Series turns{"匝数", YAxisSide::Left, {}};
  Series inductance{"电感", YAxisSide::Right, {}};
  for (int i = 0; i <= 8; ++i) {
    const double area = 0.4 + 0.1 * i;
    turns.points.push_back({area, 18.36 / area});
    inductance.points.push_back({area, i == 0 ? std::optional<double>() : 35 * std::pow(area, 2.5)});
  }
  chart.series = {turns, inductance};
  // The value belongs to the right axis, so reading it back through the left mapping would fail.
  chart.marked = MarkedPoint{0.8, 35 * std::pow(0.8, 2.5), YAxisSide::Right, ""};
  return chart;
}

using Runs = std::vector<std::pair<std::size_t, std::size_t>>;

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const HonestyCase& c, std::ostream* out) { *out << c.name; }

// Each case needs one Runs entry per series, in series order, since the test indexes `runs` by
// series number. An end index is one past the last point: the 31 points of LogarithmicAxes end at
// 31.
std::vector<HonestyCase> HonestyCases() {
  return {{"LinearWithGaps", LinearWithGaps(), {Runs{{0, 3}, {4, 5}, {6, 9}, {10, 11}}, Runs{{0, 7}}}},
          {"LogarithmicAxes", LogarithmicAxes(), {Runs{{0, 12}, {13, 31}}}},
          {"TwoYAxes", TwoYAxes(), {Runs{{0, 9}}, Runs{{1, 9}}}}};
}

// Writes the case's chart, reads the SVG back and lays the same chart out a second time. The tests
// then compare what was drawn with the data through that geometry.
class HonestSvg : public testing::TestWithParam<HonestyCase> {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on a readable
  // drawing and a valid geometry.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const std::string path = folder_.filePath(QStringLiteral("chart.svg")).toStdString();
    const auto failure = WriteChart(path, GetParam().chart, kSize);
    ASSERT_FALSE(failure.has_value()) << *failure;
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    drawing_ = ReadSvg(file.readAll());
    ASSERT_TRUE(drawing_.error.isEmpty()) << drawing_.error.toStdString();
    auto layout = LayOutChart(GetParam().chart, kSize);
    ASSERT_TRUE(std::holds_alternative<ChartGeometry>(layout));
    geometry_ = std::get<ChartGeometry>(std::move(layout));
  }

  // Asking for the right side needs a geometry that has a right axis; the dereference is not
  // checked.
  const AxisMapping& YMapping(YAxisSide side) const {
    return side == YAxisSide::Right ? geometry_.right->mapping : geometry_.left.mapping;
  }

  QTemporaryDir folder_;
  SvgDrawing drawing_;
  ChartGeometry geometry_;
};

// How far apart two values may be and still be drawn on the same pixel, near `pixel`.
double OnePixelOfData(const AxisMapping& axis, double pixel) {
  // Measured around the given pixel because on a logarithmic axis one pixel covers more data at
  // larger values: at 100 pixels per decade about 0.23 near 10, but about 23 near 1000. The
  // absolute value is needed where values fall as pixels grow.
  return std::fabs(ValueAt(axis, pixel + 0.5) - ValueAt(axis, pixel - 0.5));
}

// A series' lines are found by their stroke colour, and their order in the file must be the order
// of the runs. The number of paths is what guards the gaps: a line drawn across one would join two
// runs and leave a path too few. Anything else stroked in a series' colour would upset the count.
TEST_P(HonestSvg, DrawsEveryUnbrokenRunAtItsDataAndNothingInTheGaps) {
  const Chart& chart = GetParam().chart;
  // With this view box one SVG unit is one pixel of the layout, which the comparisons below depend
  // on.
  EXPECT_EQ(drawing_.viewBox, QRectF(0, 0, kSize.width(), kSize.height()));
  for (std::size_t s = 0; s < chart.series.size(); ++s) {
    const Series& series = chart.series[s];
    SCOPED_TRACE("series " + series.name);
    std::vector<const SvgPath*> paths;
    for (const SvgPath& path : drawing_.paths) {
      if (path.stroke == SeriesColor(s)) paths.push_back(&path);
    }
    const Runs& runs = GetParam().runs[s];
    ASSERT_EQ(paths.size(), runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const auto [first, end] = runs[r];
      const std::vector<QPointF>& points = paths[r]->points;
      // A lone point is drawn as a line from the point to half a pixel beside it.
      ASSERT_EQ(points.size(), end - first == 1 ? 2 : end - first) << "run " << r;
      for (std::size_t i = 0; i < points.size(); ++i) {
        // The clamp maps both ends of a lone point's line to that one point: for the run {4, 5}, i
        // = 1 becomes 0. The half pixel between the ends stays within the tolerance of one pixel.
        const Point& data = series.points[first + std::min(i, end - first - 1)];
        const AxisMapping& y = YMapping(series.axis);
        EXPECT_NEAR(ValueAt(geometry_.x.mapping, points[i].x()), data.x, OnePixelOfData(geometry_.x.mapping, points[i].x()))
            << "run " << r << " point " << i;
        // The runs leave out the points without a result, so y has a value here.
        EXPECT_NEAR(ValueAt(y, points[i].y()), *data.y, OnePixelOfData(y, points[i].y())) << "run " << r << " point " << i;
      }
    }
  }
}

// Accepts "-1,5", "20" and "2E-3", but not "+5", ".5" or "1.", and no text with a unit.
bool LooksLikeANumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"(^-?[0-9]+([.,][0-9]+)?(E-?[0-9]+)?$)"));
  return number.match(text).hasMatch();
}

// Works in both directions: each labelled tick must have its text beside it, and the final count
// shows that no further number was drawn.
TEST_P(HonestSvg, WritesEachTickLabelAsTheProgramWritesTheTickValueBesideItsTick) {
  const Chart& chart = GetParam().chart;
  // Must be the font the labels are painted in, because their middles are worked out from its
  // widths and heights.
  const QFontMetricsF metrics(ChartTextFont());
  // Every number in the picture, by its text.
  std::multimap<std::string, QPointF> numbers;
  // Two axes may carry the same label, so one text can have several positions.
  for (const auto& text : drawing_.texts) {
    if (LooksLikeANumber(text.text)) numbers.emplace(text.text.toStdString(), text.at);
  }
  std::size_t shown = 0;
  const auto check = [&](const AxisLayout& axis, const char* which) {
    for (const TickMark& tick : axis.ticks) {
      // A tick may go without a label; it then adds nothing to the count.
      if (tick.label.empty()) continue;
      ++shown;
      const std::string expected = FormatNumber(tick.value, chart.decimalMark);
      EXPECT_EQ(tick.label, expected) << which;
      // Ticks of one axis have different labels; the other axes' labels sit elsewhere.
      bool found = false;
      for (auto [at, end] = numbers.equal_range(expected); at != end && !found; ++at) {
        const double width = metrics.horizontalAdvance(QString::fromStdString(expected));
        const double middleX = at->second.x() + width / 2;
        // The position is on the baseline. With an ascent of 12 and a descent of 4 the text spans
        // 12 above to 4 below, so its middle lies 4 above the baseline, which is (12 - 4) / 2.
        const double middleY = at->second.y() - (metrics.ascent() - metrics.descent()) / 2;
        // The axis is recognised by its address, so `check` must be given the members of geometry_
        // themselves and not copies.
        if (&axis == &geometry_.x) {
          found = std::fabs(middleX - tick.pixel) <= 1 && at->second.y() > BottomOf(geometry_.plot);
        } else {
          // The side of the plot tells a left label from an equal one on the right axis.
          const bool onItsSide = &axis == &geometry_.left ? middleX < geometry_.plot.left : middleX > RightOf(geometry_.plot);
          found = onItsSide && std::fabs(middleY - tick.pixel) <= 1.5;
        }
      }
      EXPECT_TRUE(found) << which << " label " << expected << " not beside its tick at " << tick.pixel;
    }
  };
  check(geometry_.x, "x");
  check(geometry_.left, "left");
  if (geometry_.right) check(*geometry_.right, "right");
  // No number in the picture but the shown labels.
  EXPECT_EQ(numbers.size(), shown);
}

TEST_P(HonestSvg, WritesTheTitleCaptionsLegendNoteAndWarningLabels) {
  const Chart& chart = GetParam().chart;
  // The generator splits a text where the font changes; the pieces follow each other.
  QString all;
  // Joined in file order with nothing between, so that a text split into pieces is whole again for
  // the search.
  for (const auto& text : drawing_.texts) all += text.text;
  std::vector<std::string> expected{chart.title, AxisCaption(chart.x), AxisCaption(chart.leftY), chart.note};
  if (chart.rightY) expected.push_back(AxisCaption(*chart.rightY));
  // A single series needs no legend, so its name is expected only when there are several.
  if (chart.series.size() > 1) {
    for (const Series& series : chart.series) expected.push_back(series.name);
  }
  for (const WarningRange& warning : chart.warnings) expected.push_back(warning.label);
  if (chart.marked) expected.push_back(chart.marked->label);
  for (const std::string& text : expected) {
    EXPECT_TRUE(all.contains(QString::fromStdString(text))) << text;
  }
  // The y captions are drawn upright.
  std::size_t upright = 0;
  for (const auto& text : drawing_.texts) upright += text.upright ? 1 : 0;
  // A lower bound, because a caption split at a font change yields several upright pieces.
  EXPECT_GE(upright, chart.rightY ? 2u : 1u);
}

// Positions are compared as data values, with one pixel's worth of data as tolerance, just as for
// the lines.
TEST_P(HonestSvg, MarksTheCurrentDesignAndShadesTheWarningRanges) {
  const Chart& chart = GetParam().chart;
  if (chart.marked) {
    const AxisMapping& y = YMapping(chart.marked->axis);
    std::size_t rings = 0;
    for (const auto& circle : drawing_.circles) {
      // The radius singles out the ring around the marked design from the other circles in the
      // picture.
      if (circle.radius != 6) continue;
      ++rings;
      EXPECT_NEAR(ValueAt(geometry_.x.mapping, circle.centre.x()), chart.marked->x,
                  OnePixelOfData(geometry_.x.mapping, circle.centre.x()));
      EXPECT_NEAR(ValueAt(y, circle.centre.y()), chart.marked->y, OnePixelOfData(y, circle.centre.y()));
    }
    EXPECT_EQ(rings, 1u);
  }
  for (const WarningRange& warning : chart.warnings) {
    bool found = false;
    for (const auto& rect : drawing_.rects) {
      const double from = ValueAt(geometry_.x.mapping, rect.rect.left());
      const double to = ValueAt(geometry_.x.mapping, rect.rect.right());
      // One rectangle must meet all four conditions: both ends at the warning's limits and the top
      // and height of the whole plot. Other rectangles, such as a background, are passed over.
      found = found || (std::fabs(from - warning.from) <= OnePixelOfData(geometry_.x.mapping, rect.rect.left()) &&
                        std::fabs(to - warning.to) <= OnePixelOfData(geometry_.x.mapping, rect.rect.right()) &&
                        std::fabs(rect.rect.top() - geometry_.plot.top) <= 1 &&
                        std::fabs(rect.rect.height() - geometry_.plot.height) <= 1);
    }
    EXPECT_TRUE(found) << "no shade from " << warning.from << " to " << warning.to;
  }
}

INSTANTIATE_TEST_SUITE_P(Charts, HonestSvg, testing::ValuesIn(HonestyCases()),
                         [](const testing::TestParamInfo<HonestyCase>& info) { return std::string(info.param.name); });

// Hidden entries are listed as well, so that a leftover temporary file with a leading dot is seen.
QStringList FilesIn(const QTemporaryDir& folder) {
  return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The three sizes are written to the same path in turn, so each round after the first also
// replaces an existing picture.
TEST(ChartPng, HasTheAskedSizeAndTheSeriesWhereTheDataIs) {
  QTemporaryDir folder;
  const Chart chart = TwoYAxes();
  for (QSize size : {QSize(640, 400), QSize(300, 200), QSize(1203, 777)}) {
    // The capital extension checks that the format is chosen without regard to case.
    const std::string path = folder.filePath(QStringLiteral("chart.PNG")).toStdString();
    const auto failure = WriteChart(path, chart, size);
    ASSERT_FALSE(failure.has_value()) << *failure;
    QImage image;
    // Naming the format makes the content count: the file must decode as PNG, whatever it is
    // called.
    ASSERT_TRUE(image.load(QString::fromStdString(path), "PNG"));
    EXPECT_EQ(image.size(), size);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    // The dot of each point of the left series is filled in its colour at its centre.
    const ChartGeometry g = std::get<ChartGeometry>(LayOutChart(chart, size));
    for (const Point& point : chart.series[0].points) {
      // The floor gives the pixel that contains the coordinate: 99.7 lies in pixel 99, while
      // rounding would look at pixel 100.
      const int x = static_cast<int>(std::floor(PixelOf(g.x.mapping, point.x)));
      const int y = static_cast<int>(std::floor(PixelOf(g.left.mapping, *point.y)));
      EXPECT_EQ(image.pixelColor(x, y), SeriesColor(0)) << "at " << point.x << " in " << size.width() << " x " << size.height();
    }
  }
  // One entry after three writes: no temporary file stays, and the name keeps the case it was
  // asked for in.
  EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("chart.PNG")});
}

// A viewer without the program's fonts draws the SVG's Chinese from the glyphs the file carries.
TEST(ChartFiles, SvgCarriesTheProgramsGlyphs) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("chart.svg"));
  ASSERT_FALSE(WriteChart(path.toStdString(), LinearWithGaps(), kSize).has_value());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  // Captures the family name and the base64 font data of the embedded face.
  const QRegularExpression face(QStringLiteral(R"(@font-face \{ font-family: '([^']+)'; src: url\(data:font/ttf;base64,([A-Za-z0-9+/=]+)\))"));
  const QRegularExpressionMatch match = face.match(svg);
  ASSERT_TRUE(match.hasMatch());
  // The data is a font the font database takes, of the family the texts name.
  const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromBase64(match.captured(2).toLatin1()));
  // The font database returns -1 for data it cannot load as a font.
  ASSERT_GE(id, 0);
  EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(match.captured(1)));
  // CSS falls back glyph by glyph along this list, so characters DejaVu Sans lacks come from the
  // embedded family. The name must match the one in the face exactly.
  EXPECT_TRUE(svg.contains(QStringLiteral("font-family=\"DejaVu Sans, '%1'\"").arg(match.captured(1))));
  // The embedded face must not stop ReadSvg from reading the rest; the other SVG tests depend on
  // that.
  EXPECT_TRUE(ReadSvg(svg.toUtf8()).error.isEmpty());
}

TEST(ChartFiles, ReplaceAnOldFileWhole) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("chart.svg"));
  {
    // The inner scope closes the file, and so flushes it, before the chart is written over it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer file than any chart, which must not survive in part");
  }
  ASSERT_FALSE(WriteChart(path.toStdString(), LinearWithGaps(), kSize).has_value());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  EXPECT_TRUE(svg.startsWith("<?xml"));
  // A remainder of the old content would stand after the closing tag. Trimming allows for a final
  // newline.
  EXPECT_TRUE(svg.trimmed().endsWith("</svg>"));
  EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("chart.svg")});
}

// One write that must fail. Each of messageParts has to occur in the failure text, so a row can
// check the reason without fixing the whole wording.
struct RefusedWrite {
  const char* name;
  QString relativePath;  // inside a fresh folder; may name a missing folder
  Chart chart;
  QSize size;
  std::vector<std::string> messageParts;
};

void PrintTo(const RefusedWrite& c, std::ostream* out) { *out << c.name; }

class RefusedWrites : public testing::TestWithParam<RefusedWrite> {};

// Each row gets its own folder holding one plain file. That file serves as the false folder of the
// FolderIsAFile row, and it must be the only entry left afterwards.
TEST_P(RefusedWrites, SayWhyAndLeaveNoFile) {
  const RefusedWrite& c = GetParam();
  QTemporaryDir folder;
  {
    QFile plainFile(folder.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
  }
  const std::string path = folder.filePath(c.relativePath).toStdString();
  const auto failure = WriteChart(path, c.chart, c.size);
  ASSERT_TRUE(failure.has_value());
  // The message has to name the full path, whatever the reason for the refusal.
  EXPECT_NE(failure->find(path), std::string::npos) << *failure;
  for (const std::string& part : c.messageParts) EXPECT_NE(failure->find(part), std::string::npos) << *failure;
  // This also shows that a missing folder is not created along the way.
  EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("a-file")});
}

// A single zero among positive values is enough to refuse the chart, since zero has no logarithm.
Chart LogAxisWithZero() {
  Chart chart = LogarithmicAxes();
  chart.series[0].points[3].y = 0;
  return chart;
}

// Each row departs from a writable chart in one respect, so the message can be traced to that
// cause. "No such file or directory" and "Not a directory" are the system's own English error
// texts, so those two rows depend on the platform and its message language.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedWrites,
    testing::Values(
        RefusedWrite{"UnknownExtension", QStringLiteral("chart.jpg"), LinearWithGaps(), kSize, {"must end in .svg or .png"}},
        RefusedWrite{"NoExtension", QStringLiteral("chart"), LinearWithGaps(), kSize, {"must end in .svg or .png"}},
        RefusedWrite{"MissingFolder", QStringLiteral("missing/chart.svg"), LinearWithGaps(), kSize,
                     {"No such file or directory"}},
        RefusedWrite{"FolderIsAFile", QStringLiteral("a-file/chart.png"), LinearWithGaps(), kSize, {"Not a directory"}},
        RefusedWrite{"NoPixels", QStringLiteral("chart.png"), LinearWithGaps(), QSize(0, 400), {"0 x 400"}},
        RefusedWrite{"TooSmall", QStringLiteral("chart.svg"), LinearWithGaps(), QSize(90, 60), {"too small"}},
        RefusedWrite{"LogAxisAtZero", QStringLiteral("chart.svg"), LogAxisWithZero(), kSize,
                     {"the left y axis: a logarithmic axis needs values above zero, and there is 0"}}),
    [](const testing::TestParamInfo<RefusedWrite>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex::plot
