// One track in the adventure window: its keys, its lock until the player has come far enough, and the way to
// its levels. Attribute: eventIndex, the track.
#pragma once

#include "base/signal.h"
#include "core/codes/adventure_track.h"
#include "shell/windows/view.h"

namespace ladle::events {

class ItemAdventureCtr : public shell::View {
 public:
  void RefreshHud();

 protected:
  void Load(const engine::Attributes& attributes) override;
  void Bind() override;
  void OnEnable() override;
  void OnDisable() override { purchases_ = {}; }

 private:
  core::AdventureTrack eventIndex_ = core::AdventureTrack::Ring;
  base::Subscription purchases_;
};

}  // namespace ladle::events
