#include "floor/effects/floor_effects.h"

#include <string>

#include "core/settings/game_setting.h"
#include "core/summer/summer_event_mgr.h"
#include "core/texts/language_mgr.h"
#include "engine/templates/templates.h"
#include "floor/effects/payment_ctr.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::floor {
namespace {

using shell::SoundName;

constexpr int kPooledUpgradeEffects = 15;
constexpr engine::Color kInstantColor = engine::Color::Rgb(0x9BDBFA);
constexpr engine::Color kDoubleColor = engine::Color::Rgb(0xA9E56E);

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
  Place("PaymentCtr", pos)
      .Get<PaymentCtr>()
      ->SetData("<sprite=0>+" + amount.ToDisplayString(), engine::kWhite, clearOf);
  PlaySound(SoundName::GetCoins2);
}

void FloorEffects::ShowEffSpawnYan(Vec2 pos, float scale) { Place("EffPuff", pos).SetScale(scale); }

void FloorEffects::ShowEffUpgradeMachine(Vec2 pos) {
  Node& effect = Instance()->GetEffUpgradeMachine();
  effect.SetAnchoredPosition(pos);
  effect.SetActive(true);
}

Node& FloorEffects::GetEffUpgradeMachine() {
  for (Node* effect : effUpgradeMachineList_) {
    if (!effect->IsActive()) return *effect;
  }
  return GrowPool();
}

Node& FloorEffects::GrowPool() {
  return *effUpgradeMachineList_.emplace_back(&engine::Instantiate("EffUpgradeMachine", GetNode(), false));
}

void FloorEffects::ShowEffInstant(Vec2 pos) {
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
