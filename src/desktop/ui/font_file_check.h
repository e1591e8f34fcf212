#pragma once
// A look at a font file before ImGui is given it. ImGui's font packer trusts the file: a font
// cut short (a failed update, a full disk) or a file that is not a font crashes or aborts the
// game while the atlas is built. The check reads the file's table directory and refuses a file
// whose tables do not all lie inside it, or that lacks the tables a TrueType face needs. It does
// not prove every glyph sound; it catches the damage a player's machine actually produces.

#include <string>

namespace ih::desktop {

// Empty when the file looks like a complete TrueType face; else what is wrong with it
// ("it is missing", "it is cut short", "it is not a TrueType font").
std::string FontFileProblem(const std::string& path);

}  // namespace ih::desktop
