#include "generated_sweep.h"

#include <cstdint>
#include <string>
#include <vector>

#include "calculate_design.h"
#include "design_writer.h"
#include "exit_status.h"
#include "sweep_columns.h"

namespace torvex::cli {

int RunGeneratedSweep(std::span<const SweepAxis> axes, Topology topology, const InputTexts& texts,
                      const RunSettings& settings, std::FILE* out) {
  const std::unique_ptr<DesignWriter> writer =
      MakeDesignWriter(settings.format, out, settings.decimalMark, settings.ChecksOn());

  std::vector<LeadingColumn> columns;
  for (const SweepAxis& axis : axes) {
    columns.push_back({axis.input ? kInputs[*axis.input].column : kTopologyColumn, true});
  }
  writer->Begin(columns);

  // The current value of each axis; an axis's text is made afresh only when its value changes.
  std::vector<std::uint64_t> position(axes.size(), 0);
  std::vector<std::string> valueTexts(axes.size());
  std::vector<std::string_view> leading(axes.size());
  for (std::size_t axis = 0; axis < axes.size(); ++axis) {
    valueTexts[axis] = ValueText(axes[axis], 0, settings.decimalMark);
  }

  const std::uint64_t designs = DesignCount(axes);
  for (std::uint64_t design = 0; design < designs && !writer->Failed(); ++design) {
    InputTexts designTexts = texts;
    Topology designTopology = topology;
    DesignTexts written;
    written.topology = DescriptionOf(topology).name;
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
      leading[axis] = valueTexts[axis];
      if (axes[axis].input) {
        designTexts[*axes[axis].input] = valueTexts[axis];
      } else {
        designTopology = *TopologyFromName(valueTexts[axis]);
        written.topology = valueTexts[axis];
      }
    }
    for (int input = 0; input < kInputCount; ++input) written.inputs[input] = designTexts[input];

    writer->Write(leading, written,
                  ReportOf(CalculateDesign(designTexts, designTopology, settings.decimalMark), designTopology,
                           settings.checks, settings.decimalMark));

    // The odometer: the last axis steps, and each that wraps carries into the one before.
    for (std::size_t axis = axes.size(); axis-- > 0;) {
      if (++position[axis] < ValueCount(axes[axis])) {
        valueTexts[axis] = ValueText(axes[axis], position[axis], settings.decimalMark);
        break;
      }
      position[axis] = 0;
      valueTexts[axis] = ValueText(axes[axis], 0, settings.decimalMark);
    }
  }
  writer->Flush();
  return kExitOk;
}

}  // namespace torvex::cli
