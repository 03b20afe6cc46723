// The look every window of the program shares: the classic "Windows" widget style and an 8-point
// sans-serif font whose Chinese glyphs come from WenQuanYi Micro Hei.
#pragma once

#include <QFont>

namespace torvex {

// The window font: 8 points, Latin from a sans-serif face, Chinese in Simplified forms.
QFont WindowFont();

// Makes the glyphs of the build sheet's and the report's texts available to WindowFont; the
// first call loads them, later calls do nothing. Call before such a text is first drawn.
void LoadBuildSheetGlyphs();

// Sets the style, the application font (message boxes use it too) and the tooltip font.
// Call once after the application object exists.
void ApplyApplicationLook();

}  // namespace torvex
