#pragma once
// A saved game offered from outside (an import), checked as the game checks its own store when
// it opens, before it may take the current game's place.

#include <filesystem>
#include <string>

#include "platform/app/save_transfer.h"

namespace ih {

// The store file in `folder` (settings.db): Imported when the game can play it, else why not,
// with the store's own words in `detail`. The check may set a damaged file aside in `folder`,
// as opening does, so give it a folder of its own.
SaveImport CheckOfferedStore(const std::filesystem::path& folder, std::string& detail);

}  // namespace ih
