/*
 * Finds the asset path of a template in one of two pack folders, chosen by game mode and city.
 * Opening a pack just records its folder, and LoadAbRes checks for the file at each lookup, so
 * Init or LoadOnlineRes must have run before the pack concerned can serve anything. The folders,
 * the download state and the signals share one service.
 */
#include "core/packs/pack_mgr.h"

#include "base/log.h"
#include "core/data/data_mgr.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

struct Packs {
  // The folders of the packs that are open.
  std::optional<std::string> install;
  std::optional<std::string> online;
  OnlineResState onlineState = OnlineResState::Unknown;
  base::Signal<> onRefreshViewState;
  base::Signal<const std::string&> onDownloadPercent;
};

Packs& ThePacks() { return engine::Service<Packs>(); }

bool IsServedByInstallPack() {
  const GameMode mode = DataMgr::gameMode();
  // Modes other than these two use the online pack whatever the city is.
  return (mode == GameMode::Normal || mode == GameMode::Endless) && DataMgr::CityId() <= 0;
}

}  // namespace

void PackMgr::Init() {
  ThePacks().install = StreamingAssetsPath() + "/installpack";
  base::LogInfo("<color=#00ffff>资源包加载地址{} !!!</color>", *ThePacks().install);
  base::LogInfo("<color=#00ffff>资源包加载成功!!!</color>");
}

void PackMgr::LoadOnlineRes(const std::string& folder) {
  ThePacks().online = folder + "/onlinepack";
  base::LogInfo("<color=#00ffff>Online资源包加载地址{} !!!</color>", *ThePacks().online);
}

void PackMgr::ReleaseRes() {
  // Closes both packs, but leaves the online state and the signal connections as they are.
  ThePacks().install.reset();
  ThePacks().online.reset();
}

std::string PackMgr::StreamingAssetsPath() { return "packs"; }

std::optional<std::string> PackMgr::LoadAbRes(std::string_view resName) {
  base::LogInfo("LoadResName:{}!!!", resName);
  // There is no falling back: a template missing from the chosen pack is not looked for in the
  // other one.
  const auto& pack = IsServedByInstallPack() ? ThePacks().install : ThePacks().online;
  if (!pack) return std::nullopt;
  std::string path = fmt::format("{}/{}.xml", *pack, resName);
  if (!engine::Assets().Exists(path)) return std::nullopt;
  return path;
}

OnlineResState PackMgr::onlineResState() { return ThePacks().onlineState; }
// Storing the state raises no signal; listeners hear of it once CheckOnlineAssetState is called.
void PackMgr::SetOnlineResState(OnlineResState state) { ThePacks().onlineState = state; }
void PackMgr::CheckOnlineAssetState() { onRefreshViewState().Raise(); }
base::Signal<>& PackMgr::onRefreshViewState() { return ThePacks().onRefreshViewState; }
base::Signal<const std::string&>& PackMgr::onDownloadPercent() { return ThePacks().onDownloadPercent; }

}  // namespace ladle::core
