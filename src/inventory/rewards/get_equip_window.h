// Plays the card of an item that a rule has just granted: it pops up, then flies to the equipment button
// or fades where it stands, and the window closes by itself. Cards asked for meanwhile follow in turn.
#pragma once

#include <deque>

#include "core/requests/equip_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class ItemGetEquipCtr;

class GetEquipWindow : public shell::BaseWindow<GetEquipWindow, core::GetEquipRequest> {
 public:
  void ShowWindow(const Request& request) override;

 protected:
  void OnShowSetData(const Request& request) override;
  void WindowHided() override;

 private:
  void ShowCard();
  void FlyToEquipButton(ItemGetEquipCtr& card);
  void FadeInPlace(ItemGetEquipCtr& card);
  void Finish(ItemGetEquipCtr& card);

  std::deque<Request> pending_;
};

}  // namespace ladle::inventory
