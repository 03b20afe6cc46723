// Finding the program's modules and their entry points.
#include "program_module.h"

#include <dlfcn.h>

#include <filesystem>

namespace torvex {
namespace {

std::string ProgramModuleFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (program.parent_path() / TORVEX_MODULE_DIR).lexically_normal().string();
}

}  // namespace

ModuleEntry FindModuleEntry(std::string_view fileName, const char* symbol) {
  const std::string folder = ProgramModuleFolder();
  if (folder.empty()) return {nullptr, "the program's own folder is unknown"};
  // Only this one folder: a module name alone would make the loader search the library path.
  const std::string path = (std::filesystem::path(folder) / fileName).string();
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return {nullptr, dlerror()};
  void* address = dlsym(module, symbol);
  if (!address) return {nullptr, path + " has no " + symbol};
  return {address, {}};
}

}  // namespace torvex
