#include "csv_writer.h"

namespace torvex::cli {

void CsvWriter::Field(std::string_view text) {
  if (rowStarted_) std::fputc(',', out_);
  rowStarted_ = true;
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    std::fwrite(text.data(), 1, text.size(), out_);
    return;
  }
  std::fputc('"', out_);
  for (std::size_t start = 0;;) {
    const std::size_t quote = text.find('"', start);
    const std::size_t stop = quote == std::string_view::npos ? text.size() : quote + 1;
    std::fwrite(text.data() + start, 1, stop - start, out_);
    if (quote == std::string_view::npos) break;
    std::fputc('"', out_);  // a quote inside a quoted field is doubled
    start = stop;
  }
  std::fputc('"', out_);
}

void CsvWriter::EndRow() {
  std::fputc('\n', out_);
  rowStarted_ = false;
}

}  // namespace torvex::cli
