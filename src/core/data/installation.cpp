// The single values that are stored for an installation, and what a start does to them.
#include "core/data/installation.h"

#include <utility>

#include "core/data/data_mgr.h"
#include "core/data/game_state.h"
#include "core/native/native_bridge.h"
#include "core/settings/game_setting.h"
#include "core/texts/language_mgr.h"
#include "engine/runtime/device.h"

namespace ladle::core {

namespace {

const engine::BoolPref kHasStarted{"FirstEnterGame"};
const engine::DateTimePref kFirstInGame{"FirstInGame"};
const engine::BoolPref kHasChosenLanguage{"defaultLanguage"};
// Stored as the enumerator's number, so renumbering GameLanguage would change the language of
// existing installations.
const engine::IntPref kLanguage{"SystemLanguage", static_cast<int>(GameLanguage::English)};
const engine::TextPref kGameVersion{"gameVersion"};
const engine::DateTimePref kNormalOfflineTime{"offlinetime"};
const engine::DateTimePref kEventOfflineTime{"eventofflinetime"};
const engine::BoolPref kHasNoobPackEndTime{"InitNoobPackEndTime"};
const engine::DateTimePref kNoobPackEndTime{"dtNoobPackEndTime"};
const engine::BoolPref kActiveOfflineEarning{"ActiveOfflineEarning"};
const engine::BoolPref kVibrationsOn{"VibrationsOn", true};

// Compared with the version that the previous start recorded, not with the one now running.
constexpr std::string_view kCompensatedVersion = "1.05";

// Codes are compared whole, and one that is not in the table, such as "nl", gives English.
GameLanguage LanguageOfDevice() {
  using enum GameLanguage;
  // The language list offers Chinese in traditional script only.
  constexpr std::pair<std::string_view, GameLanguage> kByCode[] = {
      {"fr", French},     {"de", German},  {"it", Italian}, {"ja", Japanese},          {"ko", Korean},
      {"pt", Portuguese}, {"ru", Russian}, {"es", Spanish}, {"zh", ChineseTraditional}};
  for (const auto& [code, language] : kByCode) {
    if (code == engine::Device().language) return language;
  }
  return English;
}

}  // namespace

// Needs a running GameState, as SetEquipBuChang writes to it.
void NoteStart() {
  // The flag is never cleared here, so the time of the first start is stamped once and later
  // starts leave it alone.
  if (!kHasStarted.Get()) {
    kHasStarted.Set(true);
    kFirstInGame.Set(NativeBridge::Now());
  }
  // Has a flag of its own, apart from the first start's, so an installation that has started
  // before but has no language noted still gets one. Once the flag is set, a language chosen
  // through SetGameLanguage survives later starts.
  if (!kHasChosenLanguage.Get()) {
    DataMgr::SetGameLanguage(LanguageOfDevice());
    kHasChosenLanguage.Set(true);
  }
  // Must read the stored version before the next line overwrites it. If the last start recorded
  // "1.05", the result is true for this run; the next start then compares the version stored now.
  DataMgr::SetEquipBuChang(kGameVersion.Get() == kCompensatedVersion);
  kGameVersion.Set(engine::Device().version);
}

GameLanguage DataMgr::gameLanguage() { return static_cast<GameLanguage>(kLanguage.Get()); }

// The language is stored before the refresh, so gameLanguage() already returns the new one while
// Refresh runs.
void DataMgr::SetGameLanguage(GameLanguage language) {
  kLanguage.Set(static_cast<int>(language));
  LanguageMgr::Refresh();
}

// Once NoteStart has run, this is the version now running, as the earlier one has been
// overwritten.
std::string DataMgr::LastGameVersion() { return kGameVersion.Get(); }

base::DateTime DataMgr::FirstInGame() { return kFirstInGame.Get(); }
void DataMgr::SetFirstInGame(base::DateTime time) { kFirstInGame.Set(time); }

base::DateTime DataMgr::NormalGameOfflineTime() { return kNormalOfflineTime.Get(); }
void DataMgr::SetNormalGameOfflineTime(base::DateTime time) { kNormalOfflineTime.Set(time); }

base::DateTime DataMgr::EventGameOfflineTime() { return kEventOfflineTime.Get(); }
void DataMgr::SetEventGameOfflineTime(base::DateTime time) { kEventOfflineTime.Set(time); }

bool DataMgr::ActiveOfflineEarning() { return kActiveOfflineEarning.Get(); }
void DataMgr::SetActiveOfflineEarning(bool active) { kActiveOfflineEarning.Set(active); }

bool DataMgr::VibrationsOn() { return kVibrationsOn.Get(); }
void DataMgr::SetVibrationsOn(bool on) { kVibrationsOn.Set(on); }

// Held in the running state and not in a pref, so it lasts for one game only and NoteStart works
// it out afresh.
bool DataMgr::equipBuChang() { return GameState::Running().equipBuChang; }
void DataMgr::SetEquipBuChang(bool due) { GameState::Running().equipBuChang = due; }

base::DateTime DataMgr::dtNoobPackEndTime() { return kNoobPackEndTime.Get(); }
void DataMgr::SetDtNoobPackEndTime(base::DateTime end) { kNoobPackEndTime.Set(end); }

// Only the first call fixes the end; the flag keeps later calls from moving it. With a setting of
// 3, a first call on 1 May gives 4 May at the same time of day.
void DataMgr::InitNoobPackEndTime() {
  if (kHasNoobPackEndTime.Get()) return;
  kHasNoobPackEndTime.Set(true);
  SetDtNoobPackEndTime(NativeBridge::Now().AddDays(Settings().noobPackEndTime));
}

}  // namespace ladle::core
