// The adventures: the two tracks with their keys, the choice of a level with what it pays, and the way in.
#pragma once

#include "base/signal.h"
#include "core/calendar/adventure_mgr.h"
#include "core/requests/event_requests.h"
#include "core/tables/data_adventure.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

// Serves as the shared target of the track rows, which reach it through its instance and hand
// their own track to the public click handlers. Its state is one track, Ring until another is set,
// with the scene data beside it, so the private handlers need no track argument.
class AdventureWindow : public shell::BaseWindow<AdventureWindow, core::AdventureRequest> {
 public:
  void Click_ShowEventSelect(core::AdventureTrack track);
  void Click_EventHelp(core::AdventureTrack track);
  void RefreshHud() override;

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void OnEnable() override;
  void OnDisable() override;
  void WindowHided() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  void UpdateRefillTime();
  void ShowSelectView();
  void RefreshSelectView();
  void Click_SelectArrow(int direction);
  void Click_EnterEvent();
  void Click_RewardHelp();
  void Click_EquipList(int quality);
  void ShowPanel(const char* panel);

  core::AdventureTrack eventIndex_ = core::AdventureTrack::Ring;
  core::AdventureSceneData tempSceneData_;
  bool isInit_ = false;
  // A subscription held in a field lasts until the field is reset or destroyed.
  base::Subscription timer_;
  base::Subscription newDay_;
};

}  // namespace ladle::events
