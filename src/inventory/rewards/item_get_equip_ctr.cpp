/*
 * Sets up an item's card and animates it in and out. Each set-up goes through SetBacks, which
 * resets the optional parts and hides the card, and then turns on what its kind needs; one of the
 * reveals has to follow before the card can be seen. The reveals run scale and alpha tweens side
 * by side, and Show adds a move to endPos_. Their callbacks hang on the fade alone.
 */
#include "inventory/rewards/item_get_equip_ctr.h"

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/text.h"

namespace ladle::inventory {
namespace {

constexpr float kShowScaleSeconds = 0.5f;
constexpr float kShowMoveSeconds = 0.75f;
constexpr float kShowFadeSeconds = 0.35f;
constexpr float kShow2Seconds = 0.25f;
constexpr float kShowingSeconds = 0.35f;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

// A card starts out hidden even if no set-up has run yet.
void ItemGetEquipCtr::Bind() { Hide(); }

void ItemGetEquipCtr::Hide() {
  // Both scale and alpha go to zero, since the reveals animate both up to 1 from wherever they
  // stand.
  GetNode().SetScale(0);
  Find<engine::CanvasGroup>("").SetAlpha(0);
}

// Clears what an earlier set-up may have turned on, so that a card can be reused for another kind.
// It leaves imgLvBack alone, so each set-up has to decide on that itself.
void ItemGetEquipCtr::SetBacks(const core::EquipQualitySprites& res, const std::string& equipIcon) {
  SetSprite("imgEquipIcon", equipIcon);
  SetSprite("imgBack", res.equipBg);
  SetSprite("imgQualityBack", res.equipTitleBg);
  SetShown("imgBlueprint", false);
  SetShown("imgBluePrintLine", false);
  SetShown("tBlueprintQuality", false);
  SetShown("tPetFoodNum", false);
  SetShown("tOxygenNum", false);
  SetShown("imgQualityBack", true);
  Hide();
}

// Both labels get the text, so callers needn't know which one their layout shows.
void ItemGetEquipCtr::SetQualityText(const std::string& key) {
  SetText("tEquipQuality", shell::Text(key));
  SetText("tBlueprintQuality", shell::Text(key));
}

void ItemGetEquipCtr::SetData(const std::string& equipIcon, const core::EquipQualitySprites& res,
                              bool isBlueprint) {
  // Has to come first: it hides the blueprint parts that the lines below may show again.
  SetBacks(res, equipIcon);
  SetShown("imgEquipIcon", true);
  SetShown("imgLvBack", !isBlueprint);
  SetShown("imgBlueprint", isBlueprint);
  SetShown("imgBluePrintLine", isBlueprint);
  SetShown("tBlueprintQuality", isBlueprint);
  SetShown("imgQualityBack", !isBlueprint);
  Find<engine::Label>("tBlueprintQuality").SetColor(res.cQuality);
  SetSprite("imgBluePrintLine", res.equipBluePrintLineQualityBig);
  SetSprite("imgLvBack", res.equipTopLeftBg);
  SetQualityText(res.qualityKey);
}

void ItemGetEquipCtr::SetDataForEgg(const std::string& equipIcon, const core::EquipQualitySprites& res) {
  SetBacks(res, equipIcon);
  SetShown("imgEquipIcon", true);
  SetShown("imgLvBack", false);
  SetQualityText(res.qualityKey);
}

// Levels are stored from zero and shown from one: lv 0 reads "1" and lv 9 reads "10".
void ItemGetEquipCtr::SetLv(int lv) { SetText("tEquipLv", std::to_string(lv + 1)); }

void ItemGetEquipCtr::SetDataPetFood(const std::string& equipIcon, int val,
                                     const core::EquipQualitySprites& res) {
  SetBacks(res, equipIcon);
  SetShown("imgEquipIcon", true);
  SetShown("imgLvBack", false);
  SetShown("tPetFoodNum", true);
  SetText("tPetFoodNum", "x" + std::to_string(val));
  SetQualityText("k_petFood");
}

void ItemGetEquipCtr::SetDataOxygen(int val, const core::EquipQualitySprites& res) {
  // Oxygen takes no icon from its caller, unlike the other kinds, and uses a fixed one.
  SetBacks(res, "emoji:🤿");
  SetShown("imgLvBack", false);
  SetShown("tOxygenNum", true);
  SetText("tOxygenNum", "x" + std::to_string(val));
  SetQualityText("k_oxygenTank");
}

void ItemGetEquipCtr::SetDataForAdventureKey(const std::string& keyIcon,
                                             const core::EquipQualitySprites& res) {
  SetBacks(res, keyIcon);
  SetShown("imgEquipIcon", true);
  SetShown("imgLvBack", false);
  SetQualityText("k_adventureKey");
}

// The callback comes at 0.35 s, when the fade ends, while the card is still scaling until 0.5 s
// and moving until 0.75 s. A caller that needs the card at rest must wait longer.
void ItemGetEquipCtr::Show(Callback callback) {
  GetNode().SetActive(true);
  // OutBack overshoots the full size a little before settling, which gives the pop.
  engine::ScaleTo(GetNode(), 1, kShowScaleSeconds).SetEase(engine::Ease::OutBack);
  engine::LocalMoveTo(GetNode(), endPos_, kShowMoveSeconds);
  engine::FadeTo(Find<engine::CanvasGroup>(""), 1, kShowFadeSeconds).OnComplete([callback] {
    if (callback) callback();
  });
}

void ItemGetEquipCtr::Show2(Callback callback) {
  GetNode().SetActive(true);
  shell::AudioMgr::PlaySound(shell::SoundName::ForgeEquip);
  engine::ScaleTo(GetNode(), 1, kShow2Seconds).SetEase(engine::Ease::OutBack);
  // Fade and scale take the same 0.25 s here, so the card has its full size when the callback
  // runs.
  engine::FadeTo(Find<engine::CanvasGroup>(""), 1, kShow2Seconds).OnComplete([callback] {
    if (callback) callback();
  });
}

// Hides the card first, so the pop can be replayed on one that is already visible. It doesn't
// activate the node, so an inactive card needs that done beforehand.
void ItemGetEquipCtr::Showing() {
  Hide();
  engine::ScaleTo(GetNode(), 1, kShowingSeconds).SetEase(engine::Ease::OutBack);
  shell::AudioMgr::PlaySound(shell::SoundName::PerfectFood);
  engine::FadeTo(Find<engine::CanvasGroup>(""), 1, kShowingSeconds);
}

void ItemGetEquipCtr::FadeOut(Callback callback) {
  // Running tweens are brought to their end values rather than dropped, so a card caught halfway
  // through its reveal fades from full size and alpha.
  engine::KillTweens(GetNode(), /*complete=*/true);
  auto& group = Find<engine::CanvasGroup>("");
  engine::KillTweens(group, /*complete=*/true);
  engine::FadeTo(group, 0, kFadeOutSeconds).OnComplete([this, callback] {
    // Deactivated before the callback runs, so a callback that shows the card again isn't undone.
    GetNode().SetActive(false);
    if (callback) callback();
  });
}

}  // namespace ladle::inventory
