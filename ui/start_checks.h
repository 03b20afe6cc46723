// What the program decides before the application object exists: whether it was only asked for
// its help or version, and whether any window system is there to show a window on.
#pragma once

#include <span>
#include <string_view>

namespace torvex {

enum class StartAction { RunWindow, PrintHelp, PrintVersion, NoDisplay };

// What the program's environment holds about window systems; null for a variable that is unset.
struct DisplayEnvironment {
  const char* qpaPlatform = nullptr;     // QT_QPA_PLATFORM
  const char* display = nullptr;         // DISPLAY
  const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
};

// "--help" or "--version" anywhere among the arguments (after the program name) is answered
// without a window, the first of them winning. Otherwise the window runs, unless every platform
// asked for ("-platform NAME" first, then QT_QPA_PLATFORM, then the default X11 one; a ";"-list
// is tried in order) needs a display that the environment does not name. Platforms that need
// none (offscreen, minimal, vnc, ...) always count as able to start.
StartAction DecideStart(std::span<const char* const> args, const DisplayEnvironment& environment);

std::string_view HelpText();
std::string_view VersionText();
// One line for standard error when no platform can start.
std::string_view NoDisplayText();

}  // namespace torvex
