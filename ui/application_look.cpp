// The look every window of the program shares.
#include "application_look.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStyleFactory>
#include <QToolTip>

namespace torvex {

namespace {

// The Chinese glyphs of the program's own texts, cut from WenQuanYi Micro Hei at build time.
// Drawing them from this small copy keeps the multi-megabyte font file out of memory;
// characters it lacks, such as typed ones, still come from the whole font next in line.
const QString kProgramTextGlyphs = QStringLiteral("WenQuanYi Micro Hei Program Texts");
// The same for everything else the program writes: the build sheet, the report, the formulas.
const QString kBuildSheetGlyphs = QStringLiteral("WenQuanYi Micro Hei Build Sheet Texts");

void LoadGlyphs(const QString& resource) {
  QFile font(resource);
  if (font.open(QIODevice::ReadOnly)) QFontDatabase::addApplicationFontFromData(font.readAll());
}

}  // namespace

QFont WindowFont() {
  QFont font;
  // WenQuanYi comes before any other CJK fallback: some of those draw Chinese characters in
  // their Japanese forms when the locale is not Chinese.
  font.setFamilies(
      {QStringLiteral("DejaVu Sans"), kProgramTextGlyphs, kBuildSheetGlyphs, QStringLiteral("WenQuanYi Micro Hei")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  // Under fontconfig's default light hinting FreeType runs its auto-hinter over every glyph, which
  // costs the first paint several milliseconds; at 8 points the text looks the same without it.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void LoadBuildSheetGlyphs() {
  static const bool loaded = [] {
    LoadGlyphs(QStringLiteral(":/font/wenquanyi-build-sheet-texts.ttf"));
    return true;
  }();
  (void)loaded;
}

void ApplyApplicationLook() {
  LoadGlyphs(QStringLiteral(":/font/wenquanyi-program-texts.ttf"));
  if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(windows);
  }
  const QFont font = WindowFont();
  QApplication::setFont(font);
  QToolTip::setFont(font);
}

}  // namespace torvex
