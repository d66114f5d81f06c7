/*
 * Turns the game's state into what a single HUD button looks like: its texts, fills, colours,
 * skins and clips. The Dress functions draw at once, while the Face functions take node names or
 * other settings and return a Dresser that draws later. Nothing is stored between draws; each one
 * reads the managers again and finds its child nodes by name. Drawing may be repeated, so clips
 * and skins are compared first and set only when they differ.
 */
#include "hud/buttons/faces.h"

#include <array>

#include "base/format.h"
#include "core/calendar/game_event_mgr.h"
#include "core/records/bean_shop.h"
#include "core/records/endless_mgr.h"
#include "core/settings/game_setting.h"
#include "core/staff/helper_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_shop.h"
#include "core/utils/text_utils.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/rig.h"
#include "floor/actors/outfits.h"
#include "hud/buttons/progress.h"
#include "hud/offers/offers.h"

namespace ladle::hud {
namespace {

using engine::Image;
using engine::Label;
using engine::Node;
using engine::Rig;

// Indexed by EventIndex, as kOfferClips is, so the same position must mean the same event in both
// lists.
constexpr std::array kEventIcons{"emoji:🏕️", "emoji:🚜", "emoji:🔮", "emoji:💐"};
// One entry longer than the icons. The first entry also serves as the fallback for an index
// outside the list.
constexpr std::array kOfferClips{"mori", "farm", "magicshop", "fleurine", "summer"};
// Indexed by PiggyBankLv, so the order is that of the bank's levels, counted from 0.
constexpr std::array kPigSkins{"putong", "yin", "jin"};

constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Vec2 kEventTimeOpenPos{0, -60};
constexpr double kStarterPackUrgentHours = 4;

// Scenes and cities are stored from 0 and shown from 1: city 0, scene 2 reads "1-3". The endless
// count is shown as it is, so count 2, scene 0 reads "2-1". Summer has a single number.
std::string PlaceText() {
  if (InMode(GameMode::Summer)) return base::Format("{0}", DataMgr::SceneId() + 1);
  if (InMode(GameMode::Endless)) {
    return base::Format("{0}-{1}", core::EndlessMgr::EndlessCount.Get(),
                        core::EndlessMgr::EndlessScene.Get() + 1);
  }
  return base::Format("{0}-{1}", DataMgr::CurrCity() + 1, DataMgr::CurrScene() + 1);
}

void KeepPlaying(Rig& rig, std::string_view clip) {
  // Without the comparison, every redraw would call Play again for a clip that is already running.
  if (rig.CurrentClip() != clip) rig.Play(clip, /*loop=*/true);
}

// An event that is only announced is grey, with its countdown across it.
void ShowPreview(Node& button, Image& icon, bool isPreview) {
  // Both values are set in both cases, so a button leaves its preview look by itself at the first
  // draw after the event opens.
  icon.SetColor(isPreview ? kGray : engine::kWhite);
  button.Find("TimePill").SetAnchoredPosition(isPreview ? engine::Vec2{} : kEventTimeOpenPos);
}

}  // namespace

// The dresser keeps views of the two names, not copies, so the caller must pass text that outlives
// it, as string literals do.
Dresser MapFace(std::string_view label, std::string_view bar) {
  return [label, bar](Node& button) {
    button.Find<Label>(label).SetText(PlaceText());
    button.Find<Image>(bar).SetFillAmount(DataMgr::beanChapter().GetCurrMapProgress());
  };
}

Dresser DiscountFace(std::string_view label, int purchaseId) {
  return [label, purchaseId](Node& button) {
    // A purchase that the shop table does not know leaves the label as it was.
    if (const auto* product = DataMgr::dataShop().GetShop(purchaseId)) {
      button.Find<Label>(label).SetText(core::Utils::FormatDiscount(product->Discount));
    }
  };
}

void DressHelper(Node& button) {
  const core::HireState state = core::HelperMgr::HelperState();
  // While the list is due nothing is touched, and the button keeps its last look.
  if (state == core::HireState::ListDue) return;
  const bool isWorking = core::HelperMgr::IsWorking();
  // Three looks remain: working shows the figure, choosing shows the icon awake, and anything else
  // shows it asleep with its Zzz.
  const bool isResting = !isWorking && state != core::HireState::Choosing;

  auto& figure = button.Find<floor::HelperEquipCtr>("skeletonHelper");
  const core::BeanHelper* helper = DataMgr::helperMgr().inviteHelperBean();
  // Has to come before SetActive below. Afterwards the figure would already count as active, and a
  // helper who starts work would not get a skin.
  if (isWorking && helper && !figure.GetNode().IsActive()) figure.SetSkin(*helper);
  figure.SetActive(isWorking);

  auto& icon = button.Find<Rig>("skeletonHelperIcon");
  icon.SetActive(!isWorking);
  KeepPlaying(icon, isResting ? "sleep" : "kezhao");
  button.Find("skeletonZzz").SetActive(isResting);
}

void DressPiggyBank(Node& button) {
  auto& pig = button.Find<Rig>("skeletonPig");
  // at() throws for a level beyond the last skin instead of reading past the list.
  const std::string skin = kPigSkins.at(core::BeanShop::PiggyBankLv());
  // Skins() is a list, so it is compared with a list of exactly one; any other mixture is
  // replaced.
  if (pig.Skins() != std::vector{skin}) pig.SetSkin(skin);
}

void DressGuild(Node& button, bool isLocked) {
  button.Find("iGuildLock").SetActive(isLocked);
  button.Find<Image>("iGuildIcon").SetColor(isLocked ? kGray : engine::kWhite);
}

void DressWeeklyEvent(Node& button) {
  auto& icon = button.Find<Image>("iEventIcon");
  // The cast turns a negative index into a huge number, so the one comparison below rejects both
  // ends. The icon then keeps its sprite.
  const auto event = static_cast<std::size_t>(core::GameEventMgr::EventIndex());
  if (event < kEventIcons.size()) icon.SetSprite(kEventIcons[event]);
  ShowPreview(button, icon, core::GameEventMgr::EventState() == core::EventPhase::Preview);
}

void DressSummerEvent(Node& button) {
  // Any state that is not open counts as a preview here.
  ShowPreview(button, button.Find<Image>("iSummerEventIcon"), !core::SummerEventMgr::IsSummerEventOpen());
}

void DressMerchant(Node& button) {
  button.Find<Label>("tMerchantGemNum").SetText(base::Format("{0:N0}", DataMgr::PlayerMerchantGems()));
}

Dresser EventOfferFace(std::string_view rig, std::string_view suffix) {
  return [rig, suffix](Node& button) {
    const auto event = static_cast<std::size_t>(core::GameEventMgr::EventIndex());
    // A string of its own, since the suffix is appended to it. Event 1 with "_da" gives "farm_da";
    // an index of 9 falls back to "mori_da".
    std::string clip = kOfferClips[event < kOfferClips.size() ? event : 0];
    KeepPlaying(button.Find<Rig>(rig), clip.append(suffix));
  };
}

void DressStarterPack(Node& button) {
  DiscountFace("tNoobDiscount", kStarterPack)(button);
  // The limit itself is not urgent: 4 hours left keeps the calm colour, 3.9 changes it. A time
  // already past is negative and counts as urgent.
  const bool isUrgent = Until(DataMgr::dtNoobPackEndTime()).TotalHours() < kStarterPackUrgentHours;
  button.Find<Label>("tNoobTime")
      .SetColor(isUrgent ? core::Settings().cResNotEnough : core::Settings().cResEnough);
}

}  // namespace ladle::hud
