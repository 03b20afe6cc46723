// A Qt generic plugin that the start-up benchmark loads into the program under test from the
// outside (QT_QPA_GENERIC_PLUGINS), so the measured program carries no benchmark code. Once the
// first paint has been delivered and flushed it prints the CLOCK_MONOTONIC time in nanoseconds
// on standard output and ends the process at once.
#include <time.h>
#include <unistd.h>

#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>

namespace {

class PaintWatcher : public QObject {
 public:
  PaintWatcher() { QCoreApplication::instance()->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The paint event comes before the drawing; the zero timer fires once the whole window
      // has been drawn and flushed.
      QTimer::singleShot(0, this, &PaintWatcher::ReportAndExit);
    }
    return false;
  }

 private:
  static void ReportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
  }

  bool seen_ = false;
};

}  // namespace

class FirstPaintProbe : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint_probe.json")

 public:
  QObject* create(const QString&, const QString&) override { return new PaintWatcher; }
};

#include "first_paint_probe.moc"
