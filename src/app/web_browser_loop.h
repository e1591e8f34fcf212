#pragma once
// The game in a browser page. The browser runs the frames (a loop of our own would never give
// the page back), each one the desktop's own frame; the saved game is a store in a folder the
// page keeps in the browser's storage, and the page is told after every frame that committed.

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"

namespace ih {

namespace desktop {
class DesktopApp;
}

// Opens the store in `dataDir` (the page's synced folder) and a session on it; a store the
// page cannot keep (the browser refused its storage) says so through the game's save notice.
std::unique_ptr<GameSession> OpenBrowserSession(const std::filesystem::path& dataDir, SessionOptions options,
                                                std::string& error);

// Hands the session and the window to the browser's frame loop and returns at once.
int PlayInBrowser(std::unique_ptr<GameSession> session, std::unique_ptr<desktop::DesktopApp> app);

}  // namespace ih
