// Chart fonts. The window registers the program's glyphs at start-up; a program without the
// window (the command line's chart module) finds them here instead.
#include "chart_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace torvex::plot {
namespace {

// The family name assets/CMakeLists.txt gives the cut of every text of the core and the windows,
// axis captions and chart words included.
const QString kProgramTextGlyphs = QStringLiteral("WenQuanYi Micro Hei Build Sheet Texts");

const QString kProgramTextGlyphFile = QStringLiteral(":/font/wenquanyi-build-sheet-texts.ttf");

void EnsureProgramGlyphs() {
  if (QFontDatabase::hasFamily(kProgramTextGlyphs)) return;
  QFontDatabase::addApplicationFontFromData(ChartGlyphFile());
}

QFont ChartFont(int pixelSize, bool bold) {
  EnsureProgramGlyphs();
  QFont font;
  // WenQuanYi before any other CJK fallback, which might draw Chinese in Japanese forms.
  font.setFamilies({QStringLiteral("DejaVu Sans"), kProgramTextGlyphs, QStringLiteral("WenQuanYi Micro Hei")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont ChartTextFont() { return ChartFont(12, false); }

QFont ChartTitleFont() { return ChartFont(15, true); }

QByteArray ChartGlyphFile() {
  QFile font(kProgramTextGlyphFile);
  return font.open(QIODevice::ReadOnly) ? font.readAll() : QByteArray();
}

QString ChartGlyphFamily() { return kProgramTextGlyphs; }

}  // namespace torvex::plot
