// Writes CSV rows field by field, quoting a field only when RFC 4180 requires it.
#pragma once

#include <cstdio>
#include <string_view>

namespace torvex::cli {

class CsvWriter {
 public:
  explicit CsvWriter(std::FILE* out) : out_(out) {}

  void Field(std::string_view text);
  // Rows end in LF alone, as Unix tools expect; readers of RFC 4180 accept it.
  void EndRow();

 private:
  std::FILE* out_;
  bool rowStarted_ = false;
};

}  // namespace torvex::cli
