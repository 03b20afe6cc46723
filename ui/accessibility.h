// What assistive technology (AT-SPI, screen readers) is told about the program's windows beyond
// what Qt says by itself.
#pragma once

namespace torvex {

// Registers the program's accessible interfaces: the main window as a frame, the About window as
// a dialog, captions read as they stand, result boxes as read-only text that cannot be edited.
// Safe to call more than once.
void InstallAccessibleInterfaces();

}  // namespace torvex
