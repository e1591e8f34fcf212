#pragma once
// The languages the player's system prefers, most wanted first: what SDL reports (on a phone,
// the device's language list), then the environment's locale (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), each once.

#include <string>
#include <vector>

namespace ih::desktop {

std::vector<std::string> PreferredLocales();

}  // namespace ih::desktop
