#pragma once
// A start-up failure in a message box, for a player who started the game from a launcher and
// has no terminal to read it in.

#include <string>

namespace ih::desktop {

// Shows the text in an error box with an OK button and returns once it is closed. Returns false
// when no box can be shown (no display); the caller has printed the text already.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace ih::desktop
