// Loading the program's own modules: the pieces that bring a Qt library only one command needs
// (Qt Svg for writing charts, Qt Print Support for printing), so that every other start of the
// programs goes without loading it.
#pragma once

#include <string>
#include <string_view>

namespace torvex {

// The address of symbol in the module fileName of the program's module folder, or nullptr with
// the loader's reason in problem. The folder is TORVEX_MODULE_DIR from the running program's own,
// where the package installs the modules and the build puts them for the programs it builds. A
// module once found stays loaded until the program ends: the Qt objects it makes live that long.
struct ModuleEntry {
  void* address = nullptr;
  std::string problem;
};
ModuleEntry FindModuleEntry(std::string_view fileName, const char* symbol);

}  // namespace torvex
