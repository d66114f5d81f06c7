/*
 * Puts effects under this component's node and plays their sounds, through static calls that reach
 * the one instance, so OnCreate must have run before them. Upgrade bursts are reused from a pool,
 * while the other effects are instantiated for each showing. Payments also note where and when
 * they rise, so that a later one nearby can be held back.
 */
#include "floor/effects/floor_effects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings/game_setting.h"
#include "core/summer/summer_event_mgr.h"
#include "core/texts/language_mgr.h"
#include "engine/runtime/frame_time.h"
#include "engine/templates/templates.h"
#include "floor/effects/payment_ctr.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::floor {
namespace {

using shell::SoundName;

constexpr int kPooledUpgradeEffects = 15;
constexpr engine::Color kInstantColor = engine::Color::Rgb(0x9BDBFA);
constexpr engine::Color kDoubleColor = engine::Color::Rgb(0xA9E56E);
// A figure has risen clear of the place that it started from after this long, and is about this big.
constexpr double kSecondsBetweenPayments = 0.7;
constexpr float kPaymentWidth = 1.4f;
constexpr float kPaymentHeight = 0.5f;

// The effect's template must carry a PaymentCtr, which sets the words moving and later destroys
// the node.
void Announce(Node& effect, std::string_view key, engine::Color color, SoundName sound) {
  effect.Get<PaymentCtr>()->SetData(core::LanguageMgr::GetText(key), color);
  FloorEffects::PlaySound(sound);
}

}  // namespace

void FloorEffects::OnCreate() {
  SetInstance(this);
  for (int i = 0; i < kPooledUpgradeEffects; ++i) GrowPool();
}

void FloorEffects::PlaySound(SoundName sound) {
  if (!core::SummerEventMgr::isInLittleGame()) shell::AudioMgr::PlaySound(sound);
}

Node& FloorEffects::Place(std::string_view templateName, Vec2 pos) {
  Node& effect = engine::Instantiate(templateName, Instance()->GetNode());
  effect.SetAnchoredPosition(pos);
  return effect;
}

void FloorEffects::ShowEffPayment(Vec2 pos, const Long3& amount, std::optional<engine::Rect> clearOf) {
  // The sound comes at once, even if the figure has to wait.
  PlaySound(SoundName::GetCoins2);
  std::string text = "<sprite=0>+" + amount.ToDisplayString();
  FloorEffects& self = *Instance();
  const double now = engine::Time().Now();
  // With the expired places gone, whichever place is found below has a `freeAt` later than `now`.
  std::erase_if(self.paymentPlaces_, [now](const PaymentPlace& place) { return place.freeAt <= now; });
  const auto busy = std::ranges::find_if(self.paymentPlaces_, [pos](const PaymentPlace& place) {
    // Both distances must be small: a figure 1 to the side at the same height is in the way, as 1
    // < 1.4, but one 0.5 higher is not.
    return std::abs(place.at.x - pos.x) < kPaymentWidth && std::abs(place.at.y - pos.y) < kPaymentHeight;
  });
  // A figure shown at 10 on a free spot holds it until 10.7, so a second one there at 10.2 waits
  // half a second.
  const double start = busy == self.paymentPlaces_.end() ? now : busy->freeAt;
  self.paymentPlaces_.push_back({pos, start + kSecondsBetweenPayments});
  // The lambda may run after this call has returned, so it holds copies of all it needs.
  auto show = [pos, text = std::move(text), clearOf] {
    Place("PaymentCtr", pos).Get<PaymentCtr>()->SetData(text, engine::kWhite, clearOf);
  };
  // Exact comparison works here, since `start` is either a copy of `now` or a later `freeAt`.
  if (start == now) return show();
  self.Invoke(static_cast<float>(start - now), std::move(show));
}

void FloorEffects::ShowEffSpawnYan(Vec2 pos, float scale) { Place("EffPuff", pos).SetScale(scale); }

void FloorEffects::ShowEffUpgradeMachine(Vec2 pos) {
  Node& effect = Instance()->GetEffUpgradeMachine();
  // The effect is moved while still hidden, so that it does not appear for a moment at its last
  // place.
  effect.SetAnchoredPosition(pos);
  effect.SetActive(true);
}

Node& FloorEffects::GetEffUpgradeMachine() {
  // The list keeps plain pointers that are read at every search, so a pooled effect must be hidden
  // when it is done, not destroyed.
  for (Node* effect : effUpgradeMachineList_) {
    if (!effect->IsActive()) return *effect;
  }
  // With all effects showing, the pool grows by one and keeps it: a sixteenth at once makes it 16
  // for good.
  return GrowPool();
}

Node& FloorEffects::GrowPool() {
  return *effUpgradeMachineList_.emplace_back(&engine::Instantiate("EffUpgradeMachine", GetNode(), false));
}

void FloorEffects::ShowEffInstant(Vec2 pos) {
  // Only the instant dish adds a puff, at half size, and has a sound of its own; the other three
  // share one.
  ShowEffSpawnYan(pos, 0.5f);
  Announce(Place("EffSpecialDish", pos), "k_floorInstant", kInstantColor, SoundName::InstantFood);
}

void FloorEffects::ShowEffPerfect(Vec2 pos) {
  Announce(Place("EffSpecialDish", pos), "k_floorPerfect", core::Settings().cPerfectFood,
           SoundName::PerfectFood);
}

void FloorEffects::ShowEffMythic(Vec2 pos) {
  Announce(Place("EffSpecialDish", pos), "k_floorMythic", core::Settings().cMythicFood,
           SoundName::PerfectFood);
}

void FloorEffects::ShowEffDouble(Vec2 pos) {
  Announce(Place("EffSpecialDish", pos), "k_floorDouble", kDoubleColor, SoundName::PerfectFood);
}

}  // namespace ladle::floor
