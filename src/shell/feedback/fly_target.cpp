/*
 * Keeps the loaded targets in one shared map, by place and in the order of loading, so that a
 * reward's destination can be found from its FlyPlace alone. Bind adds a target, and nothing has
 * to remove it: each lookup first drops the handles that have gone dead.
 */
#include "shell/feedback/fly_target.h"

#include <map>
#include <ranges>
#include <vector>

#include <boost/describe/enum_from_string.hpp>

#include "engine/runtime/service.h"
#include "engine/tween/motions.h"

namespace ladle::shell {
namespace {

using FlyTargets = std::map<FlyPlace, std::vector<engine::Handle<FlyTarget>>>;

std::vector<engine::Handle<FlyTarget>>& LiveTargets(FlyPlace place) {
  auto& targets = engine::Service<FlyTargets>()[place];
  std::erase_if(targets, [](const auto& target) { return !target; });
  return targets;
}

}  // namespace

engine::Handle<FlyTarget> FlyTarget::At(FlyPlace place) {
  const auto& targets = LiveTargets(place);
  for (const auto& target : targets | std::views::reverse) {
    if (target->IsActiveAndEnabled()) return target;
  }
  return targets.empty() ? nullptr : targets.back();
}

void FlyTarget::Load(const engine::Attributes& attributes) {
  if (!boost::describe::enum_from_string(attributes.Text("flyPlace").c_str(), place_))
    attributes.Reject("flyPlace");
}

void FlyTarget::Bind() {
  restingScale_ = GetNode().Scale();
  LiveTargets(place_).emplace_back(this);
}

void FlyTarget::Pulse() const {
  const bool swells = place_ == FlyPlace::MerchantGems || place_ == FlyPlace::SummerDive;
  engine::KillTweens(GetNode());
  // A pulse may be cut off halfway, so the scale is put back before the next one starts; otherwise
  // repeated calls would drift.
  GetNode().SetScale(restingScale_);
  // The two Yoyo loops are the way out and the way back, 0.05 seconds each.
  engine::ScaleTo(GetNode(), swells ? restingScale_ * 1.1f : engine::Vec2{0.75f, 0.75f}, 0.05f)
      .SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace ladle::shell
