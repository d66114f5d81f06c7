/*
 * Debug commands that change the player's state directly: currencies, boxes, equipment, timers,
 * the current restaurant and the save itself. Amounts arrive as typed text and are parsed first;
 * text that is no number adds nothing. Several commands raise a change notification after the new
 * value is set, so that listeners read the new one. The commands that move to another restaurant
 * load its data before its scene.
 */
#include "hud/debug/cheats.h"

#include <algorithm>
#include <iterator>

#include "base/errors.h"
#include "base/log.h"
#include "base/text.h"
#include "core/analytics/ork_mgr.h"
#include "core/cloud/cloud_payload.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/records/chapter_keys.h"
#include "core/records/endless_mgr.h"
#include "core/requests/requests.h"
#include "core/requests/screen_requests.h"
#include "core/staff/helper_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_city.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_scenes.h"
#include "core/tasks/task_mgr.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/app_events.h"
#include "floor/map/map_mgr.h"
#include "floor/visitors/lnvestor_ctr.h"
#include "floor/visitors/robot_ctr.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/startup/load_scene.h"

namespace ladle::hud::cheats {
namespace {

using core::ChangeNotifys;
using core::DataMgr;
using core::SummerEventMgr;

void Raise(ChangeNotifys kind) { core::ChangeNotify::OnDataChangeHandle(kind); }

}  // namespace

void AddCoins(std::string_view amount) {
  if (amount.empty()) return;
  try {
    // If the text cannot be read, the exception comes before SetPlayerGold is reached, and the
    // balance stays as it was.
    DataMgr::SetPlayerGold(DataMgr::PlayerGold() + core::Long3(amount));
  } catch (const base::FormatError& error) {
    base::LogInfo("No gold is added: {}", error.what());
  }
}

void AddGems(std::string_view amount) {
  const auto gems = base::TryParseInt64(amount);
  // Only unreadable text stops here. Zero and negative amounts go on, so gems can also be taken
  // away.
  if (!gems) return;
  DataMgr::SetPlayerGems(DataMgr::PlayerGems() + *gems);
  Raise(ChangeNotifys::GemChange);
  // Gains and losses are reported as different events, the loss as a positive number: "-50" lowers
  // the balance by 50 and reports a use of 50. Zero reports neither.
  if (*gems > 0) core::OrkMgr::Event_gem_get(core::OrkGemType::debug, static_cast<double>(*gems));
  if (*gems < 0) core::OrkMgr::Event_gem_use(core::OrkGemType::debug, -static_cast<double>(*gems));
}

void AddFood(std::string_view amount) {
  if (const auto food = base::TryParseInt(amount))
    DataMgr::SetPlayerPetFoods(DataMgr::PlayerPetFoods() + *food);
}

void AddMerchantGems(std::string_view amount) {
  if (const auto gems = base::TryParseInt(amount))
    DataMgr::SetPlayerMerchantGems(DataMgr::PlayerMerchantGems() + *gems);
}

void AddOxygen(std::string_view amount) {
  const auto oxygen = base::TryParseInt(amount);
  if (!oxygen) return;
  SummerEventMgr::SetSummerOxygenNum(SummerEventMgr::SummerOxygenNum() + *oxygen);
  Raise(ChangeNotifys::ChangeSummerOxygen);
}

void AddBait(std::string_view amount) {
  const auto bait = base::TryParseInt(amount);
  if (!bait) return;
  // One amount goes to both kinds of bait, through pointers to their counters.
  for (const auto* count : {&SummerEventMgr::SummerBaitNormalNum, &SummerEventMgr::SummerBaitPremiumNum})
    count->Set(count->Get() + *bait);
}

void AddEquip(std::string_view equipId) {
  const auto id = base::TryParseInt(equipId);
  if (!id) return;
  const core::GameDatas::Equip* known = DataMgr::dataEquip().GetEquip(*id);
  if (!known) return shell::TipsMgr::CreateTips("<#FF0000>装备ID错误!!!</color>");
  // A copy, because the table's row is const and shared; the level set below must not reach the
  // table.
  core::GameDatas::Equip row = *known;
  row.InitLv = 0;
  DataMgr::beanEquip().AddNewEquip(row, /*isBlueprint=*/false);
  DataMgr::beanEquip().Save();
  shell::TipsMgr::CreateTips("添加成功!!!");
}

void AddBox(int kind) {
  using enum core::BoxType;
  // The position is the number that the caller passes: 0 is SmallBox, 8 is SummerBox. Reordering
  // the list changes what each number adds.
  constexpr core::BoxType kKinds[] = {SmallBox,    BigBox,   DoomsdayBox, FarmBox,  MagicBox,
                                      FleurineBox, GuildBox, PetBox,      SummerBox};
  // Logged ahead of the range check, so a rejected number can be seen too.
  base::LogInfo("ddAddBox.value={}", kind);
  // std::ssize is signed, which keeps the comparison with an int free of conversion. Here 0 to 8
  // pass.
  if (kind < 0 || kind >= std::ssize(kKinds)) return;
  DataMgr::SetBoxNum(kKinds[kind], DataMgr::BoxNum(kKinds[kind]) + 1);
  Raise(ChangeNotifys::BoxChange);
}

void ShowInvestor() {
  // The map may be absent, and so may its visitor; in either case nothing happens.
  const auto map = floor::MapMgr::Instance();
  if (map && map->lnvestorCtr()) map->lnvestorCtr()->Show();
}

void ShowRobot() {
  const auto map = floor::MapMgr::Instance();
  if (map && map->robotCtr()) map->robotCtr()->Show();
}

void ResetSkillTime() { DataMgr::beanChapter().InitSelectSkillState(); }

// Moves the end of the cooldown to the present, so no waiting time is left.
void ResetFreeBoxCd() { DataMgr::beanPlayer().SetDtFreeBoxCdTime(core::NativeBridge::Now()); }

void ResetFreeBoxCount() {
  // The count and the cooldown are both reset before BoxChange is raised, so listeners find the
  // two in agreement.
  DataMgr::beanPlayer().SetAdsFreeBoxTimes(core::kFreeBoxUntouched);
  ResetFreeBoxCd();
  Raise(ChangeNotifys::BoxChange);
}

void ResetSignIn() { DataMgr::beanPlayer().SetIsSignInToDay(false); }

void ResetTask() {
  core::TaskMgr::DebugResetTaskBean();
  core::Open(core::RebuildTaskRowsRequest{});
}

// Ends the helper's current period by letting it run out now. The state itself is not set here.
void ResetHelperState() { DataMgr::helperMgr().SetEndTime(core::NativeBridge::Now()); }

void ResetDiveMeter() { SummerEventMgr::SummerDivingMeter.Set(0); }

void GoToMap(int cityId, int sceneId) {
  // Endless mode is left first, so that the normal city's chapter is the one loaded below.
  core::EndlessMgr::BackToNormalCity();
  // The stored chapter has to go before LoadEntity, or the restaurant would be loaded with its old
  // progress instead of from the start.
  engine::Prefs().DeleteKey(core::ChapterKey(core::ChapterId(cityId, sceneId)));
  DataMgr::LoadEntity(cityId, sceneId);
  shell::LoadScene::LoadNewScene(shell::SceneName::Game);
}

void EnterEndless(std::string_view count) {
  // "0" and "-3" both become round 1. Unreadable text keeps the current count, and endless mode is
  // entered all the same.
  if (const auto round = base::TryParseInt(count)) core::EndlessMgr::EndlessCount.Set(std::max(*round, 1));
  const int lastCity = DataMgr::dataCity().NormalCityIds().back();
  core::EndlessMgr::BackToNormalCity();
  // Scenes count from 0, so the last of five is 4.
  DataMgr::LoadEntity(lastCity, DataMgr::dataScenes().GetCitySceneCount(lastCity) - 1);
  // Applies to the chapter just loaded, so it must follow LoadEntity; the save after it stores the
  // finished restaurant.
  DataMgr::beanChapter().DebugSetAllMachineToMax();
  DataMgr::SaveGame();
  // The floor must not play on with another restaurant's chapter.
  shell::LoadScene::UnLoadSceneAsync(shell::SceneName::Game);
  shell::LoadScene::LoadSceneAdd(shell::SceneName::Flying);
}

base::Json MadeUpCloudCopy() {
  constexpr std::pair<const char*, const char*> kMadeUp[] = {
      {"a0", "4"}, {"a1", "0"}, {"i0", "3"}, {"i1", "50"}, {"i2", "50"}, {"i3", "150"},
      {"i4", "0"}, {"i6", "1"}, {"i7", ""},  {"j0", ""},   {"j1", ""},   {"version", "202401010101000"}};
  base::Json copy;
  // Starts from a complete initial save, so the copy has the usual keys before single ones are
  // changed.
  for (const auto& [key, value] : core::InitSave()) copy.Set(key, engine::ToText(value));
  // Comes after the initial values, so the made-up value is the one that stands where both have a
  // key.
  for (const auto& [key, value] : kMadeUp) copy.Set(key, value);
  // The chapter is taken from this device's prefs. One key is set to null and another removed, so
  // the reader meets both an empty value and a missing one.
  copy.Set("c0", engine::Prefs().GetString("BeanChapter4_0")).Set("i8", nullptr).Remove("p0");
  return copy;
}

// Hands the copy to the bridge's own receiving end, so it takes the path of a sync callback
// without a cloud being asked.
void TestCloudSave() { core::NativeBridge::Receive("OnSyncCallback", "0|" + MadeUpCloudCopy().ToString()); }

void DeleteSave() {
  // Otherwise the records in memory would be written back as the game shuts down.
  core::Flags().isDeletePrefs = true;
  engine::Prefs().DeleteAll();
  // The restart is asked for last, when the flag is set and the prefs are already empty.
  engine::Events().restartRequested.Raise();
}

}  // namespace ladle::hud::cheats
