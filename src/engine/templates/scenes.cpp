/*
 * Collects requests to load and unload scenes and carries them out when the frame loop begins a
 * frame, unloads first, then loads in the order they came. A load whose activation is held back
 * stays in the list and is tried again on the next frame.
 */
#include "engine/templates/scenes.h"

#include <utility>

#include "engine/runtime/frame_loop.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/service.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"

namespace ladle::engine {
namespace {

std::string SceneTemplate(std::string_view name) { return std::string(name) + "Scene"; }

void DestroyScenes(const std::vector<Handle<Node>>& scenes) {
  for (const Handle<Node>& scene : scenes) {
    if (scene) scene->DestroyNow();
  }
}

}  // namespace

SceneManager::SceneManager() {
  host_.Keep(Service<FrameLoop>().begin.Connect([this] { BeginFrame(); }));
}

bool SceneManager::Exists(std::string_view name) const { return Templates().Has(SceneTemplate(name)); }

std::shared_ptr<SceneLoad> SceneManager::Load(std::string name, LoadMode mode) {
  auto load = loads_.emplace_back(std::make_shared<SceneLoad>());
  load->name_ = std::move(name);
  load->mode_ = mode;
  return load;
}

// The name is looked up at once, so a load still waiting is not cancelled. An unknown name leaves
// an empty handle, which DestroyScenes skips.
void SceneManager::Unload(std::string name) { unloads_.emplace_back(Find(name)); }

Node* SceneManager::Find(std::string_view name) const {
  for (const Handle<Node>& scene : loaded_) {
    if (scene && scene->Name() == name) return scene.Get();
  }
  return nullptr;
}

void SceneManager::BeginFrame() {
  if (unloads_.empty() && loads_.empty()) return;
  // The list is emptied first, so an Unload called during the destruction waits for the next
  // frame.
  DestroyScenes(std::exchange(unloads_, {}));
  // A copy, since a scene that starts here may call Load and change the list.
  for (const auto& load : std::vector(loads_)) {
    try {
      Advance(*load);
    } catch (...) {
      LogCurrentException();
      // Dropped, or it would fail again every frame.
      std::erase(loads_, load);
    }
  }
  std::erase_if(loads_, [](const auto& load) { return load->IsDone(); });
  std::erase_if(loaded_, [](const Handle<Node>& scene) { return !scene; });
}

void SceneManager::Advance(SceneLoad& load) {
  const Blueprint& blueprint = Templates().Get(SceneTemplate(load.name_));
  load.progress_ = SceneLoad::kReadyProgress;
  if (!load.allowed_) return;

  // Only after Get has succeeded: a broken template leaves the old scenes standing.
  if (load.mode_ == LoadMode::Single) DestroyScenes(std::exchange(loaded_, {}));
  // Added inactive, so that its name and its place in the list are set before it runs.
  Node& scene = StageRoot().AddChild(blueprint, false);
  scene.SetName(load.name_);
  loaded_.emplace_back(scene);
  load.progress_ = 1;
  scene.SetActive(true);
}

SceneManager& Scenes() { return Service<SceneManager>(); }

void MakePersistent(Node& node) { node.SetParent(Service<Stage>().Persistent()); }

}  // namespace ladle::engine
