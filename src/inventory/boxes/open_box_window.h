// Reveals a box that a rule has already opened: one item a tap over the box's animation, then all of them
// laid out, and a button for the next box. Boxes come from `core::BoxQueue`, queued ones before held ones.
#pragma once

#include <optional>
#include <vector>

#include "core/boxes/box_loot.h"
#include "core/requests/box_requests.h"
#include "engine/runtime/handle.h"
#include "shell/windows/base_window.h"

namespace ladle::engine {
class Rig;
}

namespace ladle::inventory {

class ItemGetEquipCtr;

class OpenBoxWindow : public shell::BaseWindow<OpenBoxWindow, core::OpenBoxRequest> {
 public:
  // A request that comes while a box shows waits in the queue for the open-next button.
  void ShowWindow(const Request& request) override;

 protected:
  void Initialized() override;
  void RefreshHud() override;
  void WindowShowed() override;
  void WindowHided() override;

 private:
  void Init();
  void ShowBox();
  void TakeBackKey();
  void Click_Open();
  void Click_OpenNextBox();
  void Click_ShowFreeBoxHelp();
  void OnBoxEvent(const std::string& event);
  void FillFreeBoxLevel(float fill);
  void ShowFreeBoxLvUp();
  engine::Routine LayOut();

  int BoxNum() const { return static_cast<int>(cards_.size()); }

  core::OpenedBox box_;
  std::vector<engine::Handle<ItemGetEquipCtr>> cards_;
  int showEquipIndex_ = 0;
  bool isBoxShown_ = false;  // the box has come down, and its buttons act
  engine::Rig* boxAnimation_ = nullptr;
};

}  // namespace ladle::inventory
