// The asset packs that hold the maps. A pack is a folder: the install pack ships with the game and holds the
// first city, and the native layer fetches the online pack, which holds the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace ladle::core {

// As the native layer reports it. Other numbers occur too: a negative one means failure.
enum class OnlineResState {
  Unknown = 0,
  Downloading = 2,
  Transferring = 3,
  Done = 4,
  Failed = 5,
  WaitingForWifi = 7,
  NeedsDownload = 8,
};

class PackMgr {
 public:
  // Opens the install pack.
  static void Init();
  // Opens the online pack that lies in `folder`.
  static void LoadOnlineRes(const std::string& folder);
  static void ReleaseRes();
  // The folder of the packs that ship with the game, as an asset path.
  static std::string StreamingAssetsPath();

  // The asset path of the template `resName` in the pack that serves the current city and game mode. Nothing
  // if that pack is not open or lacks it.
  static std::optional<std::string> LoadAbRes(std::string_view resName);

  static OnlineResState onlineResState();
  static void SetOnlineResState(OnlineResState state);
  // Raises `onRefreshViewState`.
  static void CheckOnlineAssetState();
  static base::Signal<>& onRefreshViewState();
  static base::Signal<const std::string&>& onDownloadPercent();
};

}  // namespace ladle::core
