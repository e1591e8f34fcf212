#pragma once
// The window forms of the command line: play from the menu until the window closes, or draw
// the game (after some frames or at a script's end) and write the picture as a PNG.

#include <functional>
#include <ostream>
#include <string>

#include "app/command_line.h"

namespace ih {

// Returns the exit code: 0, or as a headless run's for a script's result, and 2 when the
// window, the store or the picture cannot be made. When play cannot start, `showError` also
// gets the message printed on `err` (pictures are a tool's work and print only).
int RunInWindow(const CommandLine& line, std::ostream& out, std::ostream& err,
                const std::function<void(const std::string&)>& showError = {});

// A message box with the text, for a player who started the game from a launcher.
void ShowStartupErrorBox(const std::string& text);

}  // namespace ih
