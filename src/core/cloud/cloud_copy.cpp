/*
 * Turns a cloud payload into a checked copy and writes it over the local save. The constructor
 * does the checking, from the required keys and the form of each value to the restaurants and the
 * records, and Parse turns its FormatError into an empty result. Apply relies on that: it walks
 * the field table and hands each value to Store, which decides by rule, week and challenge whether
 * and how to write it. The records and the chapter are loaded only after the preferences are
 * written, and the upload comes last.
 */
#include "core/cloud/cloud_copy.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/json_mapping.h"
#include "base/log.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "core/calendar/event_records.h"
#include "core/calendar/game_event_mgr.h"
#include "core/cloud/cloud_fields.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_home.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_shop.h"
#include "core/records/bean_vault.h"
#include "core/records/chapter_attr.h"
#include "core/records/chapter_keys.h"
#include "core/records/encryptor.h"
#include "core/records/endless_mgr.h"
#include "core/records/equip_attr.h"
#include "core/records/player_attr.h"
#include "core/settings/game_setting.h"
#include "core/summer/bean_summer_pass.h"
#include "core/summer/bean_summer_task_mgr.h"
#include "core/tables/data_scenes.h"
#include "core/tasks/bean_task.h"
#include "core/tasks/stored_list.h"
#include "core/texts/language_mgr.h"
#include "core/utils/time_utils.h"
#include "engine/prefs/pref_store.h"

namespace ladle::core {
namespace {

// What is shown for a restaurant of which the copy holds no record.
constexpr int kUnknownGold = 1000;

bool Satisfies(CloudRule rule, const std::string& value) {
  switch (rule) {
    case CloudRule::Lenient:
    case CloudRule::Record:  // Records are checked by their shapes.
    case CloudRule::RecordIfAny:
    case CloudRule::EventRewards:
      // A lenient value passes whatever it holds, because Store skips one that is not an integer.
      return true;
    case CloudRule::Strict:
    case CloudRule::PiggyLevel:
      return base::TryParseInt(value).has_value();
    case CloudRule::EmptyIsZero:
      // Both "" and "12" pass, while "x" has the copy refused.
      return value.empty() || base::TryParseInt(value);
    case CloudRule::MerchantGems:
    case CloudRule::FirstStart:
    case CloudRule::MadeAt:
      // Dates come as ticks, which do not fit into 32 bits.
      return base::TryParseInt64(value).has_value();
  }
  return false;
}

template <class T>
T ReadRecord(const std::string& text) {
  // Empty text is not valid JSON, so it becomes a default record before the parser sees it.
  return text.empty() ? T() : base::FromJson<T>(text);
}

// The rewards of this week's event tasks go with those tasks, which a copy of another week leaves as they
// are.
std::string WithThisWeeksRewards(const CloudField& field, const std::string& copied) {
  auto rewards = ReadRecord<std::vector<BeanEventReward>>(copied);
  const int week = GameSetting::GetCurrWeekOfNum();
  // The copy's entries for this week make room for the local ones. If this is week 12, a copy with
  // entries for 11 and 12 keeps its 11 and takes the local 12.
  std::erase_if(rewards, [week](const BeanEventReward& reward) { return reward.week == week; });
  for (const BeanEventReward& reward : LoadList<BeanEventReward>(field.pref)) {
    if (reward.week == week) rewards.push_back(reward);
  }
  return base::ToJson(rewards);
}

void Store(const CloudField& field, const std::string& value, bool isOfThisWeek, bool isOfThisChallenge) {
  engine::PrefStore& prefs = engine::Prefs();
  if ((field.isOfItsWeek && !isOfThisWeek) || (field.isOfItsChallenge && !isOfThisChallenge)) return;
  switch (field.rule) {
    case CloudRule::RecordIfAny:
      if (value.empty()) break;
      [[fallthrough]];
    case CloudRule::Record:
      // The key is made only now, because a chapter's depends on the city and scene that earlier
      // fields have just stored.
      prefs.SetString(field.PrefKey(), value);
      break;
    case CloudRule::EventRewards:
      prefs.SetString(field.pref, isOfThisWeek ? value : WithThisWeeksRewards(field, value));
      break;
    case CloudRule::MadeAt:
      break;
    case CloudRule::FirstStart:
      // The constructor has already parsed this value once through Satisfies, so the optional
      // holds a number.
      DataMgr::SetFirstInGame(base::DateTime::FromTicks(*base::TryParseInt64(value)));
      break;
    case CloudRule::MerchantGems:
      break;  // They come with the player record.
    case CloudRule::EmptyIsZero:
      // Only an empty value fails to parse here, as Satisfies has refused the other failures.
      prefs.SetInt(field.pref, base::TryParseInt(value).value_or(0));
      break;
    default:
      // A strict value was checked before and parses. A lenient one that does not leaves the local
      // number as it is.
      if (const auto number = base::TryParseInt(value)) prefs.SetInt(field.pref, *number);
  }
}

template <class T>
T ReadRecord(const base::Json& value) {
  return ReadRecord<T>(value.AsString());
}

using CloudChapters = base::OrderedMap<ChapterAttr>;

// A record that its owner cannot read would be replaced by an empty one, and what it held be lost.
void RequireReadableRecords(const base::Json& values) {
  // The results are dropped, since each call is made for the error it throws on text of the wrong
  // shape. Satisfies passes records unread, so a record key added to the field table needs its
  // line here.
  ReadRecord<PlayerAttr>(values["a6"]);
  ReadRecord<FreeBoxAttr>(values["a7"]);
  ReadRecord<std::vector<ShopAttr>>(values["a9"]);
  ReadRecord<std::vector<EquipAttr>>(values["b0"]);
  ReadRecord<std::vector<EquipRedDot>>(values["b1"]);
  ReadRecord<std::vector<VaultAttr>>(values["b2"]);
  ReadRecord<CloudChapters>(values["c0"]);
  ReadRecord<std::vector<PassAttr>>(values["c1"]);
  ReadRecord<std::vector<PassBuyState>>(values["c2"]);
  ReadRecord<std::vector<BeanTask>>(values["c5"]);
  ReadRecord<CloudChapters>(values["e0"]);
  ReadRecord<std::vector<BeanEventTask>>(values["e1"]);
  ReadRecord<std::vector<BeanEventBadges>>(values["e2"]);
  ReadRecord<std::vector<HomeRegionAttr>>(values["h0"]);
  ReadRecord<std::vector<HomeAdornAttr>>(values["h1"]);
  ReadRecord<std::vector<AdornState>>(values["h2"]);
  ReadRecord<std::vector<BeanWeekTask>>(values["i7"]);
  ReadRecord<std::vector<BeanWeekTask>>(values["i8"]);
  ReadRecord<SummerPassBuyState>(values["j0"]);
  ReadRecord<std::vector<SummerPassAttr>>(values["j1"]);
  ReadRecord<CloudChapters>(values["m3"]);
  ReadRecord<std::vector<BeanEventReward>>(values["w1"]);
}

void RequireRestaurant(int city, int scene) {
  // Cities below 0 are those of the events.
  if (city < 0 || !DataMgr::dataScenes().GetScene(city, scene))
    throw base::FormatError(fmt::format("there is no scene {} in city {}", scene, city));
}

// A copy holds only the restaurants in play. Those that the replaced game had gone on to would otherwise be
// found already built.
void ForgetRestaurantsAfter(int city, int scene) {
  engine::PrefStore& prefs = engine::Prefs();
  for (const GameDatas::Scenes& row : DataMgr::dataScenes().scenesList()) {
    // Pairs compare by city first. For a copy at city 2, scene 3, the chapters of 2/4 and 3/1 go,
    // while 2/3 and 1/9 stay.
    if (std::pair(row.CityGroup, row.Group) > std::pair(city, scene))
      prefs.DeleteKey(ChapterKey(ChapterId(row.CityGroup, row.Group)));
  }
}

}  // namespace

std::optional<CloudCopy> CloudCopy::Parse(std::string_view json) {
  try {
    return CloudCopy(base::Json::Parse(json));
  } catch (const base::FormatError& error) {
    base::LogWarning("The cloud copy is refused: {}", error.what());
    return std::nullopt;
  }
}

CloudCopy::CloudCopy(base::Json values) : values_(std::move(values)) {
  // The restaurant, the player record and the chapter are required. Another key may be absent, and
  // Apply then writes nothing for it.
  for (const char* key : {"a0", "a1", "a6", "c0"}) {
    if (!values_.Has(key)) throw base::FormatError(fmt::format("it lacks {}", key));
  }
  for (const CloudField& field : kCloudFields) {
    const bool isRecord = field.rule == CloudRule::Record || field.rule == CloudRule::EventRewards;
    // A null means that there is no record, and as empty text it passes the string test below.
    // RecordIfAny is not included, so a null there has the copy refused.
    if (isRecord && values_.Has(field.key) && values_[field.key].IsNull()) values_.Set(field.key, "");
    const base::Json* value = values_.Find(field.key);
    // Numbers must come as JSON strings too: "5" passes, a bare 5 does not.
    if (value && !(value->IsString() && Satisfies(field.rule, value->AsString())))
      throw base::FormatError(fmt::format("its {} is malformed", field.key));
  }

  // The loop above has made sure that both values are integers.
  city_ = values_["a0"].AsInt();
  scene_ = values_["a1"].AsInt();
  RequireRestaurant(city_, scene_);
  if (values_.Has("m0") && values_.Has("m1")) RequireRestaurant(values_["m0"].AsInt(), values_["m1"].AsInt());
  RequireReadableRecords(values_);

  const auto player = ReadRecord<PlayerAttr>(values_["a6"]);
  gems_ = Encryptor::ValueOf(player.playerGems, player.playerGemsS);
  const auto chapters = ReadRecord<CloudChapters>(values_["c0"]);
  const ChapterAttr* chapter = chapters.Find(ChapterId(city_, scene_));
  // This gold is only for the save choice. Apply writes the chapter's text as it came, so the
  // amount shown for an unknown one does not reach the save.
  gold_ = chapter && chapter->playerGold ? Long3(*chapter->playerGold) : Long3(kUnknownGold);
}

base::DateTime CloudCopy::MadeAt() const {
  const base::Json* ticks = values_.Find("w0");
  // Without `w0` the version text has to serve, which is exact only to the minute.
  return ticks ? base::DateTime::FromTicks(*base::TryParseInt64(ticks->AsString())) : SavedAt();
}

bool CloudCopy::IsOfThisWeek() const {
  const base::DateTime madeAt = MadeAt();
  // The zero date means that the time is unknown, so it is ruled out before the weeks are
  // compared.
  return madeAt != base::DateTime() && !Utils::IsOtherWeek(madeAt, NativeBridge::Now());
}

// Until the week's challenge begins its list is drawn anew at every start, so a copy made before then holds
// one that the challenge itself has replaced.
bool CloudCopy::IsOfThisChallenge() const {
  GameEventMgr::InitTime();
  // A copy made at the very moment of the start belongs to the challenge, one made a minute
  // earlier does not.
  return IsOfThisWeek() && MadeAt() >= GameEventMgr::dtLittleEventStartTime();
}

base::DateTime CloudCopy::SavedAt() const {
  const base::Json& version = values_["version"];
  if (!version.IsString()) return {};
  // The version is not in the field table, so the constructor has not checked it. Text of another
  // form gives the zero date and does not refuse the copy.
  return base::DateTime::TryParseExact(version.AsString(), "yyyy-MM-dd HH:mm").value_or(base::DateTime());
}

int CloudCopy::Endless() const { return values_.Has("m0") ? values_["m0"].AsInt() : -1; }

bool CloudCopy::IsNewerThanLocal() const {
  // The first difference decides: a copy at city 3, scene 1 with 0 gems is newer than a local save
  // at city 2, scene 9 with 5000.
  return std::tuple(city_, scene_, gems_) >=
         std::tuple(DataMgr::CurrCity(), DataMgr::CurrScene(), DataMgr::PlayerGems());
}

void CloudCopy::Apply() const {
  // Deleting comes before the writing loop, so that no chapter which the copy brings is removed
  // after it was stored.
  ForgetRestaurantsAfter(city_, scene_);
  // The endless keys are still the local ones here, so this removes the local chapter. After the
  // loop the id may be that of the copy's chapter, and the old record would stay behind.
  if (values_.Has("m3")) engine::Prefs().DeleteKey(ChapterKey(EndlessMgr::CurrentChapterId()));
  // In the format's order, whatever the copy's, so that each chapter lands under its own key.
  const bool isOfThisWeek = IsOfThisWeek();
  // Both answers are fixed before the loop, so nothing that it writes can change them halfway.
  const bool isOfThisChallenge = IsOfThisChallenge();
  for (const CloudField& field : kCloudFields) {
    if (const base::Json* value = values_.Find(field.key))
      Store(field, value->AsString(), isOfThisWeek, isOfThisChallenge);
  }
  // The copy does not say which mode was being played, but it cannot have been one never entered.
  if (EndlessMgr::EndlessStart.Get() == 0) EndlessMgr::BackToNormalCity();
  // The records in memory still hold the replaced game, so they are read again before the chapter
  // is loaded from them.
  DataMgr::ReloadingData();
  // Before the upload, which saves the game.
  DataMgr::LoadEntity(city_, scene_);
  // The copy's `a2` may have changed the stored language.
  LanguageMgr::Refresh();
  NativeBridge::UploadSave(UploadType::AfterRestore);
}

}  // namespace ladle::core
