#include "usage.h"

#include "torvex_version.h"

namespace torvex::cli {

std::string_view UsageText() {
  return R"(Usage: torvex-calc [--topology NAME] [--decimal-mark C] --uin-min TEXT ... --efficiency TEXT
   or: torvex-calc --csv [FILE] [--decimal-mark C]
Sizes the transformer of a switching power supply: one design, or a CSV sweep of many.

One design. Each TEXT is what would be typed into the matching box; an option that is
left out is an empty box.
  --topology NAME          flyback (the default), forward or bridge
  --uin-min TEXT           minimum AC input voltage, V
  --uin-max TEXT           maximum AC input voltage, V
  --pout TEXT              output power, W
  --freq-khz TEXT          switching frequency, kHz
  --current-density TEXT   current density of the winding wire, A/mm2
  --fill-factor TEXT       window fill factor
  --delta-b TEXT           flux swing, T
  --duty-max TEXT          maximum duty cycle
  --core-area TEXT         core cross-section, cm2
  --efficiency TEXT        expected efficiency
Prints one line per result of the topology: its caption, a tab, its value.

A sweep.
  --csv [FILE]             reads CSV from FILE, or from standard input when FILE is
                           missing or "-"; the header names the columns topology, UinMin,
                           UinMax, Pout, FreqKHz, CurrentDensity, FillFactor, DeltaB,
                           DutyMax, CoreArea and Efficiency in any order; other columns are
                           carried through. topology is flyback, forward, bridge, 0, 1 or 2.
Writes each row as read, then status (ok, complaint or error), message, focus (the box
of a complaint, Edit1 to Edit10) and the results UdcMin, UdcMax, FluxPeak, TonMax, Period,
CoreConstant, WindowArea, Turns, AirGap, Inductance, PeakCurrent, RmsCurrent, WireArea and
WireDiameter, empty where the topology computes none. Blank lines are skipped.

Both.
  --decimal-mark C         the decimal mark of inputs and results (default: the locale's)
  --help                   shows this text
  --version                shows the version

Exit status: 0 done (a sweep: every row was read), 1 an input was refused, 2 a text is no
number or the calculation failed, 64 usage error, 66 FILE cannot be opened, 74 I/O error.
)";
}

std::string_view VersionText() { return "torvex-calc " TORVEX_VERSION "\n"; }

void PrintUsageError(std::FILE* err, std::string_view message) {
  std::fprintf(err, "torvex-calc: %.*s\nTry 'torvex-calc --help' for more information.\n",
               static_cast<int>(message.size()), message.data());
}

}  // namespace torvex::cli
