// Writes designs one after another as CSV rows or JSON objects, each behind the columns that
// lead it: a sweep's own columns, the swept values, or one design's inputs.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "design_inputs.h"
#include "design_report.h"
#include "output_format.h"

namespace torvex::cli {

struct LeadingColumn {
  std::string_view name;
  // The topology or an input: JSON has its own place for those, so only the other columns
  // are carried into its "columns" object. CSV writes every leading column.
  bool isDesignColumn = false;
};

// The texts a design was made from, as given; nullopt where a malformed row lacks the field.
struct DesignTexts {
  std::optional<std::string_view> topology;
  std::array<std::optional<std::string_view>, kInputCount> inputs{};
};

class DesignWriter {
 public:
  virtual ~DesignWriter() = default;
  // Once, before the first design; the names are copied.
  virtual void Begin(std::span<const LeadingColumn> columns) = 0;
  // leading holds one text per column given to Begin.
  virtual void Write(std::span<const std::string_view> leading, const DesignTexts& texts,
                     const DesignReport& report) = 0;
  // Hands everything written so far to the stream and flushes it.
  virtual void Flush() = 0;
  // A write to the stream has failed (a full disk, say); nothing later will reach it.
  virtual bool Failed() const = 0;
};

// CSV: the leading columns, status, message, focus, the named results (empty where the
// topology computes none or the design failed) and, with withWarnings, a warnings column
// whose messages are joined by "; ". Numbers are the window's texts with decimalMark.
//
// JSON and JSON Lines: one object per line, in this order: "columns" (the carried leading
// columns, when there are any), "topology" and "inputs" (the texts as given, by column name),
// "status", "complaint" (null, or the input, its option, its box and the message), "error"
// (null, or the error text), "results" (null unless ok; per named result null when the
// topology does not compute it, else its value as the shortest number that reads back as
// the same double, its unit and the window's text) and "warnings" (an array of objects with
// "check" and "message"). Strings are valid UTF-8 whatever the input (see AppendJsonString).
std::unique_ptr<DesignWriter> MakeDesignWriter(OutputFormat format, std::FILE* out, char decimalMark,
                                               bool withWarnings);

}  // namespace torvex::cli
