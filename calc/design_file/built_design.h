// A design as the build sheet and the report see it: the topology, the ten input texts and the
// build-out choices as typed, calculated and built out through one path.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "build_out.h"
#include "calculate_design.h"
#include "core_catalogue.h"
#include "design_file.h"
#include "winding_layout.h"

namespace torvex {

// A choice that cannot be read: where ("outputs[1].amps", "ambient") and why, in Chinese, for
// the window and the report.
struct ChoiceProblem {
  std::string key;
  std::string message;

  friend bool operator==(const ChoiceProblem&, const ChoiceProblem&) = default;
};

// The build-out choices read from their texts. The outputs view of choices is empty: point it at
// outputs where the two are used together.
struct ReadChoices {
  const winding::Material* material = nullptr;
  std::vector<winding::RequiredOutput> outputs;
  winding::BuildOutChoices choices;
};

// Reads every choice but the core: absent ones take the build-out's defaults (N87, IEC grade 1,
// 25 °C and 100 °C); no outputs at all is a problem, since a build-out needs at least one.
std::variant<ReadChoices, ChoiceProblem> ReadBuildChoices(const BuildChoiceTexts& texts, char decimalMark);

// No core is chosen yet: the design is calculated, and the build-out waits for a core.
struct NoCoreChosen {
  DesignCalculated design;
};

struct BuiltDesign {
  std::string coreName;  // the catalogue's name, or the shape text of a custom core
  winding::CoreParameters core;
  const winding::Material* material = nullptr;
  std::string coreAreaText;  // the core's Ae as the core-area box would hold it
  bool coreAreaDiffers = false;  // the typed core area is not the core's Ae
  DesignCalculated design;   // calculated with the core's Ae as its core area
  std::vector<winding::RequiredOutput> outputs;
  winding::BuildOutChoices choices;  // its outputs view the vector above: copy a BuiltDesign
                                     // only through its own copy functions
  winding::BuildOutResult build;
  winding::WindingLayout layout;

  BuiltDesign() = default;
  BuiltDesign(const BuiltDesign& other);
  BuiltDesign& operator=(const BuiltDesign& other);
};

// In the order they are met: the main window's complaint or failure as the window itself
// shows it, a design without a core, a choice that is no name or number, the build-out's
// refusal, or the design built out.
using BuiltDesignOutcome = std::variant<InputComplaint, CalculationFailed, NoCoreChosen, ChoiceProblem,
                                        winding::BuildOutRefusal, BuiltDesign>;

// Calculates the file's texts with decimalMark and, when the file names a catalogue core or a
// custom core shape ("ETD:29.8,16,9.8,22,7.8,11.5", see CoreFromShapeText), builds the design
// out on it. The core's Ae takes the place of the typed core area, so that the turns
// are those of the core; coreAreaDiffers says when that changes what the window would calculate.
// The choices are read as ReadBuildChoices reads them.
BuiltDesignOutcome BuildDesign(const DesignFile& file, char decimalMark);

// The Chinese sentence for a build-out refusal and for each kind of warning.
std::string RefusalText(const winding::BuildOutRefusal& refusal);
std::string WarningText(const winding::BuildWarning& warning, char decimalMark);

}  // namespace torvex
