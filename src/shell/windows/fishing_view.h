// The fishing game covers the floor's UI, so while it runs windows and flying icons show in its own.
#pragma once

#include "core/data/feature_state.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"

namespace ladle::shell {

struct FishingUi {
  engine::Handle<engine::Node> uiView;  // set by the fishing scene
};

// None unless the player is fishing.
inline engine::Node* FishingView() {
  return core::Flags().isInFishing ? engine::Service<FishingUi>().uiView.Get() : nullptr;
}

// As the fishing game closes: the windows shown in its view go back where they were made, open or closing,
// and those shown from now on stay there.
void CloseFishingView();

}  // namespace ladle::shell
