/*
 * Picks the save directory from environment variables and reports those it had to skip. Both jobs
 * read through a lookup function, and the overloads without arguments pass in the process
 * environment. Nothing here creates the directory.
 */
#include "platform/settings/default_data_directory.h"

#include <cstdlib>

namespace ih {
namespace {

const char* ProcessEnvironment(const char* name) {
  return std::getenv(name);
}

// Unset, empty and relative values all come back as an empty path, so one test moves the caller
// on.
std::filesystem::path AbsoluteVariable(const EnvironmentLookup& lookup, const char* name) {
  const char* value = lookup(name);
  if (!value || *value == '\0') return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultDataDirectory(const EnvironmentLookup& lookup) {
  if (std::filesystem::path data = AbsoluteVariable(lookup, "XDG_DATA_HOME"); !data.empty()) {
    return data / "ironhall";
  }
  if (std::filesystem::path home = AbsoluteVariable(lookup, "HOME"); !home.empty()) {
    return home / ".local" / "share" / "ironhall";
  }
  return {};
}

std::string PassedOverDataVariables(const EnvironmentLookup& lookup) {
  std::string lines;
  for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
    const char* value = lookup(name);
    // Each variable is judged alone: a relative HOME is reported even when XDG_DATA_HOME supplied
    // the directory.
    if (!value || *value == '\0' || std::filesystem::path(value).is_absolute()) continue;
    lines += std::string(name) + " is not an absolute path (" + value + "), so it is passed over\n";
  }
  return lines;
}

std::filesystem::path DefaultDataDirectory() {
  return DefaultDataDirectory(ProcessEnvironment);
}

std::string PassedOverDataVariables() {
  return PassedOverDataVariables(ProcessEnvironment);
}

}  // namespace ih
