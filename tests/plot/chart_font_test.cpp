// The chart's Chinese texts are drawn from WenQuanYi glyphs, the program's own words from its
// own cut of them, even in a program that never applied the window's look.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <string>

#include "chart_font.h"
#include "chart_texts.h"

namespace torvex::plot {
namespace {

// The families that draw `text` in `font`, each glyph checked to exist (glyph 0 is the
// missing-glyph box).
QStringList FamiliesDrawing(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const std::string family = run.rawFont().familyName().toStdString();
    for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << text.toStdString() << " in " << family;
    families << run.rawFont().familyName();
  }
  EXPECT_FALSE(families.isEmpty()) << text.toStdString();
  return families;
}

TEST(ChartFont, DrawsTheChartsOwnWordsFromTheProgramsGlyphs) {
  const QString programGlyphs = QStringLiteral("WenQuanYi Micro Hei Build Sheet Texts");
  for (const QFont& font : {ChartTextFont(), ChartTitleFont()}) {
    EXPECT_TRUE(QFontDatabase::hasFamily(programGlyphs));
    for (const std::string& words : {WarningLabel(WarningKind::Saturation), WarningLabel(WarningKind::DoesNotFit),
                                     WarningLabel(WarningKind::Other), UnfinishedDesignsNote(3), CurrentDesignLabel()}) {
      // The digits and the space of the note come from the Latin face.
      const QString chinese = QString::fromStdString(words).remove(QRegularExpression(QStringLiteral("[0-9 ]")));
      for (const QString& family : FamiliesDrawing(chinese, font)) {
        EXPECT_EQ(family.toStdString(), programGlyphs.toStdString()) << words;
      }
    }
  }
}

TEST(ChartFont, DrawsOtherChineseCaptionsFromTheWholeFont) {
  // Captions the callers choose need not be in the program's cut; the whole font has them.
  for (const QString& caption : {QStringLiteral("磁芯截面积"), QStringLiteral("鑫淼")}) {
    for (const QString& family : FamiliesDrawing(caption, ChartTextFont())) {
      EXPECT_TRUE(family.startsWith(QStringLiteral("WenQuanYi Micro Hei"))) << family.toStdString();
    }
  }
}

TEST(ChartFont, DrawsNumbersFromTheLatinFace) {
  for (const QString& family : FamiliesDrawing(QStringLiteral("-0.125E-5"), ChartTextFont())) {
    EXPECT_EQ(family.toStdString(), "DejaVu Sans");
  }
}

}  // namespace
}  // namespace torvex::plot
