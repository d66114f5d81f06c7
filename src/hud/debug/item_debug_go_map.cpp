#include "hud/debug/item_debug_go_map.h"

#include "base/format.h"
#include "base/log.h"
#include "core/native/native_bridge.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "hud/debug/cheats.h"

namespace ladle::hud {

void ItemDebugGoMap::SetData(int cityId, int sceneId) {
  const std::string level = fmt::format("{}_{}", cityId + 1, sceneId + 1);
  GetNode().SetName("btMap" + level);
  SetText("tText", level);
  OnClick("", [=, this] { StartRoutine(Click_GoMap(cityId, sceneId)); });
  SetActive(true);
}

engine::Routine ItemDebugGoMap::Click_GoMap(int cityId, int sceneId) {
  // By then the floor has had its last look at the chapter that is about to be replaced.
  co_await engine::EndOfFrame();
  const bool hasPack = core::NativeBridge::IsLoadAsset();
  base::Log(base::LogLevel::Info, base::Format("SelectMap {0}   _cityId={1}", hasPack, cityId));
  if (hasPack || cityId <= 0) {
    cheats::GoToMap(cityId, sceneId);
  } else {
    core::Open(core::DownloadRequest{});
  }
}

}  // namespace ladle::hud
