// The exit statuses of torvex-calc; usage and I/O failures follow the BSD sysexits values
// that scripts already know.
#pragma once

namespace torvex::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitComplaint = 1;     // an input was refused by validation
inline constexpr int kExitError = 2;         // a text is no number, or a floating-point fault
inline constexpr int kExitUsage = 64;        // EX_USAGE
inline constexpr int kExitDataError = 65;    // EX_DATAERR: the CSV input cannot be designs
inline constexpr int kExitNoInput = 66;      // EX_NOINPUT: the CSV file cannot be opened
inline constexpr int kExitUnavailable = 69;  // EX_UNAVAILABLE: the chart module is not installed
inline constexpr int kExitCantCreate = 73;   // EX_CANTCREAT: the chart file cannot be written
inline constexpr int kExitIoError = 74;      // EX_IOERR: reading or writing failed

}  // namespace torvex::cli
