// What a run builds each design out to: the core (fixed, or swept per design), the ferrite, the
// outputs, the wire and the temperatures, read from the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "build_out.h"
#include "core.h"
#include "core_area.h"
#include "design_file.h"
#include "material.h"
#include "options/command_line.h"

namespace torvex::cli {

// A core a design is built out on: a catalogue row or a shape typed in.
struct CoreChoice {
  std::string name;  // "ETD 29/16/10", or the --core-shape text for a custom shape
  winding::CoreParameters parameters;
};

struct BuildSettings {
  std::optional<CoreChoice> core;  // nullopt when the core is swept
  const winding::Material* material = nullptr;
  std::vector<winding::RequiredOutput> outputs;
  winding::WireStandard wire = winding::kDefaultWireStandard;
  double ambientCelsius = winding::kDefaultAmbientCelsius;
  double hotSpotCelsius = winding::kDefaultHotSpotCelsius;
  // The same choices in a design file's words, as given, so that a record keeps what made its
  // build-out (the defaults written out); a swept core or voltage replaces its part per design.
  BuildChoiceTexts request;
};

// The build-out the command line asks for, its numbers read with decimalMark; nullopt when it
// asks for none; a message for a usage error (an output that is no VOLTS:AMPS[:DROP] of
// numbers above zero, a temperature that is no number).
std::variant<std::optional<BuildSettings>, std::string> ReadBuildSettings(const CommandLine& line, char decimalMark);

// The core a catalogue row gives, for the designs of a run.
CoreChoice ChoiceOf(const winding::CatalogueCore& core);

}  // namespace torvex::cli
