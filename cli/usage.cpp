#include "usage.h"

#include <algorithm>
#include <span>
#include <string>

#include "design_checks.h"
#include "design_inputs.h"
#include "design_results.h"
#include "number_text.h"
#include "sweep_axis.h"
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
  std::array<std::string_view, kInputCount> inputOptions;
  for (int input = 0; input < kInputCount; ++input) {
    inputColumns[input] = kInputs[input].column;
    inputOptions[input] = kInputs[input].option;
  }
  std::array<std::string_view, kResultCount> resultColumns;
  for (int result = 0; result < kResultCount; ++result) resultColumns[result] = kResultColumns[result].name;

  std::string text =
      "Usage: torvex-calc [--topology NAME] [--format text|csv|json] [CHECKS] --" +
      std::string(kInputs.front().option) + " TEXT ... --" + std::string(kInputs.back().option) +
      " TEXT\n"
      "   or: torvex-calc --csv [FILE] [--format csv|jsonl] [CHECKS]\n"
      "   or: torvex-calc --sweep NAME=FROM:TO:STEP|NAME=V1,V2,... ... [--format csv|jsonl] [CHECKS] [the options "
      "of one design]\n"
      "Sizes the transformer of a switching power supply: one design, a CSV sweep of many, or a sweep generated "
      "from ranges.\n"
      "\n";
  AppendWrapped(text,
                "One design. Each TEXT is what would be typed into the matching box; an option that is left "
                "out is an empty box.",
                0);
  AppendOption(text, "--topology NAME",
               std::string(kTopologies.front().name) + " (the default), " +
                   EnglishList(std::span(topologyNames).subspan(1), " or ") + "; 0, 1 and 2 name them too");
  for (const InputDescription& input : kInputs) {
    std::string description(input.meaning);
    if (!input.unit.empty()) description += ", " + std::string(input.unit);
    AppendOption(text, "--" + std::string(input.option) + " TEXT", description);
  }
  AppendOption(text, "--format FORMAT",
               "text (the default): one line per result of the topology, its caption, a tab, its value; "
               "complaints, errors and warnings on standard error. csv: a header and one row, as a sweep "
               "writes them. json: one object (below).");

  text += "\nA sweep.\n";
  AppendOption(text, "--csv [FILE]",
               "reads CSV from FILE, or from standard input when FILE is missing or \"-\"; the header names "
               "the columns topology, " +
                   EnglishList(inputColumns, " and ") +
                   " in any order; other columns are carried through. topology is " +
                   EnglishList(topologyNames, ", ") + ", 0, 1 or 2. Blank lines are skipped.");
  AppendOption(text, "--format FORMAT", "csv (the default) or jsonl: one JSON object per row, in order.");
  AppendWrapped(text,
                "CSV output: each row as read, then status (ok, complaint or error), message, focus (the box of a "
                "complaint, Edit1 to Edit10), the results " +
                    EnglishList(resultColumns, ", ") +
                    " (empty where the topology computes none), and with CHECKS a last column warnings. No input "
                    "column may have one of these output names.",
                0);

  text += "\nA generated sweep.\n";
  AppendOption(text, "--sweep NAME=FROM:TO:STEP",
               "varies NAME from FROM to TO in steps of STEP; TO is included when it lies on the grid. The "
               "numbers are exact decimals written with \".\", so 0.1:0.5:0.1 gives 0.1, 0.2, 0.3, 0.4 and 0.5; "
               "each value reaches its box written with the decimal mark.");
  AppendOption(text, "--sweep NAME=V1,V2,...", "takes NAME through the values listed.");
  AppendWrapped(text,
                "NAME is topology (a list only) or an input: " + EnglishList(inputOptions, ", ") +
                    ". Repeat --sweep for more names: the designs are every combination, the last --sweep "
                    "varying fastest, at most " +
                    std::to_string(kMaxSweepDesigns) +
                    ". Everything not swept comes from the options of one design. Written as a CSV sweep is "
                    "(csv, the default) with the swept names (topology, UinMin ...) as the leading columns, or "
                    "as jsonl; one design at a time, in constant memory.",
                0);

  text += "\nJSON (json and jsonl).\n";
  AppendWrapped(text,
                "One object per design, on one line: columns (a CSV sweep's other columns, by name), topology "
                "and inputs (the texts as given, by column name), status, complaint (null, or input, option, "
                "focus and message), error (null, or the error text), results (null unless ok; each result "
                "null when the topology does not compute it, else value, unit and text), warnings (check and "
                "message of each). A value is the shortest number that reads back as exactly the calculated "
                "double; text is what the window shows, with the decimal mark. Strings are always valid UTF-8: "
                "control characters are escaped as \\uXXXX, and each byte of the input that is not part of "
                "well-formed UTF-8 becomes U+FFFD, the replacement character.",
                0);

  text += "\nCHECKS: advisory, they never change a result or the exit status.\n";
  AppendOption(text, "--max-flux T",
               "warns when the peak flux density exceeds the core's limit of T tesla (forward and bridge "
               "compute the peak; for flyback the flux swing entered is the peak)");
  AppendOption(text, "--check",
               "warns when the wire diameter exceeds twice the skin depth in copper at the switching "
               "frequency f, sqrt(rho / (pi f mu0)) with rho = " +
                   FormatNumber(kCopperResistivity, '.') + " ohm m (annealed copper at " +
                   std::to_string(kCopperTemperature) +
                   " C) and mu0 = 4 pi 1E-7 H/m; and when a result the topology computes is zero or "
                   "subnormal, which with inputs above zero means it underflowed");
  AppendWrapped(text,
                "Warnings go to standard error with text, into the warnings column with csv, into the "
                "warnings array with json and jsonl.",
                0);

  text += "\nAll.\n";
  AppendOption(text, "--decimal-mark C",
               "the decimal mark of inputs and results, \".\" or \",\" (default: the locale's)");
  AppendOption(text, "--help", "shows this text");
  AppendOption(text, "--version", "shows the version");
  AppendWrapped(text, "Each option may be given once; --sweep once per NAME.", 0);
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
