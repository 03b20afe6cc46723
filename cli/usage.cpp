#include "usage.h"

#include <algorithm>
#include <span>
#include <string>

#include "design_inputs.h"
#include "design_results.h"
#include "topology.h"
#include "torvex_version.h"

namespace torvex::cli {
namespace {

constexpr std::size_t kLineWidth = 90;
constexpr std::size_t kDescriptionColumn = 27;

// Appends words to text, breaking lines before kLineWidth; continuation lines start at indent.
void AppendWrapped(std::string& text, std::string_view words, std::size_t indent) {
  std::size_t lineLength = text.size() - (text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
  while (!words.empty()) {
    const std::size_t space = words.find(' ');
    const std::string_view word = words.substr(0, space);
    words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
    if (lineLength > indent && lineLength + 1 + word.size() > kLineWidth) {
      text += '\n';
      text.append(indent, ' ');
      lineLength = indent;
    } else if (lineLength > indent) {
      text += ' ';
      ++lineLength;
    }
    text += word;
    lineLength += word.size();
  }
  text += '\n';
}

void AppendOption(std::string& text, std::string_view option, std::string_view description) {
  std::string line = "  ";
  line += option;
  line.resize(std::max(line.size() + 1, kDescriptionColumn), ' ');
  text += line;
  AppendWrapped(text, description, kDescriptionColumn);
}

// "a, b, c and d"
template <typename Names>
std::string EnglishList(const Names& names, std::string_view lastJoin) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? lastJoin : ", ";
    list += names[i];
  }
  return list;
}

}  // namespace

std::string UsageText() {
  std::array<std::string_view, kTopologyCount> topologyNames;
  for (std::size_t item = 0; item < kTopologies.size(); ++item) topologyNames[item] = kTopologies[item].name;
  std::array<std::string_view, kInputCount> inputColumns;
  for (int input = 0; input < kInputCount; ++input) inputColumns[input] = kInputs[input].column;
  std::array<std::string_view, kResultCount> resultColumns;
  for (int result = 0; result < kResultCount; ++result) resultColumns[result] = kResultColumns[result].name;

  std::string text =
      "Usage: torvex-calc [--topology NAME] [--decimal-mark C] --" + std::string(kInputs.front().option) +
      " TEXT ... --" + std::string(kInputs.back().option) +
      " TEXT\n"
      "   or: torvex-calc --csv [FILE] [--decimal-mark C]\n"
      "Sizes the transformer of a switching power supply: one design, or a CSV sweep of many.\n"
      "\n";
  AppendWrapped(text,
                "One design. Each TEXT is what would be typed into the matching box; an option that is left "
                "out is an empty box.",
                0);
  AppendOption(text, "--topology NAME",
               std::string(kTopologies.front().name) + " (the default), " +
                   EnglishList(std::span(topologyNames).subspan(1), " or "));
  for (const InputDescription& input : kInputs) {
    std::string description(input.meaning);
    if (!input.unit.empty()) description += ", " + std::string(input.unit);
    AppendOption(text, "--" + std::string(input.option) + " TEXT", description);
  }
  text += "Prints one line per result of the topology: its caption, a tab, its value.\n\n";

  text += "A sweep.\n";
  AppendOption(text, "--csv [FILE]",
               "reads CSV from FILE, or from standard input when FILE is missing or \"-\"; the header names "
               "the columns topology, " +
                   EnglishList(inputColumns, " and ") +
                   " in any order; other columns are carried through. topology is " +
                   EnglishList(topologyNames, ", ") + ", 0, 1 or 2.");
  AppendWrapped(text,
                "Writes each row as read, then status (ok, complaint or error), message, focus (the box of a "
                "complaint, Edit1 to Edit10) and the results " +
                    EnglishList(resultColumns, " and ") +
                    ", empty where the topology computes none. Blank lines are skipped.",
                0);
  text += "\nBoth.\n";
  AppendOption(text, "--decimal-mark C", "the decimal mark of inputs and results (default: the locale's)");
  AppendOption(text, "--help", "shows this text");
  AppendOption(text, "--version", "shows the version");
  text += "\n";
  AppendWrapped(text,
                "Exit status: 0 done (a sweep: every row was read), 1 an input was refused, 2 a text is no "
                "number or the calculation failed, 64 usage error, 66 FILE cannot be opened, 74 I/O error.",
                0);
  return text;
}


std::string_view VersionText() { return "torvex-calc " TORVEX_VERSION "\n"; }

void PrintUsageError(std::FILE* err, std::string_view message) {
  std::fprintf(err, "torvex-calc: %.*s\nTry 'torvex-calc --help' for more information.\n",
               static_cast<int>(message.size()), message.data());
}

}  // namespace torvex::cli
