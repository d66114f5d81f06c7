// Icons that fly from where a reward was earned to the counter that receives it.
//
// Positions are in screen space: see Utils::ScreenCenterOf and engine::WorldToScreen. Where there is no
// HUD to fly to, nothing flies, and a notification that waits for the arrival is raised at once.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace ladle::shell {

enum class ResType {
  Gold,
  Gem,
  Pur2X,
  Pur5X,
  SmallBox,
  BigBox,
  EventBox,
  FurnitureTicket,
  ClubBox,
  PetFood,
  Oxygen,
  SummerPassExp,
  BaitNormal,
  BaitPremium
};

// The icons fly on its node.
class UIFlyMgr : public engine::Component, public engine::Singleton<UIFlyMgr> {
 public:
  static constexpr int kBurstCount = 15;

  // One icon. On arrival they raise GemChange, MerchantGemChange, nothing and AddPassExp.
  static void CreateGemsFly(engine::Vec2 position);
  static void CreateMerchantGemsFly(engine::Vec2 position);
  static void CreateOxygenFly(engine::Vec2 position);
  static void CreateStarFly(engine::Vec2 position, std::string_view sprite);

  // A burst that scatters first. For gold and gems, at most 30 icons.
  static void CreatFlyRes(ResType resType, engine::Vec2 origin = {}, int count = kBurstCount);

  // With `isRes` to the counter, otherwise to the feature's button.
  static void CreatFlyFurnitureTicket(engine::Vec2 origin, bool isRes, int count);
  static void CreatFlyGoldKey(engine::Vec2 origin, bool isRes, int count);
  static void CreatFlyPetFood(engine::Vec2 origin, int count);
  static void CreateSummerFly(ResType resType, engine::Vec2 origin, int count);

  // One icon that grows on its way.
  static void CreatFlyPurBoostIcon(ResType resType, const engine::Node& from);
  static void CreatFlyBoxIcon(ResType resType, const engine::Node& from);

 protected:
  void Bind() override { SetInstance(this); }
};

}  // namespace ladle::shell
