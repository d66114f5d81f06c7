#include "clubs/windows/toggle_club_group.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/tween/motions.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::clubs {

void ToggleClubGroup::AddListener(engine::Host& owner, std::function<void(bool)> callback) {
  owner.Keep(toggle_.onChanged.Connect([this, callback = std::move(callback)](bool on) {
    engine::Node& tab = toggle_.GetNode();
    engine::KillTweens(tab);
    if (on) shell::AudioMgr::PlaySound(shell::SoundName::TouchDown);
    engine::ValueTo(
        tab, [&tab] { return tab.Scale().x; }, [this](float scale) { Size(scale); }, on ? kOnScale : 1.0F,
        kSeconds);
    if (callback) callback(on);
  }));
}

void ToggleClubGroup::SetScale() {
  engine::KillTweens(toggle_.GetNode());
  Size(kOnScale);
}

void ToggleClubGroup::Size(float scale) {
  engine::Node& tab = toggle_.GetNode();
  tab.SetScale(scale);
  tab.SetGrow(scale);
}

}  // namespace ladle::clubs
