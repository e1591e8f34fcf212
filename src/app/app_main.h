#pragma once
// What the ironhall program does with its command line, apart from main() itself so that tests
// can run it whole.

#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace ih {

// Shows a start-up failure to a player with no terminal (a message box); given the very text
// printed on standard error.
using ErrorShower = std::function<void(const std::string& text)>;

// Runs the program with the arguments after its name and returns its exit code (exit_codes.h).
// When the game was to be played in a window and cannot start, `showError` gets the message too.
int RunApp(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           const ErrorShower& showError = {});

// Whether these arguments ask to play in a window (not headless, not a picture, not help), so
// that a failure to start goes to the player's screen as well as the terminal.
bool AsksToPlayInAWindow(std::span<const std::string_view> args);

// The example script in examples/, which plays a short tour of the game headless.
std::filesystem::path DemoScriptPath();

}  // namespace ih
