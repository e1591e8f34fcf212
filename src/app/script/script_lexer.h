#pragma once
// Splits one line of a script into words.
//
//   - Words are separated by spaces or tabs.
//   - `#` outside double quotes starts a comment that runs to the end of the line, so a name
//     that contains `#` has to be quoted.
//   - A word that starts with `"` runs to the next unescaped `"`. Inside it, `\"` stands for a
//     quote and `\\` for a backslash; any other backslash is kept as it is, so paths and the
//     like need no doubling. `""` is an empty word.
//   - A quote in the middle of an unquoted word, text right after a closing quote and a quote
//     that is never closed are errors, because each of them is almost always a typing mistake.

#include <string>
#include <string_view>
#include <vector>

namespace ih {

// On success fills `words` (empty for a blank or comment line) and returns true; otherwise
// `error` says what is wrong, without the line number, which the caller adds.
bool SplitScriptLine(std::string_view line, std::vector<std::string>& words, std::string& error);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace ih
