#pragma once
// Numbers as scripts write them and as the runner prints them: decimal, the whole word, no
// locale, so a script reads the same on every machine.

#include <string>
#include <string_view>

namespace ih {

// A 32-bit signed decimal integer, optionally with a leading '-'; nothing else in the word.
bool ParseInt(std::string_view text, int& value);
// A finite decimal number such as 2, -0.5 or 1e-3; nothing else in the word.
bool ParseFloat(std::string_view text, float& value);
// The shortest text that reads back as the same float.
std::string FormatFloat(float value);

}  // namespace ih
