/*
 * Reads the system's language and region, and opens addresses through `xdg-open` on a detached
 * thread, so that a slow opener does not hold up the caller. A failure comes back as an SDL event
 * that owns a copy of the address; `DeliverSystemEvent` frees it and raises `urlFailed` on the
 * thread that pumps events.
 */
#include "engine/sdl/sdl_system.h"

#include <cerrno>
#include <memory>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/log.h"
#include "engine/runtime/app_events.h"
#include "engine/runtime/device.h"

extern char** environ;

namespace ladle::engine {

void ReadSystemLocale(DeviceInfo& device) {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
  // The plain "C" locale names no language.
  if (!first || !first->language || SDL_strlen(first->language) != 2) return;
  device.language = first->language;
  if (first->country) device.region = first->country;
}

namespace {

Uint32 UrlFailedEvent() {
  // Registered once, on first use; every later call gets the same number.
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// Whether the opener took the address. Some openers wait for the browser that they start to close.
bool RunOpener(const std::string& url) {
  char opener[] = "xdg-open";
  std::string address = url;
  char* arguments[] = {opener, address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener, nullptr, nullptr, arguments, environ) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // An opener ended by a signal counts as failed, as does any exit status but 0.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void OpenInBrowser(const std::string& url) {
  const Uint32 failed = UrlFailedEvent();
  std::thread([url, failed] {
    if (RunOpener(url)) return;
    SDL_Event event{};
    event.type = failed;
    event.user.data1 = new std::string(url);
    // Unless the result is 1 the event was not queued, and nobody else would free the string.
    if (SDL_PushEvent(&event) != 1) delete static_cast<std::string*>(event.user.data1);
  }).detach();
}

bool DeliverSystemEvent(const SDL_Event& event) {
  if (event.type != UrlFailedEvent()) return false;
  const std::unique_ptr<std::string> url(static_cast<std::string*>(event.user.data1));
  base::LogWarning("Nothing on this system could open {}", *url);
  Events().urlFailed.Raise(*url);
  return true;
}

}  // namespace ladle::engine
