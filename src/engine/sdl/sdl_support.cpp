/*
 * Starts and stops SDL's subsystems and turns SDL's failures into exceptions.
 */
#include "engine/sdl/sdl_support.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace ladle::engine {

SdlSubsystem::SdlSubsystem(std::uint32_t flag, const char* failure) : flag_(flag) {
  if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
  SDL_QuitSubSystem(flag_);
  // SDL as a whole shuts down only once no subsystem is left running.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void ThrowSdlError(const char* failure) {
  throw std::runtime_error(fmt::format("{} ({})", failure, SDL_GetError()));
}

}  // namespace ladle::engine
