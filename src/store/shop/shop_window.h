// The store: a carousel of offers, the piggy bank, boxes, gems, gold, furniture tickets and gold keys, in one
// long scroll. It reports its own life to analytics.
#pragma once

#include <memory>

#include "base/date_time.h"
#include "core/analytics/analytics_codes.h"
#include "core/requests/store_requests.h"
#include "shell/windows/base_window.h"
#include "store/shop/gift_carousel.h"

namespace ladle::store {

class ShopWindow : public shell::BaseWindow<ShopWindow, core::ShopRequest> {
 public:
  void SelectItem(int index) { carousel_->SelectItem(index); }
  void Click_LocationRegion(int type);

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void WindowHided() override;
  void RefreshHud() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  void Location(std::string_view section, bool useAction);
  void ClickPurchase(const std::string& sku);
  int SecondsOpen() const;

  std::unique_ptr<GiftCarousel> carousel_;
  base::DateTime dtShopPack_;
  core::ShopSource shopSource_ = core::ShopSource::main_button;
  bool isClickPurchase_ = false;
};

}  // namespace ladle::store
