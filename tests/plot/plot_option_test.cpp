// torvex-calc --plot through the real program and its chart module: a chart file whose lines
// are the sweep's, no rows unless a format is asked for, and the statuses of what cannot be
// drawn or written, with no file left behind.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "svg_reading.h"

namespace torvex::plot {
namespace {

struct ProgramRun {
  int status = -1;
  QString out;
  QString err;
};

ProgramRun RunCalc(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  ProgramRun run;
  if (!process.waitForFinished(60000)) return run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// The flyback example with the frequency swept from 50 to 200 kHz.
QStringList FrequencySweep(const QStringList& more) {
  QStringList args = {"--uin-min", "85", "--uin-max", "265", "--pout", "50", "--current-density", "4",
                      "--fill-factor", "0.4", "--delta-b", "0.2", "--duty-max", "0.45", "--core-area", "0.5",
                      "--efficiency", "0.8", "--sweep", "freq-khz=50:200:10"};
  return args + more;
}

TEST(PlotOption, DrawsTheSweepInsteadOfItsRows) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("turns.svg"));
  const ProgramRun run = RunCalc(QStringLiteral(TORVEX_CALC_PROGRAM), FrequencySweep({"--plot", path, "--plot-y", "Turns"}));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const testing_svg::SvgDrawing drawing = testing_svg::ReadSvg(file.readAll());
  ASSERT_TRUE(drawing.error.isEmpty()) << drawing.error.toStdString();
  // One unbroken line through the 16 designs: the longest path has a vertex per design.
  std::size_t longest = 0;
  for (const testing_svg::SvgPath& svgPath : drawing.paths) longest = std::max(longest, svgPath.points.size());
  EXPECT_EQ(longest, 16u);
  bool captioned = false;
  // Qt writes a caption in runs, one per font: the Chinese and the Latin part apart.
  for (const testing_svg::SvgText& text : drawing.texts) captioned |= text.text.trimmed() == QStringLiteral("工作频率");
  EXPECT_TRUE(captioned);
}

TEST(PlotOption, WritesRowsBesideTheChartWhenAFormatIsAsked) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("turns.png"));
  const ProgramRun run = RunCalc(QStringLiteral(TORVEX_CALC_PROGRAM),
                          FrequencySweep({"--plot", path, "--plot-y", "Turns", "--format", "csv"}));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.count(QLatin1Char('\n')), 17);  // the header and 16 designs
  EXPECT_FALSE(QImage(path).isNull());
}

TEST(PlotOption, UnwritableChartLeavesNothingAndSays73) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("missing/turns.svg"));
  const ProgramRun run = RunCalc(QStringLiteral(TORVEX_CALC_PROGRAM), FrequencySweep({"--plot", path, "--plot-y", "Turns"}));
  EXPECT_EQ(run.status, 73);
  EXPECT_TRUE(run.err.contains(path)) << run.err.toStdString();
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST(PlotOption, ProgramWithoutItsModuleSays69) {
  // A copy of the program alone in a folder finds no module beside it or where a package puts it.
  QTemporaryDir folder;
  const QString copy = folder.filePath(QStringLiteral("bin/torvex-calc"));
  ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("bin"))));
  ASSERT_TRUE(QFile::copy(QStringLiteral(TORVEX_CALC_PROGRAM), copy));
  const QString path = folder.filePath(QStringLiteral("turns.svg"));
  const ProgramRun run = RunCalc(copy, FrequencySweep({"--plot", path, "--plot-y", "Turns"}));
  EXPECT_EQ(run.status, 69);
  EXPECT_TRUE(run.err.contains(QStringLiteral("libtorvex_chart.so"))) << run.err.toStdString();
  EXPECT_FALSE(QFile::exists(path));
  // Without --plot the same copy needs no module at all.
  EXPECT_EQ(RunCalc(copy, FrequencySweep({})).status, 0);
}

}  // namespace
}  // namespace torvex::plot
