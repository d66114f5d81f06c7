// Marks the HUD counter or button that a kind of reward flies to.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/node.h"

namespace ladle::shell {

BOOST_DEFINE_ENUM_CLASS(FlyPlace, Golds, Gems, MerchantGems, FurTicket, GoldKey, Home, Box, Adventure, Pass,
                        Equip, SummerPass, SummerDive, SummerFish)

// <Image sprite="icons/coin" with="FlyTarget" flyPlace="Golds"/>
class FlyTarget : public engine::Component {
 public:
  // The last loaded of those that show, else of all; it may be absent.
  static engine::Handle<FlyTarget> At(FlyPlace place);
  static bool IsShown(FlyPlace place) { return At(place) && At(place)->IsActiveAndEnabled(); }

  // Bounces once, from its resting scale however often it is called.
  void Pulse() const;

 protected:
  void Load(const engine::Attributes& attributes) override;
  void Bind() override;

 private:
  FlyPlace place_ = FlyPlace::Golds;
  engine::Vec2 restingScale_;
};

}  // namespace ladle::shell
