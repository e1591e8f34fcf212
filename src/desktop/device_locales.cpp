/*
 * Gathers locale names from SDL and then the environment through one filter, `add`, which keeps
 * the order of first appearance.
 */
#include "desktop/device_locales.h"

#include <algorithm>

#include <SDL.h>

#include "platform/i18n/device_locale.h"

namespace ih::desktop {

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> found;
  const auto add = [&found](std::string locale) {
    if (LocaleCode(locale).empty()) return;
    // Whole names are compared, so "pt" and "pt_BR" both stay.
    if (std::find(found.begin(), found.end(), locale) == found.end()) found.push_back(std::move(locale));
  };
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the array with an entry whose language is null; the country may be null in any
    // entry.
    for (const SDL_Locale* locale = locales; locale->language; ++locale)
      add(std::string(locale->language) + (locale->country ? "_" + std::string(locale->country) : ""));
    // The names were copied into strings, so the array can go.
    SDL_free(locales);
  }
  for (std::string& locale : EnvironmentLocales()) add(std::move(locale));
  return found;
}

}  // namespace ih::desktop
