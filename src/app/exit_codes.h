#pragma once
// The headless run's exit codes, which CTest and shell scripts read.

namespace ih {

inline constexpr int kExitPassed = 0;      // every command ran and every expect held
inline constexpr int kExitFailed = 1;      // an expect failed, or a command could not do its work
inline constexpr int kExitUnreadable = 2;  // a bad command line, script, store or scene data
// Stopped by a signal (SIGTERM, SIGINT) after saving: this plus the signal's number, as a shell
// reports a process the signal ended.
inline constexpr int kExitSignalBase = 128;

}  // namespace ih
