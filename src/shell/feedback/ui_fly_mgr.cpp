/*
 * Flies reward icons to the counters that receive them. The public calls choose a Flight, which is
 * an icon, its destination and its effects on landing, and pass it to FlyOne, FlyGrowing or
 * FlyBurst, which differ only in motion. All three begin with TakeOff, which either makes an icon
 * or settles the flight on the spot, and end with FlyHome, whose completion calls Arrive and
 * destroys the icon. The effects thus wait for the landing, or happen at once when nothing can
 * fly.
 */
#include "shell/feedback/ui_fly_mgr.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/calendar/game_event_mgr.h"
#include "core/notify/change_notify.h"
#include "core/settings/game_setting.h"
#include "engine/draw/image.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/runtime.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/fly_target.h"
#include "shell/widgets/ui_utils.h"
#include "shell/windows/fishing_view.h"

namespace ladle::shell {
namespace {

using core::ChangeNotifys;
using engine::Ease;
using engine::Node;
using engine::Vec2;

constexpr int kLargestBurst = 30;
constexpr float kGrowSeconds = 0.4f;
constexpr float kFlightSeconds = 0.8f;

// Unless told otherwise the target pulses on landing and no notification is raised. The entries of
// FlightOf leave notify empty; the callers that need one build their own Flight.
struct Flight {
  std::string sprite;
  FlyPlace place;
  bool pulses = true;
  std::optional<ChangeNotifys> notify;
};

Flight FlightOf(ResType type) {
  const auto box = [](std::string sprite) { return Flight{std::move(sprite), FlyPlace::Box, false}; };
  const core::GameSetting& settings = core::Settings();
  switch (type) {
    case ResType::Gold:
      return {"icons/coin_big", FlyPlace::Golds};
    case ResType::Gem:
      return {"icons/gem_big", FlyPlace::Gems};
    case ResType::Pur2X:
      return {"icons/bolt", FlyPlace::Golds};
    case ResType::Pur5X:
      return {"emoji:🚀", FlyPlace::Golds};
    case ResType::SmallBox:
      return box(settings.GetBoxIcon(core::BoxType::SmallBox, true));
    case ResType::BigBox:
      return box(settings.GetBoxIcon(core::BoxType::BigBox, true));
    case ResType::EventBox:
      return box(settings.GetEventBoxIcon(core::GameEventMgr::EventIndex(), true));
    case ResType::ClubBox:
      return box(settings.GetBoxIcon(core::BoxType::GuildBox, true));
    case ResType::FurnitureTicket:
      return {"icons/ticket", FlyPlace::FurTicket};
    case ResType::PetFood:
      return {"emoji:🦴", FlyPlace::Equip, false};
    case ResType::Oxygen:
      return {"emoji:🤿", FlyPlace::SummerDive, false};
    case ResType::SummerPassExp:
      return {"emoji:🐚", FlyPlace::SummerPass, false};
    case ResType::BaitNormal:
      return {"emoji:🪱", FlyPlace::SummerFish, false};
    case ResType::BaitPremium:
      return {"emoji:🦐", FlyPlace::SummerFish, false};
  }
  // Each member of ResType has its case above. One added without a case would come here and fly
  // with an empty sprite.
  return {};
}

void Arrive(const Flight& flight) {
  // The target is looked up again on landing, as it may have gone since take-off. The notification
  // does not depend on it and is raised either way.
  if (const auto target = FlyTarget::At(flight.place); target && flight.pulses) target->Pulse();
  if (flight.notify) core::ChangeNotify::OnDataChangeHandle(*flight.notify);
}

// An icon at scale 0; or none, the flight being over, when there is nowhere to fly. What it shows granted is
// on disk before it is drawn.
Node* TakeOff(const Flight& flight, Vec2 from) {
  engine::Prefs().FlushAtFrameEnd();
  Node* parent = FishingView();
  // The fishing view takes the icons when there is one; the manager's own node is the fallback.
  if (!parent && UIFlyMgr::Instance()) parent = &UIFlyMgr::Instance()->GetNode();
  // FlyHome uses the target without checking it, so it may be called only after this test has
  // passed.
  if (!parent || !FlyTarget::IsShown(flight.place)) {
    Arrive(flight);
    return nullptr;
  }
  Node& icon = engine::Instantiate("FlyIcon", *parent);
  icon.Get<engine::Image>()->SetSprite(flight.sprite);
  icon.SetPosition(from);
  icon.SetScale(0);
  return &icon;
}

// Reads the target's position once, so an icon does not follow a counter that moves during the
// flight. The tween is returned for the caller to add its own ease or delay.
engine::Tween FlyHome(Node& icon, const Flight& flight, float seconds) {
  const Vec2 home = Utils::ScreenCenterOf(FlyTarget::At(flight.place)->GetNode());
  // The flight is captured by copy, because the caller's is often a temporary that is gone before
  // the icon lands.
  return engine::MoveTo(icon, home, seconds).OnComplete([&icon, flight] {
    Arrive(flight);
    icon.Destroy();
  });
}

void FlyOne(const Flight& flight, Vec2 from, float popScale, float endScale) {
  Node* icon = TakeOff(flight, from);
  if (!icon) return;
  engine::ScaleTo(*icon, popScale, 0.15f).SetEase(Ease::OutBack);
  // The icon lands at 0.75 seconds, when this change has run for 0.45 of its 1 second. So endScale
  // sets how fast the icon shrinks, not its exact size on landing.
  engine::ScaleTo(*icon, endScale, 1).SetDelay(0.3f);
  FlyHome(*icon, flight, 0.75f).SetEase(Ease::InQuad);
}

// The icon reaches full size after 0.4 seconds, halfway through its flight of 0.8.
void FlyGrowing(const Flight& flight, const Node& from, float scale) {
  Node* icon = TakeOff(flight, Utils::ScreenCenterOf(from));
  if (!icon) return;
  engine::ScaleTo(*icon, scale, kGrowSeconds);
  FlyHome(*icon, flight, kFlightSeconds);
}

float RandomIconScale() { return engine::Rng().Range(0.8f, 1.0f); }

// A point of the unit sphere seen from the front, so that a burst fills its disc.
Vec2 RandomScatter() {
  const float depth = engine::Rng().Range(-1.0f, 1.0f);
  const float angle = engine::Radians(engine::Rng().Range(0.0f, 360.0f));
  const auto distance = static_cast<float>(engine::Rng().Range(300, 500));
  // The root shortens the distance by depth: at a distance of 400, depth 0 gives 400, depth 0.6
  // gives 320 and depth 1 gives 0.
  return Vec2{std::cos(angle), std::sin(angle)} * (std::sqrt(1 - depth * depth) * distance);
}

void FlyBurst(const Flight& flight, Vec2 origin, int count) {
  constexpr float kStagger = 0.03f;
  constexpr float kScatterSeconds = 0.4f;
  // Counting down makes the first icon leave last: of 15, it waits 0.45 seconds and the last one
  // made waits 0.03. A count of zero or less flies nothing and raises nothing.
  for (int i = count; i > 0; --i) {
    Node* icon = TakeOff(flight, origin);
    // TakeOff has already called Arrive, so stopping here gives one arrival for the whole burst,
    // not one for each icon.
    if (!icon) return;
    const float delay = static_cast<float>(i) * kStagger;
    // Has no delay, unlike the moves: the icons swell together at the origin, then leave one after
    // another.
    engine::ScaleTo(*icon, RandomIconScale(), kGrowSeconds);
    engine::LocalMoveTo(*icon, icon->LocalPosition() + RandomScatter(), kScatterSeconds).SetDelay(delay);
    // Starts when the scatter ends, so that the two moves do not pull at the icon together. In a
    // burst of 15 the last landing comes at 0.45 + 0.4 + 0.8 = 1.65 seconds.
    FlyHome(*icon, flight, kFlightSeconds).SetDelay(delay + kScatterSeconds);
  }
}

}  // namespace

void UIFlyMgr::CreateGemsFly(Vec2 position) {
  AudioMgr::PlaySound(SoundName::GetGems);
  FlyOne({"icons/gem_big", FlyPlace::Gems, true, ChangeNotifys::GemChange}, position, 0.7f, 0.5f);
}

void UIFlyMgr::CreateMerchantGemsFly(Vec2 position) {
  FlyOne({"icons/gem:teal", FlyPlace::MerchantGems, true, ChangeNotifys::MerchantGemChange}, position, 0.7f,
         0.2f);
}

void UIFlyMgr::CreateOxygenFly(Vec2 position) {
  // Takes only the sprite from the table, so here the target pulses, which the table's own Oxygen
  // flight does not ask for.
  FlyOne({FlightOf(ResType::Oxygen).sprite, FlyPlace::SummerDive}, position, 0.7f, 0.2f);
}

void UIFlyMgr::CreateStarFly(Vec2 position, std::string_view sprite) {
  FlyOne({std::string(sprite), FlyPlace::Pass, true, ChangeNotifys::AddPassExp}, position, 1, 0.7f);
}

void UIFlyMgr::CreatFlyRes(ResType resType, Vec2 origin, int count) {
  // A count of 200 flies 30 icons, and a count of 12 flies 12.
  FlyBurst(FlightOf(resType), origin, std::min(count, kLargestBurst));
}

void UIFlyMgr::CreatFlyFurnitureTicket(Vec2 origin, bool isRes, int count) {
  FlyBurst({FlightOf(ResType::FurnitureTicket).sprite, isRes ? FlyPlace::FurTicket : FlyPlace::Home}, origin,
           count);
}

void UIFlyMgr::CreatFlyGoldKey(Vec2 origin, bool isRes, int count) {
  FlyBurst({"icons/key", isRes ? FlyPlace::GoldKey : FlyPlace::Adventure}, origin, count);
}

void UIFlyMgr::CreatFlyPetFood(Vec2 origin, int count) {
  FlyBurst(FlightOf(ResType::PetFood), origin, count);
}

void UIFlyMgr::CreateSummerFly(ResType resType, Vec2 origin, int count) {
  // Pass experience flies 15 icons whatever the amount; for the other types the count is the
  // number of icons.
  FlyBurst(FlightOf(resType), origin, resType == ResType::SummerPassExp ? kBurstCount : count);
}

void UIFlyMgr::CreatFlyPurBoostIcon(ResType resType, const Node& from) {
  FlyGrowing(FlightOf(resType), from, RandomIconScale());
}

void UIFlyMgr::CreatFlyBoxIcon(ResType resType, const Node& from) {
  FlyGrowing(FlightOf(resType), from, 0.7f);
}

}  // namespace ladle::shell
