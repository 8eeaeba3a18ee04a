#include <SDL.h>

#include "host/platform/system_locales.h"

namespace host {

std::vector<std::string> SystemPreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  for (SDL_Locale* l = locales; l->language; ++l)
    out.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
  SDL_free(locales);
  return out;
}

}  // namespace host
