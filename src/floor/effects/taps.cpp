/*
 * Ties button taps to actions through connections that the owning component keeps, and bundles the
 * feedback, task count and closing of the machine bubble that follow an activation.
 */
#include "floor/effects/taps.h"

#include <utility>

#include "core/native/native_bridge.h"
#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "engine/ui/button.h"
#include "floor/effects/floor_effects.h"

namespace ladle::floor {

void OnTap(engine::Component& owner, std::string_view buttonName, std::function<void()> action) {
  owner.Keep(owner.Find<engine::Button>(buttonName).onClick.Connect(std::move(action)));
}

void Vibrate() {
  if (DataMgr::VibrationsOn()) core::NativeBridge::Vibrate();
}

void CloseMachineBubble() { core::Open(core::CloseMachineBubbleRequest{}); }

// Counts one activation per call with no check for repeats, so a caller must let each new thing
// through once.
void CelebrateActivation(Vec2 pos, shell::SoundName sound) {
  Vibrate();
  DataMgr::UpdateTaskProgress(core::TaskType::Activate, 1);
  FloorEffects::PlaySound(sound);
  FloorEffects::ShowEffSpawnYan(pos);
  CloseMachineBubble();
}

}  // namespace ladle::floor
