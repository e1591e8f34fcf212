#pragma once
// Texts with numbered places for values, as translations write them: "{0} of {1} items". Each
// language puts the places where its grammar wants them.

#include <span>
#include <string>
#include <string_view>

namespace ih {

// The text with every "{N}" replaced by values[N]; a place with no value stays as written.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

}  // namespace ih
