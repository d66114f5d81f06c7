/*
 * Plays the hatching of an egg, and lists the pets that an egg quality can give. HatchEggWindow
 * runs as a chain in which each step starts the next: the canvas fades in, the egg rig plays, its
 * "huanka" event brings up the pet's cell, and after the showcase and a rest the canvas fades out
 * and the window closes. The Back key is blocked from the first step until the window is hidden.
 * EggHelpWindow builds one cell for each pet of the pool, and a click on a cell opens the preview.
 */
#include "inventory/equipment/hatch_egg_window.h"

#include <string>

#include "core/data/data_mgr.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/image.h"
#include "engine/draw/rig.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "inventory/equipment/equip_item.h"
#include "inventory/equipment/showcase.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/windows/back_key.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;

constexpr float kFade = 0.2f;
constexpr float kRest = 1.5f;
constexpr int kUpperRow = 3;

}  // namespace

void HatchEggWindow::Initialized() {
  // Connected here and not in OnShowSetData, where each showing would add one more connection and
  // the event would show the pet several times.
  Keep(Find<engine::Rig>("eggRig").eventReached.Connect([this](const std::string& name) {
    if (name == "huanka") ShowHatchEgg();
  }));
}

void HatchEggWindow::OnShowSetData(const Request& request) {
  shell::BackKey::SetCantUseBackspaceClose(true);
  auto& canvas = Find<engine::CanvasGroup>("viewHatch");
  canvas.SetAlpha(0);
  SetShown("eggRig", false);
  SetShown("itemHatchEgg", false);
  auto& glow = Find<engine::Image>("iGuang");
  glow.SetAlpha(0);
  // Skins are named by number from 1, so a quality with the value 0 takes skin "1".
  const std::string skin = std::to_string(static_cast<int>(request.egg.quality) + 1);
  // The skin is captured by value because the callback runs after this method has returned.
  engine::FadeTo(canvas, 1, kFade).OnComplete([this, skin] {
    auto& rig = Find<engine::Rig>("eggRig");
    rig.SetActive(true);
    rig.SetSkin(skin);
    rig.Play("ka", false);
  });
}

void HatchEggWindow::ShowHatchEgg() {
  shell::AudioMgr::PlaySound(shell::SoundName::ForgeEquip);
  auto& cell = Find<EquipItem>("itemHatchEgg");
  cell.SetData(std::make_shared<core::EquipAttr>(GetRequest().pet), EquipShowType::HatchedEgg);
  PlayShowcase(cell.GetNode(), [this] {
    auto& glow = Find<engine::Image>("iGuang");
    // A fade still running on the glow would compete with the new one for its alpha.
    engine::KillTweens(glow);
    engine::FadeTo(glow, 1, kFade);
    Invoke(kRest, [this] { CloseForgeEquip(); });
  });
}

void HatchEggWindow::CloseForgeEquip() {
  engine::FadeTo(Find<engine::CanvasGroup>("viewHatch"), 0, kFade).OnComplete([this] { CloseWindow(); });
}

// Undoes the block set in OnShowSetData, which would otherwise outlast this window.
void HatchEggWindow::WindowHided() { shell::BackKey::SetCantUseBackspaceClose(false); }

void EggHelpWindow::OnShowSetData(const Request& request) {
  engine::Node& up = Find("viewContentUp");
  engine::Node& down = Find("viewContentDown");
  // The loop below only adds, so cells of an earlier showing have to go first.
  up.DestroyChildrenNow();
  down.DestroyChildrenNow();
  const core::DataEquip::Pool pets = DataMgr::dataEquip().GetAllPetForQuality(request.quality);
  for (int index = 0; index < static_cast<int>(pets.size()); ++index) {
    // With five pets, indices 0 to 2 go into the upper row, 3 and 4 into the lower.
    engine::Node& row = engine::Instantiate("ItemPetHelpCtr", index < kUpperRow ? up : down);
    row.SetName("pet" + std::to_string(index));
    row.Get<ItemPetHelpCtr>()->SetData(*pets[index]);
  }
  down.SetActive(pets.size() > kUpperRow);
}

void ItemPetHelpCtr::OnStart() {
  OnClick("iBack", [this] {
    // Guards a click that comes before SetData has given the cell a row.
    if (!petData_) return;
    core::Open(core::EquipPreInfoRequest{
        core::EquipAttr{.id = petData_->Group, .quality = petData_->Quality, .type = petData_->Type}});
  });
}

void ItemPetHelpCtr::SetData(const core::GameDatas::Equip& petData) {
  // Only the address is kept and is read again on a click, so the row must outlive this cell.
  petData_ = &petData;
  const int id = petData.Group;
  Find<shell::MyText>("tPetName").SetT([id](shell::MyText& text) {
    text.SetText(DataMgr::dataEquip().GetEquipName(id));
  });
  const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(petData.Quality);
  SetSprite("iBack", look.equipBg);
  SetSprite("iLvBack", look.equipTopLeftBg);
  SetSprite("iNameBack", look.equipTitleBg);
  SetSprite("iPetIcon", core::Settings().GetEquipIcon(petData.IconName));
  SetActive(true);
}

}  // namespace ladle::inventory
