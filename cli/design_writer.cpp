#include "design_writer.h"

#include <string>
#include <vector>

#include "csv_writer.h"
#include "json_writer.h"
#include "number_text.h"
#include "output_columns.h"

namespace torvex::cli {
namespace {

std::string_view StatusText(DesignStatus status) {
  switch (status) {
    case DesignStatus::Ok: return "ok";
    case DesignStatus::Complaint: return "complaint";
    case DesignStatus::Error: break;
  }
  return "error";
}

std::string FocusText(int box) { return "Edit" + std::to_string(box); }

class CsvDesignWriter : public DesignWriter {
 public:
  CsvDesignWriter(std::FILE* out, char decimalMark, bool withWarnings)
      : writer_(out), decimalMark_(decimalMark), withWarnings_(withWarnings) {}

  void Begin(std::span<const LeadingColumn> columns) override {
    for (const LeadingColumn& column : columns) writer_.Field(column.name);
    for (const std::string_view name : kOutcomeColumns) writer_.Field(name);
    for (const ResultColumn& column : kResultColumns) writer_.Field(column.name);
    if (withWarnings_) writer_.Field(kWarningsColumn);
    writer_.EndRow();
  }

  void Write(std::span<const std::string_view> leading, const DesignTexts&, const DesignReport& report) override {
    for (const std::string_view text : leading) writer_.Field(text);
    writer_.Field(StatusText(report.status));
    writer_.Field(report.message);
    writer_.Field(report.status == DesignStatus::Complaint ? FocusText(report.focusBox) : std::string());
    const std::array<bool, kResultCount>& computes = DescriptionOf(report.topology).computes;
    for (std::size_t result = 0; result < kResultColumns.size(); ++result) {
      if (report.status == DesignStatus::Ok && computes[result]) {
        writer_.Field(FormatNumber(report.results.*kResultColumns[result].field, decimalMark_));
      } else {
        writer_.Field({});
      }
    }
    if (withWarnings_) {
      std::string joined;
      for (const DesignWarning& warning : report.warnings) {
        if (!joined.empty()) joined += "; ";
        joined += warning.message;
      }
      writer_.Field(joined);
    }
    writer_.EndRow();
  }

  void Flush() override { writer_.Flush(); }
  bool Failed() const override { return writer_.Failed(); }

 private:
  CsvWriter writer_;
  char decimalMark_;
  bool withWarnings_;
};

class JsonDesignWriter : public DesignWriter {
 public:
  JsonDesignWriter(std::FILE* out, char decimalMark) : out_(out), decimalMark_(decimalMark) {}
  ~JsonDesignWriter() override { Flush(); }

  void Begin(std::span<const LeadingColumn> columns) override {
    for (std::size_t index = 0; index < columns.size(); ++index) {
      if (!columns[index].isDesignColumn) carried_.push_back({std::string(columns[index].name), index});
    }
  }

  void Write(std::span<const std::string_view> leading, const DesignTexts& texts,
             const DesignReport& report) override {
    line_.clear();
    JsonWriter json(line_);
    json.BeginObject();
    if (!carried_.empty()) {
      json.Key("columns");
      json.BeginObject();
      for (const Carried& column : carried_) {
        json.Key(column.name);
        json.String(leading[column.index]);
      }
      json.EndObject();
    }
    json.Key("topology");
    OptionalString(json, texts.topology);
    json.Key("inputs");
    json.BeginObject();
    for (int input = 0; input < kInputCount; ++input) {
      json.Key(kInputs[input].column);
      OptionalString(json, texts.inputs[input]);
    }
    json.EndObject();
    json.Key("status");
    json.String(StatusText(report.status));
    json.Key("complaint");
    if (report.status == DesignStatus::Complaint) {
      const InputDescription& input = kInputs[report.focusBox - 1];
      json.BeginObject();
      json.Key("input");
      json.String(input.column);
      json.Key("option");
      json.String("--" + std::string(input.option));
      json.Key("focus");
      json.String(FocusText(report.focusBox));
      json.Key("message");
      json.String(report.message);
      json.EndObject();
    } else {
      json.Null();
    }
    json.Key("error");
    if (report.status == DesignStatus::Error) {
      json.String(report.message);
    } else {
      json.Null();
    }
    json.Key("results");
    if (report.status == DesignStatus::Ok) {
      WriteResults(json, report);
    } else {
      json.Null();
    }
    json.Key("warnings");
    json.BeginArray();
    for (const DesignWarning& warning : report.warnings) {
      json.BeginObject();
      json.Key("check");
      json.String(warning.check);
      json.Key("message");
      json.String(warning.message);
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    line_ += '\n';
    std::fwrite(line_.data(), 1, line_.size(), out_);
  }

  void Flush() override { std::fflush(out_); }
  bool Failed() const override { return std::ferror(out_) != 0; }

 private:
  struct Carried {
    std::string name;
    std::size_t index;
  };

  static void OptionalString(JsonWriter& json, std::optional<std::string_view> text) {
    if (text) {
      json.String(*text);
    } else {
      json.Null();
    }
  }

  void WriteResults(JsonWriter& json, const DesignReport& report) const {
    const std::array<bool, kResultCount>& computes = DescriptionOf(report.topology).computes;
    json.BeginObject();
    for (std::size_t result = 0; result < kResultColumns.size(); ++result) {
      const ResultColumn& column = kResultColumns[result];
      json.Key(column.name);
      if (!computes[result]) {
        json.Null();
        continue;
      }
      const double value = report.results.*column.field;
      json.BeginObject();
      json.Key("value");
      json.Number(value);
      json.Key("unit");
      json.String(column.unit);
      json.Key("text");
      json.String(FormatNumber(value, decimalMark_));
      json.EndObject();
    }
    json.EndObject();
  }

  std::FILE* out_;
  char decimalMark_;
  std::vector<Carried> carried_;
  std::string line_;  // kept between designs so its memory is reused
};

}  // namespace

std::unique_ptr<DesignWriter> MakeDesignWriter(OutputFormat format, std::FILE* out, char decimalMark,
                                               bool withWarnings) {
  if (format == OutputFormat::Json || format == OutputFormat::Jsonl) {
    return std::make_unique<JsonDesignWriter>(out, decimalMark);
  }
  return std::make_unique<CsvDesignWriter>(out, decimalMark, withWarnings);
}

}  // namespace torvex::cli
