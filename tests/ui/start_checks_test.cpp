// What the program does before it has a window: answers --help and --version on standard
// output, says in one line that no display is there or that its X server does not answer, and
// otherwise starts as before.
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include "start_checks.h"

using namespace torvex;

namespace {

struct Environment {
  const char* qpaPlatform;
  const char* display;
  const char* waylandDisplay;
};

// The program as a user starts it, in an environment without any display.
QProcess* StartWithoutDisplay(const QStringList& arguments) {
  auto* program = new QProcess;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  program->setProcessEnvironment(environment);
  program->start(QStringLiteral(TORVEX_PROGRAM), arguments);
  return program;
}

// A display number no X server on this machine holds: neither its lock file nor its socket is
// there. (Linux's abstract sockets go with the socket file for every server started here.)
QString DeadDisplay() {
  for (int number = 97;; ++number) {
    if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) &&
        !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
      return QStringLiteral(":%1").arg(number);
    }
  }
}

// The program as a user starts it with DISPLAY naming a display where nothing answers.
QProcess* StartOnDeadDisplay(const QString& display, const QStringList& arguments) {
  auto* program = new QProcess;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("DISPLAY"), display);
  program->setProcessEnvironment(environment);
  program->start(QStringLiteral(TORVEX_PROGRAM), arguments);
  return program;
}

}  // namespace

Q_DECLARE_METATYPE(StartAction)

class StartChecksTest : public QObject {
  Q_OBJECT

 private slots:
  void DecidesFromArgumentsAndEnvironment_data();
  void DecidesFromArgumentsAndEnvironment();
  void PlatformsWithoutADisplayAskNoXServer_data();
  void PlatformsWithoutADisplayAskNoXServer();
  void AnswersWithoutADisplay_data();
  void AnswersWithoutADisplay();
  void AnswersOnADisplayThatDoesNotAnswer_data();
  void AnswersOnADisplayThatDoesNotAnswer();
  void QtOptionsStillStartTheWindow();
  void WritesAReportWithoutADisplay_data();
  void WritesAReportWithoutADisplay();
  void WritesAReportToStandardOutput();
};

void StartChecksTest::DecidesFromArgumentsAndEnvironment_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("qpaPlatform");  // "-" for unset
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("waylandDisplay");
  QTest::addColumn<StartAction>("action");
  // The X servers that answer are ":0" and "host:1"; any other DISPLAY names a dead one.
  const QString unset = QStringLiteral("-");
  QTest::newRow("X display") << QStringList{} << unset << ":0" << unset << StartAction::RunWindow;
  QTest::newRow("nothing") << QStringList{} << unset << unset << unset << StartAction::NoDisplay;
  QTest::newRow("empty DISPLAY") << QStringList{} << unset << "" << unset << StartAction::NoDisplay;
  QTest::newRow("Wayland only, default platform") << QStringList{} << unset << unset << "wayland-0" << StartAction::NoDisplay;
  QTest::newRow("wayland asked for") << QStringList{} << "wayland" << unset << "wayland-0" << StartAction::RunWindow;
  QTest::newRow("offscreen") << QStringList{} << "offscreen" << unset << unset << StartAction::RunWindow;
  QTest::newRow("xcb with options, no display") << QStringList{} << "xcb:nograb" << unset << unset << StartAction::NoDisplay;
  QTest::newRow("list falls back to offscreen") << QStringList{} << "xcb;offscreen" << unset << unset << StartAction::RunWindow;
  QTest::newRow("-platform wins over the variable") << QStringList{"-platform", "offscreen"} << "xcb" << unset << unset << StartAction::RunWindow;
  QTest::newRow("--platform xcb without display") << QStringList{"--platform", "xcb"} << "offscreen" << unset << unset << StartAction::NoDisplay;
  QTest::newRow("--help needs no display") << QStringList{"--help"} << unset << unset << unset << StartAction::PrintHelp;
  QTest::newRow("--version needs no display") << QStringList{"-platform", "xcb", "--version"} << unset << unset << unset << StartAction::PrintVersion;
  QTest::newRow("the first question wins") << QStringList{"--version", "--help"} << unset << ":0" << unset << StartAction::PrintVersion;
  QTest::newRow("other arguments start the window") << QStringList{"-reverse", "help"} << unset << ":0" << unset << StartAction::RunWindow;
  QTest::newRow("remote X display") << QStringList{} << unset << "host:1" << unset << StartAction::RunWindow;
  QTest::newRow("dead X display") << QStringList{} << unset << ":97" << unset << StartAction::DisplayNotAnswering;
  QTest::newRow("dead X display asked for") << QStringList{} << "xcb" << ":97" << unset << StartAction::DisplayNotAnswering;
  QTest::newRow("dead X display, options") << QStringList{} << "xcb:nograb" << ":97" << unset << StartAction::DisplayNotAnswering;
  QTest::newRow("dead X display, list falls back to offscreen") << QStringList{} << "xcb;offscreen" << ":97" << unset << StartAction::RunWindow;
  QTest::newRow("dead X display, list falls back to Wayland") << QStringList{} << "xcb;wayland" << ":97" << "wayland-0" << StartAction::RunWindow;
  QTest::newRow("dead X display, nothing else in the list") << QStringList{} << "xcb;wayland" << ":97" << unset << StartAction::DisplayNotAnswering;
  QTest::newRow("dead X display, offscreen asked for") << QStringList{"-platform", "offscreen"} << unset << ":97" << unset << StartAction::RunWindow;
  QTest::newRow("dead X display, Wayland asked for") << QStringList{} << "wayland" << ":97" << "wayland-0" << StartAction::RunWindow;
  QTest::newRow("dead X display, --help") << QStringList{"--help"} << unset << ":97" << unset << StartAction::PrintHelp;
  QTest::newRow("dead X display, --version") << QStringList{"--version"} << unset << ":97" << unset << StartAction::PrintVersion;
}

void StartChecksTest::DecidesFromArgumentsAndEnvironment() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, qpaPlatform);
  QFETCH(QString, display);
  QFETCH(QString, waylandDisplay);
  QFETCH(StartAction, action);
  std::vector<QByteArray> bytes{"torvex"};
  for (const QString& argument : arguments) bytes.push_back(argument.toUtf8());
  std::vector<const char*> args;
  for (const QByteArray& argument : bytes) args.push_back(argument.constData());
  const QByteArray platform = qpaPlatform.toUtf8();
  const QByteArray x = display.toUtf8();
  const QByteArray wayland = waylandDisplay.toUtf8();
  const auto orUnset = [](const QString& text, const QByteArray& value) { return text == "-" ? nullptr : value.constData(); };
  const DisplayEnvironment environment{orUnset(qpaPlatform, platform), orUnset(display, x), orUnset(waylandDisplay, wayland)};
  QStringList asked;
  const auto answers = [&asked](std::string_view name) {
    asked << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return name == ":0" || name == "host:1";
  };
  QCOMPARE(DecideStart(args, environment, answers), action);
  // The X server is asked at most once, only for the DISPLAY named, and only when the window
  // would run on it.
  QVERIFY2(asked.size() <= 1, qPrintable(asked.join(' ')));
  if (!asked.isEmpty()) QCOMPARE(asked.front(), display);
  if (action == StartAction::PrintHelp || action == StartAction::PrintVersion) QVERIFY(asked.isEmpty());
  if (action == StartAction::DisplayNotAnswering) QCOMPARE(asked.size(), 1);
}

void StartChecksTest::PlatformsWithoutADisplayAskNoXServer_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("qpaPlatform");
  QTest::newRow("offscreen") << QStringList{} << "offscreen";
  QTest::newRow("minimal") << QStringList{} << "minimal";
  QTest::newRow("offscreen with options") << QStringList{} << "offscreen:enable_fonts";
  QTest::newRow("offscreen before xcb in a list") << QStringList{} << "offscreen;xcb";
  QTest::newRow("-platform offscreen over xcb") << QStringList{"-platform", "offscreen"} << "xcb";
  QTest::newRow("--platform minimal over xcb") << QStringList{"--platform", "minimal"} << "xcb";
}

// Tests and the start-up benchmark run offscreen with DISPLAY often still set. A platform that
// needs no display starts without anyone being asked: connecting to an X server would only add
// a round trip, or a long wait on a remote one, before the window.
void StartChecksTest::PlatformsWithoutADisplayAskNoXServer() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, qpaPlatform);
  std::vector<QByteArray> bytes{"torvex"};
  for (const QString& argument : arguments) bytes.push_back(argument.toUtf8());
  std::vector<const char*> args;
  for (const QByteArray& argument : bytes) args.push_back(argument.constData());
  const QByteArray platform = qpaPlatform.toUtf8();
  for (const char* display : {":0", ":97"}) {
    int asked = 0;
    const auto answers = [&asked](std::string_view) {
      ++asked;
      return true;
    };
    const DisplayEnvironment environment{platform.constData(), display, nullptr};
    QCOMPARE(DecideStart(args, environment, answers), StartAction::RunWindow);
    QCOMPARE(asked, 0);
  }
}

void StartChecksTest::AnswersWithoutADisplay_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("output");  // a regular expression
  QTest::addColumn<QString>("errors");
  QTest::newRow("--version") << QStringList{"--version"} << 0 << "^torvex 1\\.1\\n$" << "^$";
  QTest::newRow("--help") << QStringList{"--help"} << 0 << "^Usage: torvex .*--version" << "^$";
  QTest::newRow("--report without --design")
      << QStringList{"--report", "out.pdf"} << 64 << "^$" << "^torvex: --report needs --design FILE[^\\n]*\\n$";
  QTest::newRow("--design without a file") << QStringList{"--design"} << 64 << "^$" << "^torvex: --design needs a file name\\n$";
  QTest::newRow("--help wins over a usage error") << QStringList{"--report", "x", "--help"} << 0 << "^Usage: torvex " << "^$";
  QTest::newRow("no display") << QStringList{} << 1 << "^$" << "^torvex: no display: set DISPLAY or WAYLAND_DISPLAY, or run under Xvfb[^\\n]*offscreen[^\\n]*\\n$";
}

void StartChecksTest::AnswersWithoutADisplay() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, output);
  QFETCH(QString, errors);
  const std::unique_ptr<QProcess> program(StartWithoutDisplay(arguments));
  QVERIFY(program->waitForFinished(30000));
  QCOMPARE(program->exitStatus(), QProcess::NormalExit);
  QCOMPARE(program->exitCode(), status);
  const QString out = QString::fromUtf8(program->readAllStandardOutput());
  const QString err = QString::fromUtf8(program->readAllStandardError());
  QVERIFY2(QRegularExpression(output, QRegularExpression::DotMatchesEverythingOption).match(out).hasMatch(), qPrintable(out));
  QVERIFY2(QRegularExpression(errors).match(err).hasMatch(), qPrintable(err));
}

void StartChecksTest::AnswersOnADisplayThatDoesNotAnswer_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("output");  // regular expressions; DEAD stands for the display
  QTest::addColumn<QString>("errors");
  QTest::newRow("no arguments") << QStringList{} << 1 << "^$"
                                << "^torvex: no X server answers at DISPLAY=DEAD: [^\\n]*offscreen[^\\n]*\\n$";
  QTest::newRow("--version") << QStringList{"--version"} << 0 << "^torvex 1\\.1\\n$" << "^$";
}

// Qt itself would end in an abort with five lines of its own; the program says one and exits 1.
void StartChecksTest::AnswersOnADisplayThatDoesNotAnswer() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, output);
  QFETCH(QString, errors);
  const QString display = DeadDisplay();
  const std::unique_ptr<QProcess> program(StartOnDeadDisplay(display, arguments));
  QVERIFY(program->waitForFinished(30000));
  QCOMPARE(program->exitStatus(), QProcess::NormalExit);
  QCOMPARE(program->exitCode(), status);
  const QString out = QString::fromUtf8(program->readAllStandardOutput());
  const QString err = QString::fromUtf8(program->readAllStandardError());
  QVERIFY2(QRegularExpression(output).match(out).hasMatch(), qPrintable(out));
  const QString expectedErrors = errors.replace(QStringLiteral("DEAD"), QRegularExpression::escape(display));
  QVERIFY2(QRegularExpression(expectedErrors).match(err).hasMatch(), qPrintable(err));
}

// Qt's own -platform option takes the program past the display check into its window, where
// it waits for the start-up notice to be answered.
void StartChecksTest::QtOptionsStillStartTheWindow() {
  const std::unique_ptr<QProcess> program(StartWithoutDisplay({QStringLiteral("-platform"), QStringLiteral("offscreen")}));
  QVERIFY(program->waitForStarted(30000));
  QVERIFY2(!program->waitForFinished(2000), program->readAllStandardError().constData());
  program->kill();
  program->waitForFinished();
}

void StartChecksTest::WritesAReportWithoutADisplay_data() {
  QTest::addColumn<QByteArray>("design");
  QTest::addColumn<QString>("report");  // under the temporary folder
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("errors");  // a regular expression; FILE stands for the design's path
  const QByteArray flybackOnEtd29 =
      "{\"torvex-design\": 1, \"topology\": \"flyback\", \"inputs\": {\"UinMin\": \"85\", \"UinMax\": \"265\", "
      "\"Pout\": \"50\", \"FreqKHz\": \"100\", \"CurrentDensity\": \"4\", \"FillFactor\": \"0.4\", \"DeltaB\": "
      "\"0.2\", \"DutyMax\": \"0.45\", \"CoreArea\": \"0.5\", \"Efficiency\": \"0.8\"}, \"build\": {\"core\": "
      "\"ETD29\", \"outputs\": [{\"volts\": \"12\", \"amps\": \"2\"}]}}";
  QTest::newRow("design") << flybackOnEtd29 << "report.pdf" << 0 << "^$";
  QTest::newRow("truncated file") << flybackOnEtd29.left(60) << "report.pdf" << 65
                                  << "^torvex: FILE 不是可用的设计文件: 第 1 行第 \\d+ 列: [^\\na-z]+\\n$";
  QTest::newRow("complaint") << QByteArray(flybackOnEtd29).replace("\"0.45\"", "\"0.51\"") << "report.pdf" << 65
                             << "^torvex: FILE: [^\\n]*\\n$";
  // A NUL in a file's text once cut the message off at it.
  QTest::newRow("text holding a NUL") << QByteArray(flybackOnEtd29).replace("\"50\"", "\"5\\u00000\"") << "report.pdf"
                                      << 65 << "^torvex: FILE: '5\\\\x000' is not a valid floating point value\\.\\n$";
  QTest::newRow("unwritable report") << flybackOnEtd29 << "missing/report.pdf" << 73 << "^torvex: [^\\n]*missing/report.pdf";
  // The report would destroy the design it reports on, by whatever name it reaches it.
  QTest::newRow("report over the design") << flybackOnEtd29 << "design.json" << 64 << "^torvex: [^\\n]*设计文件 FILE[^\\n]*\\n$";
  QTest::newRow("report over the design by another name")
      << flybackOnEtd29 << "../" + QStringLiteral("%1/design.json") << 64 << "^torvex: [^\\n]*设计文件 FILE[^\\n]*\\n$";
  // A folder is never replaced by a file.
  QTest::newRow("report over a folder") << flybackOnEtd29 << "." << 73 << "^torvex: [^\\n]*文件夹[^\\n]*\\n$";
}

// The report is drawn without any display, and a bad design leaves no file behind.
void StartChecksTest::WritesAReportWithoutADisplay() {
  QFETCH(QByteArray, design);
  QFETCH(QString, report);
  QFETCH(int, status);
  QFETCH(QString, errors);
  QTemporaryDir folder;
  const QString designPath = folder.filePath(QStringLiteral("design.json"));
  QFile file(designPath);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(design);
  file.close();
  // %1 is the temporary folder's own name, for a path that leaves it and comes back.
  if (report.contains(QStringLiteral("%1"))) report = report.arg(QFileInfo(folder.path()).fileName());
  const QString reportPath = folder.filePath(report);
  const std::unique_ptr<QProcess> program(
      StartWithoutDisplay({QStringLiteral("--design"), designPath, QStringLiteral("--report"), reportPath}));
  QVERIFY(program->waitForFinished(30000));
  QCOMPARE(program->exitCode(), status);
  const QString err = QString::fromUtf8(program->readAllStandardError());
  QVERIFY2(QRegularExpression(QString(errors).replace(QStringLiteral("FILE"), QRegularExpression::escape(designPath)))
               .match(err)
               .hasMatch(),
           qPrintable(err));
  QFile kept(designPath);
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), design);
  QFile pdf(reportPath);
  if (status == 0) {
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
  } else if (QFileInfo(reportPath).canonicalFilePath() != QFileInfo(designPath).canonicalFilePath()) {
    QVERIFY(!QFileInfo(reportPath).isFile());
  }
}

// "-" is standard output; a design that cannot be opened is 66, as for torvex-calc.
void StartChecksTest::WritesAReportToStandardOutput() {
  QTemporaryDir folder;
  const QString designPath = folder.filePath(QStringLiteral("design.json"));
  QFile file(designPath);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("{\"torvex-design\": 1, \"topology\": \"forward\", \"inputs\": {\"UinMin\": \"85\", \"UinMax\": \"265\", "
             "\"Pout\": \"100\", \"FreqKHz\": \"100\", \"CurrentDensity\": \"4\", \"FillFactor\": \"0.4\", "
             "\"DeltaB\": \"0.2\", \"DutyMax\": \"0.45\", \"CoreArea\": \"0.8\", \"Efficiency\": \"0.85\"}}");
  file.close();
  const std::unique_ptr<QProcess> toOutput(
      StartWithoutDisplay({QStringLiteral("--design"), designPath, QStringLiteral("--report"), QStringLiteral("-")}));
  QVERIFY(toOutput->waitForFinished(30000));
  QCOMPARE(toOutput->exitCode(), 0);
  QVERIFY(toOutput->readAllStandardOutput().startsWith("%PDF-"));

  const std::unique_ptr<QProcess> missing(StartWithoutDisplay(
      {QStringLiteral("--design"), folder.filePath(QStringLiteral("missing.json")), QStringLiteral("--report"),
       folder.filePath(QStringLiteral("report.pdf"))}));
  QVERIFY(missing->waitForFinished(30000));
  QCOMPARE(missing->exitCode(), 66);
  QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("report.pdf"))));
}

QTEST_GUILESS_MAIN(StartChecksTest)
#include "start_checks_test.moc"
