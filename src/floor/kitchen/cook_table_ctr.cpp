/*
 * Runs one cooking place of a machine, from the box that a tap opens to the dish that is made
 * there. On an ordinary machine the work clip runs between StartWork and EndWork. On a self-making
 * one, EndWork starts the growth instead, and Update carries it on until the time is up. SetData
 * must come before any tap or work, since those paths use machine_.
 */
#include "floor/kitchen/cook_table_ctr.h"

#include <string>

#include "core/guide/guide_flags.h"
#include "engine/draw/rig.h"
#include "engine/runtime/frame_time.h"
#include "floor/effects/floor_effects.h"
#include "floor/effects/pop_in.h"
#include "floor/effects/progress_ring.h"
#include "floor/effects/taps.h"
#include "floor/guests/guest_base.h"
#include "floor/kitchen/machine_ctr.h"
#include "floor/rules/chance.h"
#include "floor/rules/staff_skills.h"

namespace ladle::floor {
namespace {

constexpr std::string_view kIdleClip = "idle";
constexpr std::string_view kWorkClip = "work";
constexpr Vec2 kWorktop{0, 0.5f};
// A growing dish plays the work clip at its drawn pace when it takes this many seconds.
constexpr float kGrowTimeOfTheClip = 5;

}  // namespace

void CookTableCtr::Load(const Attributes& attributes) {
  cookingPos_ = attributes.Vector("cookingPos");
  // Turns the cook from its standing place towards the table, unless the map names a direction. It
  // needs cookingPos_ from the line above.
  cookingFacing_ = Facing::Towards(cookingPos_, GetNode().Position())
                       .OverriddenBy(attributes, "cookingDir", "cookingFaceDir");
}

void CookTableCtr::Bind() {
  rig_ = &Find<engine::Rig>("skeletonMachine");
  ring_ = &Find<ProgressRing>("goMakeProgress");
  OnTap(*this, "btBox", [this] { ClickActivityMachine(); });
  OnTap(*this, "btMachine", [this] { machine_->ClickShowUpgrade(); });
}

void CookTableCtr::SetData(MachineCtr& machine, std::string_view rig, std::string_view skin, bool isOpen) {
  machine_ = &machine;
  isUnlock_ = isOpen;
  rig_->SetRig(rig);
  if (!skin.empty()) rig_->SetSkin(skin);
  rig_->Play(kIdleClip, true);
  // The clip's events matter only to a machine that makes its dishes by itself.
  if (!machine.isSelfMake()) return;
  Keep(rig_->eventReached.Connect([this](const std::string& event) {
    if (event == "yan") FloorEffects::ShowEffSpawnYan(GetMachinePos(), 0.5f);
  }));
}

void CookTableCtr::ShowMachine(bool isShow) {
  isShown_ = isShow;
  Find("objMachine").SetActive(isShow && isUnlock_);
  Find("objBox").SetActive(IsBoxed());
  // The arrow belongs to step 1 of the guide, which the tap on the box moves on to 2.
  Find("guideArrow").SetActive(IsBoxed() && core::guide::GuideUnlockMachine.Get() == 1);
}

void CookTableCtr::ClickActivityMachine() {
  constexpr float kPopSeconds = 0.25f;
  if (!IsBoxed()) return;
  // Set before the machine refreshes its state, so that the refresh finds this place unlocked.
  isUnlock_ = true;
  if (core::guide::GuideUnlockMachine.Get() == 1) core::guide::GuideUnlockMachine.Set(2);
  machine_->RefreshMachineState();
  PopIn(Find("objMachine"), kPopSeconds);
  CelebrateActivation(GetNode().Position());
}

Vec2 CookTableCtr::GetMachinePos() const { return GetNode().Position() + kWorktop; }

void CookTableCtr::Claim(GuestBase& guest) { guest_ = guest; }

void CookTableCtr::StartWork() {
  if (!machine_->isSelfMake()) rig_->Play(kWorkClip, true);
}

void CookTableCtr::EndWork(CharacterType cook) {
  // The claim ends on both paths, so a self-making place drops its guest before its next dish has
  // grown.
  guest_ = nullptr;
  if (machine_->isSelfMake()) return ResetGrowState(cook);
  rig_->Play(kIdleClip, true);
}

void CookTableCtr::ResetGrowState(CharacterType cook) {
  // An instant dish leaves growth_ empty, so Update has nothing to do and no ring appears.
  if (Chance(GetEquipInstantCookingPercent(cook))) return FloorEffects::ShowEffInstant(GetMachinePos());
  growth_ = Growth{.pace = GetEquipCookingFasterPercent(cook)};
  ring_->Show(machine_->FoodIcon());
  // The clip plays once, and the idle clip waits behind it in a loop.
  rig_->Play(kWorkClip, false);
  rig_->Queue(kIdleClip, true);
}

void CookTableCtr::Update() {
  if (!growth_) return;
  // An upgrade may shorten the time while the dish grows.
  const float growTime = machine_->GetCookingTime(true);
  // Pace stretches the clock, not the target: at pace 1.25 a dish of 10 seconds is ready after 8.
  growth_->seconds += engine::Time().Delta() * growth_->pace;
  // If the time drops from 10 to 5 seconds when 4 have passed, the ring jumps from 0.4 to 0.8.
  ring_->SetProgress(growth_->seconds / growTime);
  // Fits the clip to the real duration: pace 1.25 and 10 seconds give a rate of 1.25 * 5 / 10 =
  // 0.625.
  rig_->SetRate(growth_->pace * kGrowTimeOfTheClip / growTime);
  if (growth_->seconds < growTime) return;
  growth_.reset();
  ring_->Hide();
  // The rate applies to the rig, so the idle clip would otherwise keep the pace of the last dish.
  rig_->SetRate(1);
}

}  // namespace ladle::floor
