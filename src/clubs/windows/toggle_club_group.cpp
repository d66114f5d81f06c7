#include "clubs/windows/toggle_club_group.h"

#include <utility>

#include "engine/tween/motions.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::clubs {

ToggleClubGroup::ToggleClubGroup(engine::Toggle& toggle) : toggle_(toggle) {
  for (const auto& child : toggle.GetNode().Children()) parts_.push_back({child.get(), child->Margin()});
}

void ToggleClubGroup::AddListener(engine::Host& owner, std::function<void(bool)> callback) {
  owner.Keep(toggle_.onChanged.Connect([this, callback = std::move(callback)](bool on) {
    engine::Node& tab = toggle_.GetNode();
    engine::KillTweens(tab);
    if (on) shell::AudioMgr::PlaySound(shell::SoundName::TouchDown);
    engine::ValueTo(
        tab, [this] { return scale_; }, [this](float scale) { Size(scale); }, on ? kOnScale : 1.0F, kSeconds);
    if (callback) callback(on);
  }));
}

void ToggleClubGroup::SetScale() {
  engine::KillTweens(toggle_.GetNode());
  Size(kOnScale);
}

// The tab's share of the row is its width at rest times its scale; what it shows is laid out at its width at
// rest and drawn at the scale, so that it fills that share.
void ToggleClubGroup::Size(float scale) {
  scale_ = scale;
  engine::Node& tab = toggle_.GetNode();
  tab.SetGrow(scale);
  const float spare = tab.Size().x * (1 - 1 / scale) / 2;
  for (const Part& part : parts_) {
    engine::Insets margin = part.margin;
    margin.left += spare;
    margin.right += spare;
    part.node->SetMargin(margin);
    part.node->SetScale(scale);
  }
}

}  // namespace ladle::clubs
