/*
 * Reveals one opened box at a time, card by card, from the loot already held in box_. Init makes
 * hidden cards for that box, ShowBox lets taps in, and each Click_Open shows the next card until
 * one further tap gathers them in a grid. The next button then loads another box and goes through
 * Init and ShowBox again without closing the window. A free box also runs its experience bar
 * beside this, started by an event of the rig.
 */
#include "inventory/boxes/open_box_window.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/boxes/box_opening.h"
#include "core/boxes/box_queue.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_free_box.h"
#include "core/tables/rows/equip_rows.h"
#include "engine/draw/rig.h"
#include "engine/tween/motions.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/slider.h"
#include "engine/view/groups.h"
#include "inventory/boxes/item_free_box_help_ctr.h"
#include "inventory/rewards/item_get_equip_ctr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/back_key.h"
#include "shell/windows/hud.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::inventory {
namespace {

using core::DataMgr;

constexpr float kRevealedY = 150;
constexpr float kPanelFadeSeconds = 0.35f;
constexpr float kExpFillSeconds = 0.5f;
constexpr float kLvUpPanelSeconds = 2;
constexpr float kShowingGapSeconds = 0.2f;
constexpr int kColumns = 3;
constexpr engine::Vec2 kPitch{290, 340};
// The first box holds the tutorial's item; once it has been seen the equipment button is earned.
constexpr int kGuideBoxRolled = 2;

// Negative exp counts as 0, which matters to the callers that pass exp - 1; a need of 0 gives 0
// instead of dividing by it. 3 of 4 gives 0.75.
float Fraction(int exp, int need) { return need > 0 ? static_cast<float>(std::max(exp, 0)) / need : 0; }

const char* SkinOf(core::BoxType box) {
  switch (box) {
    case core::BoxType::SmallBox:
      return "lan";
    case core::BoxType::BigBox:
      return "jin";
    case core::BoxType::FreeBox:
      return "tong";
    case core::BoxType::DoomsdayBox:
      return "mori";
    case core::BoxType::FarmBox:
      return "farm";
    case core::BoxType::MagicBox:
      return "magicshop";
    case core::BoxType::FleurineBox:
      return "fleurine";
    case core::BoxType::GuildBox:
      return "club";
    case core::BoxType::PetBox:
      return "pet";
    case core::BoxType::SummerBox:
      return "xiari";
  }
  // A value outside the list has no skin, and Init then leaves the rig in the one it wore.
  return nullptr;
}

}  // namespace

void OpenBoxWindow::ShowWindow(const Request& request) {
  // Tested before Pop, so that a request arriving while a box is showing takes nothing from the
  // queue; WindowHided asks again for what is left there.
  if (IsWindowShowed()) return;
  std::optional<core::OpenedBox> box = core::Boxes().Pop();
  if (!box) return;
  box_ = std::move(*box);
  BaseWindow::ShowWindow(request);
  Init();
  TakeBackKey();
}

// The back key, like the buttons, waits until the box has come down: a press before keeps the window.
void OpenBoxWindow::TakeBackKey() {
  shell::BackKey::AddOpenWindow(GetNode(), [this] {
    if (isBoxShown_) return CloseWindow();
    TakeBackKey();
  });
}

void OpenBoxWindow::Initialized() {
  boxAnimation_ = &Find<engine::Rig>("boxAnimation");
  Keep(boxAnimation_->eventReached.Connect([this](const std::string& event) { OnBoxEvent(event); }));
  OnClick("btOpenBox", &OpenBoxWindow::Click_Open);
  OnClick("btNextOpen", &OpenBoxWindow::Click_OpenNextBox);
  OnClick("btFreeBoxHelp", &OpenBoxWindow::Click_ShowFreeBoxHelp);
}

void OpenBoxWindow::RefreshHud() {
  if (!box_.freeBox) return;
  const core::FreeBoxProgress& free = *box_.freeBox;
  const int need = DataMgr::dataFreeBox().GetUpgradeExp(free.lv);
  // Levels count from 0, so with 10 levels index 9 is the last, and it shows the text for the
  // maximum in place of exp.
  const bool isLast = free.lv + 1 >= DataMgr::dataFreeBox().GetMaxLv();
  SetText("tBoxLv", fmt::format("Lv.{}", free.lv + 1));
  SetText("tBoxExp", isLast ? shell::Text("k_max") : fmt::format("{}/{}", free.exp, need));
}

// Lays out the cards of the box, each at the box and hidden.
void OpenBoxWindow::Init() {
  // The last box's cards may have moved from Panel to viewShowing, so they are destroyed one by
  // one through their handles.
  for (const auto& card : cards_) {
    if (card) card->GetNode().Destroy();
  }
  cards_.clear();
  showEquipIndex_ = 0;
  SetShown("viewBoxExp", false);
  SetShown("tFreeBoxLevelUp", false);
  SetShown("viewFreeBoxLvUp", false);
  if (const char* skin = SkinOf(box_.type)) boxAnimation_->SetSkin(skin);

  const core::GameSetting& settings = core::Settings();
  const core::EquipQualitySprites& plain = settings.GetEquipQualitySprites(core::EquipQuality::Common);
  auto& itemGetEquip = Find("itemGetEquip");
  auto& itemGetOxygen = Find("itemGetOxygen");
  for (const core::BoxLoot& loot : box_.loot) {
    const bool isOxygen = loot.kind == core::LootKind::Oxygen;
    auto& card = (isOxygen ? itemGetOxygen : itemGetEquip).Clone(&Find("Panel"), /*active=*/false);
    auto& ctr = *card.Get<ItemGetEquipCtr>();
    ctr.SetEndPos({0, kRevealedY});
    if (isOxygen) {
      ctr.SetDataOxygen(loot.amount, plain);
    } else if (loot.kind == core::LootKind::PetFood) {
      ctr.SetDataPetFood(settings.GetEquipIcon("ui_petfood"), loot.amount, plain);
    } else {
      // Loot that is neither oxygen nor pet food must carry a row. Its item may be null, and the
      // level is then 0.
      const core::GameDatas::Equip& row = *loot.row;
      const core::EquipQualitySprites& res = settings.GetEquipQualitySprites(row.Quality);
      const std::string icon = settings.GetEquipIcon(row.IconName);
      if (row.Type == core::EquipType::EquipEgg || row.Type == core::EquipType::EquipPet) {
        ctr.SetDataForEgg(icon, res);
      } else {
        ctr.SetData(icon, res, row.InitLv == core::kBlueprintLv);
        ctr.SetLv(loot.item ? loot.item->lv : 0);
      }
    }
    cards_.emplace_back(&ctr);
  }
  Find("viewFreeBoxLvUp").SetAsLastSibling();
  // What the box shows stands from the start; its buttons wait until the box has come down.
  SetShown("tTapToOpen", true);
  SetShown("boxNum", BoxNum() > 0);
  SetText("tBoxNum", std::to_string(BoxNum()));
  SetShown("btClose", false);
  SetShown("btNextOpen", false);
  isBoxShown_ = false;
  RefreshHud();
}

void OpenBoxWindow::WindowShowed() { ShowBox(); }

// Taps and the back key count from here on, for the first box and for each later one.
void OpenBoxWindow::ShowBox() {
  boxAnimation_->Play("luo", false);
  boxAnimation_->Queue("guan", true);
  isBoxShown_ = true;
  Find<engine::Button>("btOpenBox").SetInteractable(true);
}

void OpenBoxWindow::Click_Open() {
  if (!isBoxShown_) return;
  SetShown("tTapToOpen", false);
  const int n = BoxNum();
  // With three cards, taps one to three reveal them and the counter reads 2, 1, 0; the fourth
  // falls through to the layout. An empty box gets there on its first tap.
  if (showEquipIndex_ < n) {
    if (showEquipIndex_ > 0 && cards_[showEquipIndex_ - 1]) cards_[showEquipIndex_ - 1]->FadeOut();
    shell::AudioMgr::PlaySound(shell::SoundName::OpenBox);
    if (cards_[showEquipIndex_]) cards_[showEquipIndex_]->Show();
    ++showEquipIndex_;
    SetText("tBoxNum", std::to_string(n - showEquipIndex_));
    const bool isLast = showEquipIndex_ == n;
    boxAnimation_->Play(isLast ? "kai2" : "kai1", false);
    boxAnimation_->Queue(isLast ? "kaizhe2" : "kaizhe1", true);
    if (isLast) SetShown("boxNum", false);
    return;
  }

  SetShown("btClose", true);
  // Keeps a further tap from starting a second layout beside the first; ShowBox turns the button
  // on again.
  Find<engine::Button>("btOpenBox").SetInteractable(false);
  const auto self = engine::Handle<OpenBoxWindow>(this);
  const auto layOut = [self] {
    // The fade ends later and the close button is already up, so the window may be gone or hidden
    // by then.
    if (self && self->GetNode().IsActiveInHierarchy()) self->StartRoutine(self->LayOut());
  };
  if (n > 0 && cards_.back()) {
    cards_.back()->FadeOut(layOut);
  } else {
    layOut();
  }
}

// Three to a row, the first row at the top. The block is as wide as its longest row, and the last card of 4
// or 7 stands under the middle of the row above.
engine::Routine OpenBoxWindow::LayOut() {
  auto& view = Find("viewShowing");
  const int n = BoxNum();
  const int columns = std::min(n, kColumns);
  const int rows = (n + kColumns - 1) / kColumns;
  for (int index = 0; index < n; ++index) {
    if (!cards_[index]) continue;
    const bool isCentred = index == n - 1 && (n == 4 || n == 7);
    const int column = isCentred ? 1 : index % kColumns;
    const int row = index / kColumns;
    auto& card = cards_[index]->GetNode();
    card.SetParent(view);
    // Centres the block on the view's origin. Two cards stand at x -145 and 145; the last of four
    // has column 1 of 3 and row 1 of 2, so it stands at 0, -170.
    card.SetLocalPosition({(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kPitch.x,
                           (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kPitch.y});
    card.SetActive(true);
  }
  for (const auto& card : cards_) {
    if (card) card->Showing();
    co_await engine::Seconds(kShowingGapSeconds);
  }
  // Shown only now, so that Click_OpenNextBox can't make Init clear cards_ while the loop above
  // waits between cards.
  SetShown("btNextOpen", true);
}

void OpenBoxWindow::Click_OpenNextBox() {
  std::optional<core::OpenedBox> next = core::NextBoxToReveal();
  if (!next) {
    CloseWindow();
    return;
  }
  // Replaced before Init, which builds the cards from box_. Going on in the same window puts off
  // WindowHided and its notifications until the window closes.
  box_ = std::move(*next);
  Init();
  ShowBox();
}

void OpenBoxWindow::Click_ShowFreeBoxHelp() { core::Open(core::FreeBoxHelpRequest{}); }

// The free box's level fills in as the lid flies up.
void OpenBoxWindow::OnBoxEvent(const std::string& event) {
  // Init hides the panel and this method shows it, so it doubles as the mark that this box's bar
  // has started: later events of the same name change nothing.
  if (event != "kai" || !box_.freeBox || Find("viewBoxExp").IsActive()) return;
  auto& panel = Find<engine::CanvasGroup>("viewBoxExp");
  panel.SetAlpha(0);
  panel.GetNode().SetActive(true);
  engine::FadeTo(panel, 1, kPanelFadeSeconds);

  const core::FreeBoxProgress& free = *box_.freeBox;
  const core::DataFreeBox& levels = DataMgr::dataFreeBox();
  const int need = levels.GetUpgradeExp(free.lv);
  // free.lv is already the new level, so the bar first replays the old one: with lv 2 and a need
  // of 10 at lv 1, it reads Lv.2 and 10/10 and starts at 0.9.
  if (free.isLvUp) {
    const int before = levels.GetUpgradeExp(free.lv - 1);
    SetText("tBoxLv", fmt::format("Lv.{}", free.lv));
    SetText("tBoxExp", fmt::format("{}/{}", before, before));
    Find<engine::Slider>("iExpProgress").SetValue(Fraction(before - 1, before));
  } else {
    // Starts one point short, so that a gain is seen: 4 of 10 runs from 0.3 to 0.4.
    Find<engine::Slider>("iExpProgress").SetValue(Fraction(free.exp - 1, need));
  }
  const bool isFull = free.isLvUp || free.lv + 1 >= levels.GetMaxLv();
  FillFreeBoxLevel(isFull ? 1 : Fraction(free.exp, need));
}

void OpenBoxWindow::FillFreeBoxLevel(float fill) {
  auto& bar = Find<engine::Slider>("iExpProgress");
  // Capturing bar by reference binds the slider itself and not this function's name for it, so the
  // callbacks can run after the function has returned, as long as the slider exists.
  engine::ValueTo(
      bar, [&bar] { return bar.Value(); }, [&bar](float value) { bar.SetValue(value); }, fill,
      kExpFillSeconds)
      .OnComplete([this] {
        // The texts move on to the new level only once the bar is full.
        RefreshHud();
        if (!box_.freeBox || !box_.freeBox->isLvUp) return;
        box_.freeBox->isLvUp = false;
        const core::FreeBoxProgress& free = *box_.freeBox;
        Find<engine::Slider>("iExpProgress")
            .SetValue(Fraction(free.exp, DataMgr::dataFreeBox().GetUpgradeExp(free.lv)));
        SetShown("tFreeBoxLevelUp", true);
        ShowFreeBoxLvUp();
      });
}

void OpenBoxWindow::ShowFreeBoxLvUp() {
  // Reached only after a level-up, so lv is at least 1 and lv - 1 is a level too: lv 2 sets Lv.2
  // beside Lv.3.
  const int lv = box_.freeBox->lv;
  SetText("tBoxLvUpTitle", shell::Text("k_shop_105") + " " + shell::Text("k_levelUp"));
  Find<ItemFreeBoxHelpCtr>("itemFreeBoxHelpCtr1").SetLv(lv - 1);
  Find<ItemFreeBoxHelpCtr>("itemFreeBoxHelpCtr2").SetLv(lv);
  auto& panel = Find<shell::PanelAnimCtr>("viewFreeBoxLvUp");
  panel.ShowWindow(/*addWindow=*/true);
  const auto self = engine::Handle<OpenBoxWindow>(this);
  Invoke(kLvUpPanelSeconds, [self] {
    if (self) self->Find<shell::PanelAnimCtr>("viewFreeBoxLvUp").CloseWindow();
  });
}

void OpenBoxWindow::WindowHided() {
  if (core::guide::GuideOpenBox.Get() == kGuideBoxRolled) {
    if (const auto hud = shell::Hud::Instance()) hud->SetShowButton(shell::ButtonName::BtEquip);
  }
  // Listeners hear of the opening when the window closes, once for however many boxes were shown
  // in it.
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::OpenBox);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::BoxChange);
  // Boxes that came while this one showed are revealed in their turn.
  if (!core::Boxes().Empty()) core::Open(core::OpenBoxRequest{.type = core::BoxType::SmallBox});
}

}  // namespace ladle::inventory
