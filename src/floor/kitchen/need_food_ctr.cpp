/*
 * Shows how many portions of one dish a guest still waits for, counting down with each delivery
 * and shrinking away at the last.
 */
#include "floor/kitchen/need_food_ctr.h"

#include <string>

#include "core/records/bean_chapter.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "floor/effects/pop_in.h"

namespace ladle::floor {
namespace {

constexpr float kBubbleSeconds = 0.1f;
constexpr float kBubblePulseScale = 0.85f;
constexpr float kBubblePulseSeconds = 0.06f;

}  // namespace

void NeedFoodCtr::SetData(GuestBase& guest, int machineId, int portions) {
  guest_ = &guest;
  machineId_ = machineId;
  // Both counts start equal but fall at different times: AssignPortion lowers foodOrderNum_ when a
  // cook takes a portion, GiveFood lowers foodNum_ on delivery.
  foodNum_ = foodOrderNum_ = portions;
  Find<engine::Sprite>("iFoodIcon").SetSprite(DataMgr::beanChapter().GetFoodIconName(machineId));
  ShowNum();
  PopIn(GetNode(), kBubbleSeconds);
}

void NeedFoodCtr::GiveFood() {
  // An order of 3 shows 2 and then 1; the third delivery reaches 0 and goes on to the shrinking
  // below.
  if (--foodNum_ > 0) {
    ShowNum();
    return Pulse(GetNode(), kBubblePulseScale, kBubblePulseSeconds);
  }
  // The last portion takes the bubble away with its 1 on, rather than show an order for 0.
  engine::KillTweens(GetNode());
  // The node is deactivated, not destroyed, and the order book is not told here.
  engine::ScaleTo(GetNode(), 0.0f, kBubbleSeconds).OnComplete([this] { SetActive(false); });
}

engine::Rect NeedFoodCtr::Area() const {
  const Node& bubble = Find("iBubble");
  return bubble.ToWorld().Bounds(bubble.LocalRect()).Including(GetNode().Position());
}

void NeedFoodCtr::ShowNum() { Find<engine::Label>("tNum").SetText(std::to_string(foodNum_)); }

}  // namespace ladle::floor
