/*
 * Connects the game to the support service through the native layer. `Start` registers the
 * listeners and asks for initialization; the init event then starts a routine that waits for the
 * sign-in, and requests the unread count. Message events update the unread flag and notify the
 * game. All outgoing calls pass through `Call`, which absorbs native errors.
 */
#include "core/native/ai_help_mgr.h"

#include <optional>
#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/native/native_bridge.h"
#include "core/native/native_names.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/records/endless_mgr.h"
#include "core/settings/game_setting.h"
#include "engine/native/native_layer.h"
#include "engine/runtime/host.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

constexpr char kInitEvent[] = "init";
constexpr char kMessageEvent[] = "message";

struct SupportState {
  engine::Host host;
};

// The rules also run with no native layer at all, where the service is simply not there.
template <class... Args>
void Call(std::string_view method, Args&&... args) {
  auto& layer = engine::Service<engine::NativeLayer>();
  if (!layer.HasClass(kSupportClass)) return;
  try {
    layer.Call(kSupportClass, method, {engine::NativeValue(std::forward<Args>(args))...});
  } catch (const engine::NativeError& error) {
    base::LogWarning("Support's {} failed: {}", method, error.what());
  }
}

// Text that does not parse and JSON that is no object both give nullopt, so callers can go
// straight to looking up keys.
std::optional<base::Json> EventOf(const std::string& text) {
  std::optional<base::Json> event = base::Json::TryParse(text);
  if (!event || !event->IsObject()) return std::nullopt;
  return event;
}

// Checks once per frame until there is both a user id and a data manager. The language is read
// from `DataMgr`, so it has to wait as well.
engine::Routine PushUserDataOnceSignedIn() {
  while (NativeBridge::GetLoginUserID().empty() || !DataMgr::Exists()) co_await engine::NextFrame();
  AIHelpMgr::SetAIHelpUserData();
  AIHelpMgr::SetAIHelpLanguage();
}

void OnMessageArrival(const std::string& text) {
  const std::optional<base::Json> event = EventOf(text);
  if (!event || !event->Has("msgCount")) return;
  const base::Json& count = (*event)["msgCount"];
  // The count may be a JSON string or a number: "3" and 3 both read as 3 and set the flag, and 0
  // clears it. Anything that is no integer leaves the flag as it was.
  const std::optional<int> unread = base::TryParseInt(count.IsString() ? count.AsString() : count.ToString());
  if (!unread) return;
  Flags().isUnreadMsg = *unread > 0;
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::UpdateAIHelpMsgState);
}

void OnInitialized(const std::string& text) {
  const std::optional<base::Json> event = EventOf(text);
  if (!event || !event->Has("message")) return;
  base::LogInfo("AIHelpInitialized Success!!!");
  engine::Service<SupportState>().host.StartRoutine(PushUserDataOnceSignedIn());
  // The message listener is added before the count is requested, so that a reply sent as a message
  // event finds it in place.
  Call("AddListener", std::string(kMessageEvent));
  Call("FetchUnreadCount");
}

// Refreshes the user and language at each opening. Without a sign-in the user part is skipped, but
// the screen is still requested.
void Show(const char* entrance) {
  AIHelpMgr::SetAIHelpUserData();
  AIHelpMgr::SetAIHelpLanguage();
  Call("Show", std::string(entrance));
}

}  // namespace

void AIHelpMgr::Start() {
  SupportState& state = engine::Service<SupportState>();
  auto& layer = engine::Service<engine::NativeLayer>();
  // Both handlers are in place before `Init` is called, so an early answer is not lost. The host
  // in the service keeps the connections after `Start` returns.
  state.host.Keep(layer.Listen(kBridgeReceiver, "OnSupportInit", OnInitialized));
  state.host.Keep(layer.Listen(kBridgeReceiver, "OnSupportMessage", OnMessageArrival));
  if (NativeBridge::IsCn()) Call("DeclareChinaRegion");
  Call("Init", Settings().supportDomain, Settings().supportAppId);
  Call("AddListener", std::string(kInitEvent));
}

void AIHelpMgr::ShowAIHelp() { Show(kEntranceId); }

void AIHelpMgr::ShowAIHelpForPeople() { Show(kEntranceId2); }

void AIHelpMgr::SetAIHelpUserData() {
  const std::string userId = NativeBridge::GetLoginUserID();
  // `PlayerName` and `CustomData` below read the player's records, so the data manager must exist
  // by then.
  if (userId.empty() || !DataMgr::Exists()) return;
  Call("Login", userId, DataMgr::beanPlayer().PlayerName(), CustomData());
}

void AIHelpMgr::SetAIHelpLanguage() { Call("SetLanguage", LanguageCode(DataMgr::gameLanguage())); }

void AIHelpMgr::LoginOut() { Call("ResetUser"); }

std::string AIHelpMgr::LanguageCode(GameLanguage language) {
  switch (language) {
    case GameLanguage::French:
      return "fr";
    case GameLanguage::German:
      return "de";
    case GameLanguage::Italian:
      return "it";
    case GameLanguage::Japanese:
      return "ja";
    case GameLanguage::Korean:
      return "ko";
    case GameLanguage::Portuguese:
      return "pt";
    case GameLanguage::Russian:
      return "ru";
    case GameLanguage::Spanish:
      return "es";
    case GameLanguage::ChineseSimplified:
      return "zh-CN";
    case GameLanguage::ChineseTraditional:
      return "zh-TW";
    // English and every language without a case of its own end up here.
    default:
      return "en";
  }
}

std::string AIHelpMgr::CustomData() {
  base::Json data = base::Json::Object();
  data.Set("gems", DataMgr::PlayerGems());
  data.Set("city", DataMgr::CurrCity());
  data.Set("scene", DataMgr::CurrScene());
  data.Set("endCity", EndlessMgr::EndlessCity.Get());
  data.Set("endScene", EndlessMgr::EndlessScene.Get());
  return data.ToString();
}

}  // namespace ladle::core
