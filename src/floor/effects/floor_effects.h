// The floor's bursts, floating words and sounds. Positions are in the world.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/singleton.h"
#include "floor/names.h"
#include "shell/audio/audio_names.h"

namespace ladle::floor {

class FloorEffects : public engine::Component, public engine::Singleton<FloorEffects> {
 public:
  // Silent while a summer mini-game covers the floor.
  static void PlaySound(shell::SoundName sound);

  // On its way up, the figure keeps clear of `clearOf`. One that would rise from where another has just
  // begun waits until that one is out of its way.
  static void ShowEffPayment(Vec2 pos, const Long3& amount,
                             std::optional<engine::Rect> clearOf = std::nullopt);
  // The puff in which things and people come and go.
  static void ShowEffSpawnYan(Vec2 pos, float scale = 1);
  static void ShowEffUpgradeMachine(Vec2 pos);
  static void ShowEffInstant(Vec2 pos);
  static void ShowEffPerfect(Vec2 pos);
  static void ShowEffMythic(Vec2 pos);
  static void ShowEffDouble(Vec2 pos);

 protected:
  void OnCreate() override;

 private:
  static Node& Place(std::string_view templateName, Vec2 pos);
  Node& GetEffUpgradeMachine();
  Node& GrowPool();

  // An upgrade button can be held down, so this effect is pooled.
  std::vector<Node*> effUpgradeMachineList_;

  // Where figures last rose from, and when each place is free for the next.
  struct PaymentPlace {
    Vec2 at;
    double freeAt;
  };
  std::vector<PaymentPlace> paymentPlaces_;
};

}  // namespace ladle::floor
