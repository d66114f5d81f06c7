// The offers of the running events, one card a page; it turns only when the player swipes.
#pragma once

#include <memory>

#include "core/requests/store_requests.h"
#include "shell/windows/base_window.h"
#include "store/shop/gift_carousel.h"

namespace ladle::store {

class EventBundlesWindow : public shell::BaseWindow<EventBundlesWindow, core::EventBundlesRequest> {
 public:
  void SelectItem(int index) { carousel_->SelectItem(index); }

 protected:
  void Initialized() override;
  void OnShowSetData(const Request&) override;

 private:
  std::unique_ptr<GiftCarousel> carousel_;
};

}  // namespace ladle::store
