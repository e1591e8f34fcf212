#pragma once
// Reading a whole data file of the game (a scene, a table, a script) into memory, safely: only a
// plain file is opened, since a named pipe would hold the game at the open until something wrote
// to it and a device such as /dev/zero never ends, and no more than a size that no real file of
// its kind needs is read.

#include <cstdint>
#include <filesystem>
#include <string>

namespace ih {

// On failure `error` is "<path>: cannot be read (<why>)" or "<path>: is larger than ...".
bool ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t largest, std::string& out,
                     std::string& error);

}  // namespace ih
