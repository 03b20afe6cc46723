// The pieces under the windows: the embedded pictures and their libjpeg decoder, the
// application message box's return of activation and focus, the error display, and the
// application object's safety net.
#include <stdexcept>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "Unit2.h"
#include "application_message_box.h"
#include "error_display.h"
#include "errors.h"
#include "jpeg_decoder.h"
#include "pictures.h"
#include "started_form.h"
#include "ui_test_main.h"

using namespace torvex;
using namespace torvex::testing;

namespace {

QByteArray ResourceBytes(const char* path) {
  QFile file(QString::fromLatin1(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<QImage> Decode(const QByteArray& bytes) {
  return DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                    static_cast<std::size_t>(bytes.size()));
}

// An object whose event handling fails the way a handler without its guard would.
class ThrowingObject : public QObject {
 public:
  explicit ThrowingObject(std::function<void()> fail) : fail_(std::move(fail)) {}
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) fail_();
    return QObject::event(event);
  }

 private:
  std::function<void()> fail_;
};

}  // namespace

class PlatformLayerTest : public QObject {
  Q_OBJECT

 private slots:
  void EmbeddedPicturesAreBaselineJpegsOfTheirSize_data();
  void EmbeddedPicturesAreBaselineJpegsOfTheirSize();
  void SchematicIsDrawnFromTheControlsTopLeftCorner();
  void DamagedPicturesAreRefusedAndTheProgramRunsOn_data();
  void DamagedPicturesAreRefusedAndTheProgramRunsOn();
  void MessageBoxGivesActivationAndFocusBack();
  void ErrorDisplayAppliesTheFullStopRule_data();
  void ErrorDisplayAppliesTheFullStopRule();
  void SafetyNetShowsWhatAnUnguardedHandlerThrows_data();
  void SafetyNetShowsWhatAnUnguardedHandlerThrows();
};

void PlatformLayerTest::EmbeddedPicturesAreBaselineJpegsOfTheirSize_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QImage::Format>("format");
  QTest::newRow("schematic") << ":/pictures/schematic.jpg" << QSize(200, 73) << QImage::Format_Grayscale8;
  QTest::newRow("About picture") << ":/pictures/about.jpg" << QSize(300, 225) << QImage::Format_RGB888;
}

void PlatformLayerTest::EmbeddedPicturesAreBaselineJpegsOfTheirSize() {
  QFETCH(QString, path);
  QFETCH(QSize, size);
  QFETCH(QImage::Format, format);
  const QByteArray bytes = ResourceBytes(qPrintable(path));
  QVERIFY(!bytes.isEmpty());
  QVERIFY(bytes.contains(QByteArray("\xFF\xC0", 2)));   // baseline frame
  QVERIFY(!bytes.contains(QByteArray("\xFF\xC2", 2)));  // no progressive frame
  const auto image = Decode(bytes);
  QVERIFY(image.has_value());
  QCOMPARE(image->size(), size);
  QCOMPARE(image->format(), format);
}

void PlatformLayerTest::SchematicIsDrawnFromTheControlsTopLeftCorner() {
  StartedForm form;
  const QImage schematic = SchematicPicture().toImage();
  QCOMPARE(form->Image1->size(), QSize(193, 73));
  const QImage shown = form->Image1->grab().toImage();
  QCOMPARE(shown.size(), QSize(193, 73));
  int differing = 0;
  for (int y = 0; y < 73; ++y) {
    for (int x = 0; x < 193; ++x) differing += qGray(shown.pixel(x, y)) != qGray(schematic.pixel(x, y));
  }
  QCOMPARE(differing, 0);
}

void PlatformLayerTest::DamagedPicturesAreRefusedAndTheProgramRunsOn_data() {
  const QByteArray good = ResourceBytes(":/pictures/schematic.jpg");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n0000000000000000", 24);
  QTest::newRow("start marker then garbage") << QByteArray("\xFF\xD8\xFF\xE0garbage garbage", 19);
  QTest::newRow("header only") << good.left(300);
  QTest::newRow("cut in half") << good.left(good.size() / 2);
  QTest::newRow("last bytes missing") << good.left(good.size() - 2);
}

void PlatformLayerTest::DamagedPicturesAreRefusedAndTheProgramRunsOn() {
  QFETCH(QByteArray, bytes);
  QVERIFY(!Decode(bytes).has_value());
  QVERIFY(PictureFromJpeg(bytes).isNull());
  // Nothing is left behind that spoils the next picture.
  QVERIFY(Decode(ResourceBytes(":/pictures/schematic.jpg")).has_value());
}

void PlatformLayerTest::MessageBoxGivesActivationAndFocusBack() {
  StartedForm form;
  form->Edit(5)->setFocus();
  form.answerer.AnswerWithKey(Qt::Key_Return);
  ApplicationMessageBox(QStringLiteral("text"), QStringLiteral("caption"), QMessageBox::Ok,
                        QMessageBox::Ok, QMessageBox::Information);
  QTRY_COMPARE(QApplication::activeWindow(), form.form.get());
  QTRY_COMPARE(QApplication::focusWidget(), form->Edit(5));

  // From an About window, the About window is active again afterwards.
  Click(form->Button4);
  QTRY_VERIFY(qobject_cast<TForm2*>(QApplication::activeWindow()) != nullptr);
  std::unique_ptr<QWidget> about(QApplication::activeWindow());
  form.answerer.AnswerWithKey(Qt::Key_Return);
  ApplicationMessageBox(QStringLiteral("text"), QStringLiteral("caption"), QMessageBox::Ok,
                        QMessageBox::Ok, QMessageBox::NoIcon);
  QTRY_COMPARE(QApplication::activeWindow(), about.get());
}

void PlatformLayerTest::ErrorDisplayAppliesTheFullStopRule_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  QTest::newRow("ends in a letter") << "Floating point overflow" << "Floating point overflow.";
  QTest::newRow("ends in a full stop") << "done." << "done.";
  QTest::newRow("ends in !") << "stop!" << "stop!";
  QTest::newRow("ends in ?") << "why?" << "why?.";
  QTest::newRow("ends in a Chinese character") << "错误" << "错误.";
  QTest::newRow("empty") << "" << "";
}

void PlatformLayerTest::ErrorDisplayAppliesTheFullStopRule() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  ModalAnswerer answerer;
  answerer.AnswerWithKey(Qt::Key_Escape);
  ShowErrorDisplay(kTitle, message.toStdString());
  QCOMPARE(answerer.Seen().size(), 1u);
  QCOMPARE(answerer.Seen()[0].text, shown);
  QCOMPARE(answerer.Seen()[0].caption, kTitle);
  QCOMPARE(answerer.Seen()[0].icon, QMessageBox::Critical);
  QCOMPARE(answerer.Seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void PlatformLayerTest::SafetyNetShowsWhatAnUnguardedHandlerThrows_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("shown");
  QTest::newRow("the program's own error") << 0 << "'x' is not a valid floating point value.";
  QTest::newRow("a floating-point error") << 1 << "Floating point division by zero.";
  QTest::newRow("any other exception") << 2 << "";
}

void PlatformLayerTest::SafetyNetShowsWhatAnUnguardedHandlerThrows() {
  QFETCH(int, kind);
  QFETCH(QString, shown);
  ThrowingObject thrower([kind] {
    if (kind == 0) throw EConvertError("x");
    if (kind == 1) throw EZeroDivide();
    throw std::runtime_error("not shown");
  });
  ModalAnswerer answerer;
  answerer.AnswerWithKey(Qt::Key_Return);
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&thrower, &event);
  QCOMPARE(answerer.Seen().size(), 1u);
  QCOMPARE(answerer.Seen()[0].text, shown);
  QCOMPARE(answerer.Seen()[0].caption, kTitle);
}

TORVEX_UI_TEST_MAIN(PlatformLayerTest)
#include "platform_layer_test.moc"
