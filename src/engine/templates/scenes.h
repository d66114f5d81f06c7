// Scenes: templates that are loaded on top of each other and unloaded by name.
// The scene "Game" is the template game_scene.xml. All changes take effect when a frame begins.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/host.h"
#include "engine/scene/node.h"

namespace ladle::engine {

enum class LoadMode { Additive, Single };

// A load that has been asked for.
class SceneLoad {
 public:
  static constexpr float kReadyProgress = 0.9f;

  // 0 until its template is read, then kReadyProgress until it is activated, then 1.
  float Progress() const { return progress_; }
  bool IsDone() const { return progress_ == 1; }

  void AllowActivation(bool allow) { allowed_ = allow; }

 private:
  friend class SceneManager;

  std::string name_;
  LoadMode mode_ = LoadMode::Additive;
  float progress_ = 0;
  bool allowed_ = true;
};

class SceneManager {
 public:
  SceneManager();

  bool Exists(std::string_view name) const;

  // A single load replaces every loaded scene; what was made persistent stays.
  std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Additive);
  void Unload(std::string name);

  // The root of a loaded scene, or none.
  Node* Find(std::string_view name) const;

 private:
  void BeginFrame();
  void Advance(SceneLoad& load);

  Host host_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<Handle<Node>> unloads_;
  std::vector<Handle<Node>> loaded_;
};

SceneManager& Scenes();

// Takes a node out of its scene, so that it outlasts every load.
void MakePersistent(Node& node);

}  // namespace ladle::engine
