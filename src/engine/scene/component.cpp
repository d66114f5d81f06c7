/*
 * Moves a component through its life: Settle compares its flags with its node's and calls the
 * hooks that are due, and Destroy ends what Settle created.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/runtime/guard.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace ladle::engine {

void Component::SetActive(bool active) const { node_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Settle();
}

bool Component::CanRunRoutines() const { return node_->IsActiveInHierarchy(); }

void Component::Settle() {
  if (!IsAlive()) return;
  if (node_->IsActiveInHierarchy() && !std::exchange(created_, true)) Guarded([this] { OnCreate(); });
  if (!node_->IsActiveInHierarchy()) StopAllRoutines();

  const bool run = enabled_ && node_->IsActiveInHierarchy();
  // The flag changes before the hook runs, so a nested Settle that wants the same state returns
  // here and no hook runs twice.
  if (std::exchange(running_, run) == run) return;
  if (run) Service<Stage>().Enlist(*this);
  Guarded([&] { run ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
  if (std::exchange(created_, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace ladle::engine
