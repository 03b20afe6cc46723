// The program's identity towards the desktop and the platform.
#include "application_identity.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "accessibility.h"
#include "icons.h"

namespace torvex {

namespace {

// Where Qt's catalogue uses an older form of a word, the form today's Chinese desktops use.
class PreferredWording : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    if (qstrcmp(context, "QLineEdit") == 0 && qstrcmp(sourceText, "&Undo") == 0) {
      return QStringLiteral("撤销(&U)");
    }
    return QTranslator::translate(context, sourceText, disambiguation, n);
  }

  bool isEmpty() const override { return false; }
};

// Every text of the program is Chinese whatever the user's locale, so the platform's buttons and
// menus are too: a Chinese window with Yes/No buttons would be half translated. A missing
// catalogue leaves them in English.
void LoadPlatformTexts(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
    QApplication::installTranslator(new PreferredWording(&app));
  } else {
    delete translator;
  }
}

}  // namespace

void ApplyApplicationIdentity() {
  // Lets the desktop match the running window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TORVEX_APP_ID));
  QApplication::setWindowIcon(ApplicationIcon());
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) LoadPlatformTexts(*app);
  InstallAccessibleInterfaces();
}

}  // namespace torvex
