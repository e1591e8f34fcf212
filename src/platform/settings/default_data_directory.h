#pragma once
// Where the game keeps its saved state unless the command line names another directory.

#include <filesystem>
#include <functional>
#include <string>

namespace ih {

// Gives an environment variable's value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// $XDG_DATA_HOME/ironhall, else $HOME/.local/share/ironhall. A variable that is unset, empty or
// not an absolute path is passed over, as the XDG base directory rules ask. Empty when neither
// gives a directory; opening a store there then fails with a message.
std::filesystem::path DefaultDataDirectory(const EnvironmentLookup& lookup);

// The same, from this process's environment.
std::filesystem::path DefaultDataDirectory();

// One line for each variable that is set but passed over for not being an absolute path, naming
// it and its value, so a player who set it learns why the game saves elsewhere. Empty when none.
std::string PassedOverDataVariables(const EnvironmentLookup& lookup);

// The same, from this process's environment.
std::string PassedOverDataVariables();

}  // namespace ih
