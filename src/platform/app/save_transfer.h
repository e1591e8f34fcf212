#pragma once
// Moving the saved game out as a file and back in, where the platform keeps it out of the
// player's reach (a browser's storage). On a desktop the saved game is a file the player can
// copy, so no transfer is installed there, nor in a headless run, and the game offers none.

#include <functional>

namespace ih {

// How an offered saved game was taken. Anything but Imported leaves the current game as it is.
enum class SaveImport {
  Imported,     // checked and put in place; the platform starts the game again on it
  NotASave,     // another program's file, or no saved game at all
  Damaged,      // a saved game whose contents do not read back whole
  Unreadable,   // the file could not be read or checked
  Cancelled,    // the player chose no file
  Unavailable,  // the platform has no way to import
};

class SaveTransfer {
 public:
  virtual ~SaveTransfer() = default;
  // Hands the player the saved game as a file (a download). False when it could not be written.
  virtual bool ExportSave() = 0;
  // Asks the player for a file and checks it as a store is checked when it opens. `done` is
  // called once, later: the player chooses at their own pace.
  virtual void ImportSave(std::function<void(SaveImport)> done) = 0;
};

}  // namespace ih
