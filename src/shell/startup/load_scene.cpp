/*
 * Loads and unloads scenes by the names of SceneName's members and remembers which were asked for.
 * The remembered pair is held in a service, where the loading screen can read what to load after
 * itself.
 */
#include "shell/startup/load_scene.h"

#include <boost/describe/enum_to_string.hpp>

#include "base/log.h"
#include "engine/runtime/service.h"

namespace ladle::shell {
namespace {

struct WantedScenes {
  SceneName main = SceneName::StartHUD;
  std::optional<SceneName> extra;
};

WantedScenes& Wanted() { return engine::Service<WantedScenes>(); }

}  // namespace

// A value that is no member gives an empty string.
std::string ToString(SceneName scene) { return boost::describe::enum_to_string(scene, ""); }

SceneName LoadScene::sceneName() { return Wanted().main; }
std::optional<SceneName> LoadScene::addSceneName() { return Wanted().extra; }

bool LoadScene::CanLoad(SceneName name) { return engine::Scenes().Exists(ToString(name)); }

void LoadScene::LoadSceneLoadingHud(SceneName name, std::optional<SceneName> addName) {
  base::LogInfo("Load Scene Name: {}", ToString(name));
  // Set before the loading screen is asked for, since that screen works from it. Both fields are
  // replaced, so an extra scene from an earlier call does not linger.
  Wanted() = {name, addName};
  // LoadSceneAdd leaves the wanted scenes alone, so LoadingHUD does not take the place of the
  // scene it is to load.
  LoadSceneAdd(SceneName::LoadingHUD);
}

std::shared_ptr<engine::SceneLoad> LoadScene::LoadSceneAsync(SceneName name) {
  base::LogInfo("Load SceneAsync Name: {}", ToString(name));
  Wanted().main = name;
  return engine::Scenes().Load(ToString(name));
}

void LoadScene::LoadSceneAdd(SceneName name) { engine::Scenes().Load(ToString(name)); }
void LoadScene::UnLoadSceneAsync(SceneName name) { engine::Scenes().Unload(ToString(name)); }

void LoadScene::LoadNewScene(SceneName name) {
  Wanted().main = name;
  engine::Scenes().Load(ToString(name), engine::LoadMode::Single);
}

}  // namespace ladle::shell
