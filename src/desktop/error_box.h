#pragma once
// A start-up failure in a message box, for a player who started the game from a launcher and
// has no terminal to read it in.

#include <cstddef>
#include <string>

namespace ih::desktop {

// Shows the text in an error box with an OK button and returns once it is closed. Returns false
// when no box can be shown (no display); the caller has printed the text already.
bool ShowErrorBox(const std::string& title, const std::string& text);

// The text broken into lines of at most `columns` characters at spaces, its own line breaks
// kept: some systems' boxes never wrap, and the messages name whole paths on one line. A word
// longer than a line (a long path) stands on a line of its own.
std::string WrapForBox(const std::string& text, std::size_t columns);

}  // namespace ih::desktop
