// A core as the winding layer sees it: its effective magnetic parameters and the room its
// bobbin leaves for copper, in the units of the makers' datasheets (mm, mm², mm³).
#pragma once

#include <string_view>

namespace torvex::winding {

struct CoreParameters {
  double EffectiveArea = 0;    // Ae, mm²
  double MinimumArea = 0;      // Amin, mm²; equal to Ae where the shape has no narrower section
  double EffectiveLength = 0;  // le, mm
  double EffectiveVolume = 0;  // Ve, mm³
  double WindingArea = 0;      // the window a winding may fill, mm²
  double MeanTurnLength = 0;   // one turn around the centre leg, mm
  // The core window one side of the centre leg, both halves together: its length along the leg
  // and its depth from the leg to the outer leg, mm. 0 where only figures were given (a toroid,
  // --core-data); only the cross-section picture needs them.
  double WindowBreadth = 0;
  double WindowDepth = 0;
};

// One row of the catalogue that ships with the program.
struct CatalogueCore {
  std::string_view name;     // as the makers write it: "E 25/13/7"
  std::string_view family;   // "E", "ETD", "PQ", ...
  std::string_view alias;    // the trade name of Chinese catalogues ("EE25"), empty if none
  std::string_view maker;    // whose dimensions these are, or the standard that fixes them
  CoreParameters parameters;
  std::string_view windingSource;  // the bobbin the winding area and mean turn come from, or
                                   // what stands in for it when the core has none
  std::string_view source;         // where the dimensions come from
};

}  // namespace torvex::winding
