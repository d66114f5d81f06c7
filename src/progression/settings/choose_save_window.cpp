/*
 * Compares the running game with a cloud copy and carries out the player's choice. OnShowSetData
 * parses the request into remote_, RefreshHud turns both games into a Summary, and ShowColumn
 * draws each. Click_Select tells the native layer which one was picked; for the cloud copy it also
 * hands over the json and loads the reloading scene.
 */
#include "progression/settings/choose_save_window.h"

#include "base/format.h"
#include "core/analytics/ork_mgr.h"
#include "core/cloud/cloud_payload.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/native/native_bridge.h"
#include "core/numbers/device_format.h"
#include "core/tables/data_scenes.h"
#include "progression/big_map/places.h"
#include "shell/startup/load_scene.h"

namespace ladle::progression {

using core::DataMgr;
using core::SaveChoice;

namespace {

constexpr char kSaveTimeFormat[] = "yyyy-MM-dd HH:mm";

}  // namespace

// What one column shows. RefreshHud fills it by position, so a change in the order of the fields
// must be made there too.
struct ChooseSaveWindow::Summary {
  int city;
  int scene;
  std::int64_t gems;
  core::Long3 gold;
  base::DateTime time;
  bool isNewer;
};

core::ChooseSaveRequest ChooseSaveWindow::Sample() {
  base::Json copy = base::Json::Object();
  // Values of different types all go in as text, and the present time is added as the version.
  for (const auto& [key, value] : core::InitSave()) copy.Set(key, engine::ToText(value));
  return {copy.Set("version", core::NativeBridge::Now().ToString(kSaveTimeFormat)).ToString()};
}

void ChooseSaveWindow::Initialized() {
  OnClick("btLocal", [this] { Click_Select(SaveChoice::Local); });
  OnClick("btServer", [this] { Click_Select(SaveChoice::Cloud); });
}

void ChooseSaveWindow::OnShowSetData(const Request& request) {
  // The text must parse, as there is nothing else to compare with. RefreshHud relies on remote_
  // being filled here.
  remote_ = core::CloudCopy::Parse(request.json).value();
  core::OrkMgr::Event_archive_expo(remote_->Endless(), remote_->City(), remote_->Scene(),
                                   static_cast<int>(remote_->Gems()));
}

void ChooseSaveWindow::RefreshHud() {
  // One comparison sets both badges, so exactly one column is marked as newer.
  const bool isRemoteNewer = remote_->IsNewerThanLocal();
  ShowColumn("Local", {DataMgr::CurrCity(), DataMgr::CurrScene(), DataMgr::PlayerGems(),
                       DataMgr::PlayerGold(), core::NativeBridge::Now(), !isRemoteNewer});
  ShowColumn("Server", {remote_->City(), remote_->Scene(), remote_->Gems(), remote_->Gold(),
                        remote_->SavedAt(), isRemoteNewer});
}

void ChooseSaveWindow::ShowColumn(const std::string& side, const Summary& save) {
  const std::string restaurant = DataMgr::dataScenes().GetSceneName(save.city, save.scene);
  // Scenes count from 0, so the progress line below shows scene 2 as 3, followed by the city and
  // the restaurant.
  SetSprite("i" + side + "City", CityPicture(save.city));
  SetText("t" + side + "MapProgress",
          base::Format("{0}-{1} {2}", save.scene + 1, CityName(save.city), restaurant));
  SetText("t" + side + "Gems", core::GroupedText(save.gems));
  SetText("t" + side + "Gold", save.gold.ToDisplayString());
  SetText("t" + side + "Time", save.time.ToString(kSaveTimeFormat));
  SetShown("obj" + side + "New", save.isNewer);
}

void ChooseSaveWindow::Click_Select(SaveChoice choice) {
  core::NativeBridge::SelectData(choice);
  CloseWindow();
  if (choice == SaveChoice::Local) return core::OrkMgr::Event_select_archive("select_archive_1");

  // The json must be in the flags before the scene changes, as this window does not apply it
  // itself.
  core::Flags().remoteData = GetRequest().json;
  shell::LoadScene::LoadNewScene(shell::SceneName::ReloadingHud);
  core::OrkMgr::Event_select_archive("select_archive_2");
}

}  // namespace ladle::progression
