// Two writers fed the same designs: the rows of a sweep and its chart.
#pragma once

#include "writers/design_writer.h"

namespace torvex::cli {

class TeeWriter : public DesignWriter {
 public:
  TeeWriter(DesignWriter& first, DesignWriter& second) : first_(first), second_(second) {}
  void Begin(std::span<const LeadingColumn> columns) override {
    first_.Begin(columns);
    second_.Begin(columns);
  }
  void Write(const SourcedDesign& design, const DesignReport& report) override {
    first_.Write(design, report);
    second_.Write(design, report);
  }
  void Flush() override {
    first_.Flush();
    second_.Flush();
  }
  bool Failed() const override { return first_.Failed() || second_.Failed(); }

 private:
  DesignWriter& first_;
  DesignWriter& second_;
};

}  // namespace torvex::cli
