// The pieces from which rows of the button tables are put together.
#pragma once

#include <utility>

#include "engine/prefs/pref.h"
#include "hud/buttons/hud_button.h"
#include "hud/buttons/progress.h"
#include "hud/buttons/reveals.h"
#include "shell/startup/load_scene.h"
#include "shell/windows/base_window.h"

namespace ladle::hud {

template <class Request>
Destination To(Request request = {}) {
  return [request] { core::Open(request); };
}

// Adds the scene `door`, which is the place itself or leads to it.
inline Destination ToScene(shell::SceneName door) {
  return [door] { shell::LoadScene::LoadSceneAdd(door); };
}

inline Destination After(std::function<void()> first, Destination then) {
  return [first = std::move(first), then = std::move(then)] {
    first();
    then();
  };
}

// The first tap is a step of the tutorial.
inline Destination Guided(const engine::IntPref& flag, Destination then) {
  return After(
      [&flag] {
        if (flag.Get() == 0) flag.Set(1);
      },
      std::move(then));
}

inline Condition Untouched(const engine::IntPref& flag) {
  return [&flag] { return flag.Get() == 0; };
}

inline Condition Revealed(ButtonName name) {
  return [name] { return CanShowButton(name); };
}

inline Condition OnlyIn(GameMode mode) {
  return [mode] { return InMode(mode); };
}

inline bool Always() { return true; }
inline bool Never() { return false; }

template <class Request>
bool WindowHasNews() {
  const auto window = shell::WindowFor<Request>();
  return window && window->CanShowRedDot();
}

}  // namespace ladle::hud
