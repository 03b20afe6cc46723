// Collects a generated sweep's designs for its chart, in the place of (or beside) the writer
// of its rows, and makes the chart once the sweep is done.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart.h"
#include "plot/plot_request.h"
#include "sources/sweep_axis.h"
#include "writers/design_writer.h"

namespace torvex::cli {

class PlotCollector : public DesignWriter {
 public:
  // The sweep's axes (the first along x, a second as one line per value), its fixed topology
  // and texts (for the title), and the decimal mark its values are written with.
  PlotCollector(PlotRequest request, std::span<const SweepAxis> sweeps, Topology topology, const InputTexts& fixed,
                char decimalMark);

  void Begin(std::span<const LeadingColumn>) override {}
  void Write(const SourcedDesign& design, const DesignReport& report) override;
  void Flush() override {}
  bool Failed() const override { return false; }

  // The chart of everything written, or the usage message of a logarithmic y axis over a value
  // at or below zero.
  std::variant<plot::Chart, std::string> MakeChart() const;

  const PlotRequest& Request() const { return request_; }

 private:
  PlotRequest request_;
  std::vector<SweepAxis> sweeps_;
  std::string title_;
  char decimalMark_;
  std::vector<std::string> lineKeys_;  // the second sweep's values, in the order met
  // For each quantity and line key, the designs' y in order; x in columns_.
  std::map<std::pair<std::size_t, std::string>, std::vector<plot::Point>> points_;
  std::vector<plot::WarnedDesign> columns_;  // one per distinct x, in the order met
  std::size_t withoutResult_ = 0;
};

}  // namespace torvex::cli
