/*
 * Loops the idle animation and breaks it with a look, either when the countdown in times_ runs out
 * or when the held equipment changes. Look draws a new wait each time, so a look caused by a
 * change also puts off the timed one.
 */
#include "shell/feedback/player_look_hand_ctr.h"

#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_equip.h"
#include "engine/draw/rig.h"
#include "engine/runtime/runtime.h"

namespace ladle::shell {

void PlayerLookHandCtr::Load(const engine::Attributes& attributes) {
  animIdle_ = attributes.Text("animIdle", animIdle_);
  animLook_ = attributes.Text("animLook", animLook_);
}

void PlayerLookHandCtr::OnStart() {
  Find<engine::Rig>("").Play(animIdle_, true);
  // times_ starts at 0, so without this the first Update would already look.
  DrawNextLook();
  Keep(core::ChangeNotify::Subscribe(core::ChangeNotifys::EquipHandChange, [this] { Look(); }));
}

void PlayerLookHandCtr::Update() {
  times_ -= engine::Time().Delta();
  if (times_ <= 0) Look();
}

void PlayerLookHandCtr::Look() {
  engine::Rig& figure = Find<engine::Rig>("");
  if (core::DataMgr::beanEquip().GetEquipLeftHand()) {
    figure.Play(animLook_, false);
    // The look plays once; the queued idle then carries on in a loop.
    figure.Queue(animIdle_, true);
  } else {
    figure.Play(animIdle_, true);
  }
  DrawNextLook();
}

void PlayerLookHandCtr::DrawNextLook() {
  constexpr float kTimeMin = 5;
  constexpr float kTimeMax = 10;
  times_ = engine::Rng().Range(kTimeMin, kTimeMax);
}

}  // namespace ladle::shell
