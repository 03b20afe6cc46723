// One path from a design's texts to its build-out, for the build sheet and the report.
#include "built_design.h"

#include <cfloat>

#include "core_area.h"
#include "core_shape_text.h"
#include "errors.h"
#include "finite_number.h"
#include "number_text.h"
#include "readable_number.h"

namespace torvex {
namespace {

using winding::RequiredOutput;


// The outputs' boxes in order: voltage and current above zero, the drop zero or more.
std::variant<std::vector<RequiredOutput>, ChoiceProblem> OutputsOf(const std::vector<DesignOutputTexts>& texts,
                                                                   char decimalMark) {
  if (texts.empty()) return ChoiceProblem{"outputs", "至少需要一路输出"};
  std::vector<RequiredOutput> outputs;
  for (std::size_t index = 0; index < texts.size(); ++index) {
    const std::string place = "outputs[" + std::to_string(index) + "]";
    const std::string row = "第" + std::to_string(index + 1) + "路输出";
    RequiredOutput output;
    const std::optional<double> volts = FiniteNumber(texts[index].volts, decimalMark);
    if (!volts || !(*volts > 0)) return ChoiceProblem{place + ".volts", row + "的电压必须是大于0的数"};
    const std::optional<double> amps = FiniteNumber(texts[index].amps, decimalMark);
    if (!amps || !(*amps > 0)) return ChoiceProblem{place + ".amps", row + "的电流必须是大于0的数"};
    output.volts = *volts;
    output.amps = *amps;
    if (texts[index].drop && !texts[index].drop->empty()) {
      const std::optional<double> drop = FiniteNumber(*texts[index].drop, decimalMark);
      if (!drop || !(*drop >= 0)) return ChoiceProblem{place + ".drop", row + "的整流压降必须是不小于0的数"};
      output.rectifierDrop = *drop;
    }
    outputs.push_back(output);
  }
  return outputs;
}

// A custom core's shape text, with the reason in the window's language where it is the program's.
std::variant<winding::CoreParameters, ChoiceProblem> CustomCore(const std::string& text) {
  auto core = winding::CoreFromShapeText(text);
  if (auto* fault = std::get_if<winding::ShapeTextFault>(&core)) {
    switch (fault->kind) {
      case winding::ShapeTextFault::Kind::NoFamily:
        return ChoiceProblem{"core-shape", "自定义磁芯应写成 系列:A,B,C,... (尺寸以mm计), 如 ETD:29.8,16,9.8,22,7.8,11.5"};
      case winding::ShapeTextFault::Kind::NotALength:
        return ChoiceProblem{"core-shape", "自定义磁芯的尺寸 " + fault->detail + " 不是以mm计的正数"};
      case winding::ShapeTextFault::Kind::Shape:
        return ChoiceProblem{"core-shape", "自定义磁芯的尺寸不成立: " + fault->detail};
    }
  }
  // Dimensions near double's limits give an Ae no core-area box can hold.
  if (winding::CoreAreaProblem(std::get<winding::CoreParameters>(core))) {
    return ChoiceProblem{"core-shape", "自定义磁芯的尺寸算出的截面积Ae超出磁芯截面积的范围"};
  }
  return std::get<winding::CoreParameters>(core);
}

std::variant<winding::CoreParameters, ChoiceProblem> DataCore(const std::string& text) {
  auto core = winding::CoreFromDataText(text);
  if (auto* fault = std::get_if<winding::DataTextFault>(&core)) {
    switch (fault->kind) {
      case winding::DataTextFault::Kind::NotAFigure:
        return ChoiceProblem{"core-data", "磁芯数据 " + fault->detail + " 不是正数"};
      case winding::DataTextFault::Kind::FigureCount:
        return ChoiceProblem{"core-data", "磁芯数据应写成 Ae,le,Ve,绕线面积,平均匝长[,Amin] (mm², mm, mm³, mm², mm, mm²), 却有 " +
                                              fault->detail + " 个数"};
      case winding::DataTextFault::Kind::MinimumAboveEffective:
        return ChoiceProblem{"core-data", "磁芯数据的 Amin 大于 Ae"};
    }
  }
  if (winding::CoreAreaProblem(std::get<winding::CoreParameters>(core))) {
    return ChoiceProblem{"core-data", "磁芯数据的截面积Ae超出磁芯截面积的范围"};
  }
  return std::get<winding::CoreParameters>(core);
}

void ViewOwnOutputs(BuiltDesign& built) { built.choices.outputs = built.outputs; }

}  // namespace

BuiltDesign::BuiltDesign(const BuiltDesign& other)
    : coreName(other.coreName),
      core(other.core),
      material(other.material),
      coreAreaText(other.coreAreaText),
      coreAreaDiffers(other.coreAreaDiffers),
      design(other.design),
      outputs(other.outputs),
      choices(other.choices),
      build(other.build),
      layout(other.layout) {
  ViewOwnOutputs(*this);
}

BuiltDesign& BuiltDesign::operator=(const BuiltDesign& other) {
  coreName = other.coreName;
  core = other.core;
  material = other.material;
  coreAreaText = other.coreAreaText;
  coreAreaDiffers = other.coreAreaDiffers;
  design = other.design;
  outputs = other.outputs;
  choices = other.choices;
  build = other.build;
  layout = other.layout;
  ViewOwnOutputs(*this);
  return *this;
}

std::variant<ReadChoices, ChoiceProblem> ReadBuildChoices(const BuildChoiceTexts& texts, char decimalMark) {
  ReadChoices read;
  read.material = winding::FindMaterial(texts.material ? *texts.material : winding::kDefaultMaterial);
  if (!read.material) return ChoiceProblem{"material", "未知的磁芯材料: " + *texts.material};
  auto outputs = OutputsOf(texts.outputs, decimalMark);
  if (auto* problem = std::get_if<ChoiceProblem>(&outputs)) return std::move(*problem);
  read.outputs = std::get<std::vector<RequiredOutput>>(std::move(outputs));
  if (texts.wire) {
    const std::optional<winding::WireStandard> wire = winding::WireStandardFromName(*texts.wire);
    if (!wire) return ChoiceProblem{"wire", "未知的漆包线标准: " + *texts.wire};
    read.choices.wireStandard = *wire;
  }
  const std::pair<const std::optional<std::string>*, double*> temperatures[] = {
      {&texts.ambient, &read.choices.ambientCelsius}, {&texts.hotSpot, &read.choices.hotSpotCelsius}};
  for (const auto& [text, celsius] : temperatures) {
    if (!*text) continue;
    const std::optional<double> value = FiniteNumber(**text, decimalMark);
    const bool ambient = celsius == &read.choices.ambientCelsius;
    if (!value) return ChoiceProblem{ambient ? "ambient" : "hot-spot", ambient ? "环境温度必须是数" : "热点温度必须是数"};
    *celsius = *value;
  }
  return read;
}

BuiltDesignOutcome BuildDesign(const DesignFile& file, char decimalMark) {
  const std::optional<Topology> topology = TopologyFromName(file.topology);
  if (!topology) return ChoiceProblem{"topology", "未知的电路类型: " + file.topology};
  InputTexts texts;
  for (int i = 0; i < kInputCount; ++i) texts[i] = file.inputs[i];

  DesignOutcome typed = CalculateDesign(texts, *topology, decimalMark);
  if (auto* complaint = std::get_if<InputComplaint>(&typed)) return std::move(*complaint);
  if (auto* failure = std::get_if<CalculationFailed>(&typed)) return std::move(*failure);
  if (!file.build || !(file.build->core || file.build->coreShape || file.build->coreData)) {
    return NoCoreChosen{std::get<DesignCalculated>(std::move(typed))};
  }

  BuiltDesign built;
  if (file.build->coreShape) {
    auto core = CustomCore(*file.build->coreShape);
    if (auto* problem = std::get_if<ChoiceProblem>(&core)) return std::move(*problem);
    built.core = std::get<winding::CoreParameters>(core);
    built.coreName = *file.build->coreShape;
  } else if (file.build->coreData) {
    auto core = DataCore(*file.build->coreData);
    if (auto* problem = std::get_if<ChoiceProblem>(&core)) return std::move(*problem);
    built.core = std::get<winding::CoreParameters>(core);
    built.coreName = *file.build->coreData;
  } else {
    const winding::CatalogueCore* core = winding::FindCore(*file.build->core);
    if (!core) return ChoiceProblem{"core", "磁芯目录中没有 " + *file.build->core};
    built.core = core->parameters;
    built.coreName = std::string(core->name);
  }
  auto read = ReadBuildChoices(*file.build, decimalMark);
  if (auto* problem = std::get_if<ChoiceProblem>(&read)) return std::move(*problem);
  ReadChoices& choices = std::get<ReadChoices>(read);
  built.material = choices.material;
  built.outputs = std::move(choices.outputs);
  built.choices = choices.choices;
  ViewOwnOutputs(built);

  // The turns follow the core's Ae, not the typed one.
  built.coreAreaText = winding::CoreAreaText(built.core, decimalMark);
  built.coreAreaDiffers = built.coreAreaText != file.inputs[winding::CoreAreaInput()];
  texts[winding::CoreAreaInput()] = built.coreAreaText;
  DesignOutcome onCore = CalculateDesign(texts, *topology, decimalMark);
  if (auto* complaint = std::get_if<InputComplaint>(&onCore)) return std::move(*complaint);
  if (auto* failure = std::get_if<CalculationFailed>(&onCore)) return std::move(*failure);
  built.design = std::get<DesignCalculated>(std::move(onCore));

  winding::BuildOutOutcome outcome =
      winding::BuildOut(built.design, built.core, *built.material, built.choices);
  if (auto* refusal = std::get_if<winding::BuildOutRefusal>(&outcome)) return std::move(*refusal);
  built.build = std::get<winding::BuildOutResult>(std::move(outcome));
  built.layout = winding::LayWindings(built.core, built.build);
  return built;
}

std::string RefusalText(const winding::BuildOutRefusal& refusal) {
  using winding::RefusalKind;
  switch (refusal.kind) {
    case RefusalKind::NoOutput: return "至少需要一路输出";
    case RefusalKind::OutputVoltageNotPositive: return "输出电压必须大于0V";
    case RefusalKind::OutputCurrentNotPositive: return "输出电流必须大于0A";
    case RefusalKind::RectifierDropNegative: return "整流压降不能小于0V";
    case RefusalKind::CoreFieldMissing: return "磁芯数据不全";
    case RefusalKind::HotSpotOutsideRange: return "热点温度必须在25到100°C之间";
    case RefusalKind::HotSpotBelowAmbient: return "热点温度不能低于环境温度";
    case RefusalKind::AmbientBelowRange: return "环境温度不能低于-55°C";
    case RefusalKind::PrimaryDoesNotFit: return "磁芯的绕线窗口连初级绕组都放不下,请选更大的磁芯";
    case RefusalKind::TooManyTurns:
      return "绕组所需匝数超过" + std::to_string(winding::kMostTurns) + "匝,无法绕制,请检查输入和磁芯数据";
    case RefusalKind::TooManyStrands:
      return "绕组所需并绕股数超过" + std::to_string(winding::kMostStrands) + "股,无法绕制,请检查输入和电流";
  }
  return refusal.message;
}

std::string WarningText(const winding::BuildWarning& warning, char decimalMark) {
  using winding::WarningKind;
  const auto readable = [decimalMark](double value) { return ReadableNumber(value, decimalMark); };
  const std::string value = readable(warning.value);
  const std::string limit = readable(warning.limit);
  const std::string margin = std::to_string(winding::kOutputPowerMarginPercent) + "%";
  switch (warning.kind) {
    case WarningKind::Saturation:
      return "饱和: 取整匝数后最小截面上的峰值磁通密度 " + value + " T 达到热点温度下的饱和磁通密度 " + limit + " T";
    case WarningKind::SaturationUnknown:
      return "未检查饱和: 该材料没有经核对的饱和磁通密度, 峰值磁通密度为 " + value + " T";
    case WarningKind::DoesNotFit:
      return "绕不下: 绕组连漆皮需要 " + value + " mm² 窗口面积, 磁芯只有 " + limit + " mm²";
    case WarningKind::FillAboveDesign:
      return "填充系数偏高: 铜占绕线面积的 " + value + ", 高于设计所用的填充系数 " + limit;
    case WarningKind::LossFitHasNoRange:
      return "无磁芯损耗估算: 该材料的损耗拟合没有给出频率范围";
    case WarningKind::FrequencyOutsideLossFit:
      return "无磁芯损耗估算: " + readable(warning.value / 1000) + " kHz 超出损耗拟合的范围 (止于 " +
             readable(warning.limit / 1000) + " kHz)";
    case WarningKind::NoGapReachesInductance:
      return "无气隙: 取整匝数后不开气隙的磁芯电感量已达不到设计的电感量 (气隙公式得 " + value + " mm)";
    case WarningKind::LossOutsideLossFit:
      return "无磁芯损耗估算: " + readable(warning.value / 1000) + " kW/m³ 超出拟合所用的损耗范围 (止于 " +
             readable(warning.limit / 1000) + " kW/m³)";
    case WarningKind::OutputsAbovePout:
      return "输出功率不符: 各路输出共 " + value + " W, 比设计的输出功率 " + limit + " W 高出" + margin +
             "以上, 而初级是按 " + limit + " W 设计的";
    case WarningKind::OutputsBelowPout:
      return "输出功率不符: 各路输出连整流压降共 " + value + " W, 比设计的输出功率 " + limit + " W 低" + margin +
             "以上, 匝数与线径是按 " + limit + " W 选的";
  }
  return {};
}

}  // namespace torvex
