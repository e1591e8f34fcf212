#pragma once
// Writing a whole file so that it is either all there or not changed at all: the bytes go to a
// temporary file beside it, every write and the close are checked, and only then is it renamed
// over the old one. A full disk or a device in the way is a message, never a cut-off file
// reported as written.

#include <filesystem>
#include <string>
#include <string_view>

namespace ih {

// Makes the file's folder when it is missing. Refuses a name that is something other than a
// plain file (a device such as /dev/full, a folder, a named pipe), which a rename would replace.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace ih
