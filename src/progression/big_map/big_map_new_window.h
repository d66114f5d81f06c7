// The big map: where the player is, and the current city's restaurants in a row.
#pragma once

#include <functional>
#include <vector>

#include "core/requests/progression_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class BigMapNewWindow : public shell::BaseWindow<BigMapNewWindow, core::BigMapRequest> {
 public:
  // Asks whether to leave the city's pass behind; `callBack` runs on a yes.
  void ShowPassBuy(std::function<void()> callBack);

 protected:
  void Initialized() override;
  // The cards depend only on the city and the restaurant, which a move replaces along with the window.
  void MakeAhead() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;

 private:
  void CreateCards();
  void LocationCurrMap();
  void ClickYes();
  void ClickCancel();

  std::vector<engine::Handle<engine::Node>> items_;  // by scene
  bool hasOpened_ = false;
  std::function<void()> callBack_;
};

}  // namespace ladle::progression
