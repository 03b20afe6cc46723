#include "build_out/build_settings.h"

#include <cfloat>

#include "errors.h"
#include "finite_number.h"
#include "number_text.h"
#include "echoed_text.h"

namespace torvex::cli {
namespace {


struct ReadOutput {
  winding::RequiredOutput output;
  DesignOutputTexts texts;
};

// VOLTS:AMPS[:DROP], each above zero (the drop may be zero).
std::variant<ReadOutput, std::string> OutputOf(std::string_view text, char decimalMark) {
  std::vector<std::string_view> parts;
  for (std::string_view rest = text;;) {
    const std::size_t colon = rest.find(':');
    parts.push_back(rest.substr(0, colon));
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  const std::string problem = "--output " + QuotedEcho(text);
  if (parts.size() < 2 || parts.size() > 3) return problem + " needs the form VOLTS:AMPS or VOLTS:AMPS:DROP";
  winding::RequiredOutput output;
  // A text that reads with the other mark is most likely typed with it: say which one is read.
  for (const std::string_view part : parts) {
    if (!FiniteNumber(part, decimalMark) && FiniteNumber(part, decimalMark == '.' ? ',' : '.')) {
      return problem + ": " + QuotedEcho(part) + " is no number with the decimal mark '" + std::string(1, decimalMark) +
             "' that --decimal-mark or the locale chose";
    }
  }
  const std::optional<double> volts = FiniteNumber(parts[0], decimalMark);
  if (!volts || !(*volts > 0)) return problem + " needs a voltage above 0 V";
  output.volts = *volts;
  const std::optional<double> amps = FiniteNumber(parts[1], decimalMark);
  if (!amps || !(*amps > 0)) return problem + " needs a current above 0 A";
  output.amps = *amps;
  if (parts.size() == 3) {
    const std::optional<double> drop = FiniteNumber(parts[2], decimalMark);
    if (!drop || !(*drop >= 0)) return problem + " needs a rectifier drop of 0 V or more";
    output.rectifierDrop = *drop;
  }
  DesignOutputTexts texts{std::string(parts[0]), std::string(parts[1])};
  if (parts.size() == 3) texts.drop = std::string(parts[2]);
  return ReadOutput{output, std::move(texts)};
}

}  // namespace

CoreChoice ChoiceOf(const winding::CatalogueCore& core) { return {std::string(core.name), core.parameters}; }

std::variant<std::optional<BuildSettings>, std::string> ReadBuildSettings(const CommandLine& line, char decimalMark) {
  if (line.outputTexts.empty()) return std::optional<BuildSettings>();
  BuildSettings settings;
  BuildChoiceTexts& request = settings.request;
  if (line.core) {
    settings.core = ChoiceOf(*line.core);
    request.core = settings.core->name;
  }
  if (line.coreShape) {
    settings.core = CoreChoice{std::string(line.coreShapeText), *line.coreShape};
    if (line.coreFromData) {
      request.coreData = std::string(line.coreShapeText);
    } else {
      request.coreShape = std::string(line.coreShapeText);
    }
  }
  settings.material = line.material ? line.material : winding::FindMaterial(winding::kDefaultMaterial);
  request.material = std::string(settings.material->name);
  for (const std::string_view text : line.outputTexts) {
    auto output = OutputOf(text, decimalMark);
    if (const auto* problem = std::get_if<std::string>(&output)) return *problem;
    settings.outputs.push_back(std::get<ReadOutput>(output).output);
    request.outputs.push_back(std::move(std::get<ReadOutput>(output).texts));
  }
  if (line.wire) settings.wire = *line.wire;
  request.wire = std::string(winding::WireStandardName(settings.wire));
  const std::pair<std::optional<std::string_view>, double*> temperatures[] = {
      {line.ambientText, &settings.ambientCelsius}, {line.hotSpotText, &settings.hotSpotCelsius}};
  for (const auto& [text, celsius] : temperatures) {
    if (!text) continue;
    const std::optional<double> value = FiniteNumber(*text, decimalMark);
    if (!value) {
      return std::string(celsius == &settings.ambientCelsius ? "--ambient" : "--hot-spot") +
             " takes a temperature in degrees Celsius, not " + QuotedEcho(*text);
    }
    *celsius = *value;
  }
  // Said here with the texts as typed, before any design is built out with them.
  const std::string ambient = line.ambientText ? "--ambient " + QuotedEcho(*line.ambientText) : "the ambient of 25 °C";
  const std::string hotSpot = line.hotSpotText ? "--hot-spot " + QuotedEcho(*line.hotSpotText) : "the hot spot of 100 °C";
  if (settings.ambientCelsius < winding::kLowestAmbientCelsius) {
    return ambient + " lies below -55 °C, the lowest ambient a build-out is made at";
  }
  if (settings.hotSpotCelsius < winding::kLowestHotSpotCelsius ||
      settings.hotSpotCelsius > winding::kHighestHotSpotCelsius) {
    return hotSpot + " lies outside 25 to 100 °C, where the ferrites' saturation is known";
  }
  if (settings.hotSpotCelsius < settings.ambientCelsius) return hotSpot + " lies below " + ambient;
  request.ambient = line.ambientText ? std::string(*line.ambientText) : FormatNumber(settings.ambientCelsius, decimalMark);
  request.hotSpot = line.hotSpotText ? std::string(*line.hotSpotText) : FormatNumber(settings.hotSpotCelsius, decimalMark);
  return std::optional<BuildSettings>(std::move(settings));
}

}  // namespace torvex::cli
