#include "engine/sdl/sdl_system.h"

#include <memory>

#include <SDL.h>

#include "base/log.h"
#include "engine/runtime/device.h"

namespace ladle::engine {

void ReadSystemLocale(DeviceInfo& device) {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
  // The plain "C" locale names no language.
  if (!first || !first->language || SDL_strlen(first->language) != 2) return;
  device.language = first->language;
  if (first->country) device.region = first->country;
}

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) base::LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace ladle::engine
