#pragma once
// Why a data file of the game (a scene, a translation table, a declaration) could not be read,
// in words for the message that names it: the player or designer learns what to put back.

#include <filesystem>
#include <string>

namespace ih {

// "it is missing", "it is a folder, not a file", "it is a named pipe, not a file", "it is a
// device, not a file", or the system's reason ("Permission denied").
std::string WhyUnreadable(const std::filesystem::path& file);

}  // namespace ih
