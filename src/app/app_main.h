#pragma once
// What the ironhall program does with its command line, apart from main() itself so that tests
// can run it whole.

#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>

namespace ih {

// Runs the program with the arguments after its name and returns its exit code (exit_codes.h).
int RunApp(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The example script in examples/, which plays a short tour of the game headless.
std::filesystem::path DemoScriptPath();

}  // namespace ih
