// The one road by which scenes are changed.
#pragma once

#include <memory>
#include <optional>

#include "engine/templates/scenes.h"
#include "shell/startup/scene_name.h"

namespace ladle::shell {

class LoadScene {
 public:
  // The scene last asked for, but for plain additions; and one for the loading screen to add after it.
  static SceneName sceneName();
  static std::optional<SceneName> addSceneName();

  // Whether the game has that scene.
  static bool CanLoad(SceneName name);

  // Shows the start-up loading screen, which loads `name`.
  static void LoadSceneLoadingHud(SceneName name, std::optional<SceneName> addName = {});

  static std::shared_ptr<engine::SceneLoad> LoadSceneAsync(SceneName name);
  static void LoadSceneAdd(SceneName name);
  static void UnLoadSceneAsync(SceneName name);

  // In place of every loaded scene.
  static void LoadNewScene(SceneName name);
};

}  // namespace ladle::shell
