// A sideways strip of offer cards, one page each, with a dot for every card; the shop's may turn its pages by
// itself. Only the cards that show are pages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/host.h"
#include "engine/scene/node.h"
#include "shell/widgets/nested_scroll_rect.h"
#include "shell/windows/view.h"

namespace ladle::store {

// One page's dot. Attribute: index. Node: point, the mark of the page that shows.
class ItemPointCtr : public shell::View {
 public:
  int index = 0;
  std::function<void(int)> onClick;

  void UpdateHud(int selected) const { SetShown("point", selected == index); }

 protected:
  void Load(const engine::Attributes& attributes) override { index = attributes.Int("index", index); }
  void OnCreate() override {
    OnClick("", [this] {
      if (onClick) onClick(index);
    });
  }
};

class GiftCarousel {
 public:
  // The cards are the children of the strip's content, in page order; the dots are made from `dotTemplate`.
  GiftCarousel(shell::NestedScrollRect& strip, engine::Node& dotTemplate, bool isAutoAdvance);

  void CheckPoint();
  void SelectItem(int index);
  void DragLeft() { SelectItem(std::max(giftIndex_ - 1, 0)); }
  void DragRight() { SelectItem(std::min(giftIndex_ + 1, PageCount() - 1)); }
  void DragCurr() { SelectItem(giftIndex_); }
  // Starts the pages turning again, if they turn by themselves.
  void RestartAdvance();

  int PageCount() const { return static_cast<int>(tempTectGifts_.size()); }
  int Index() const { return giftIndex_; }

 private:
  void LoopPlayback();

  engine::Handle<shell::NestedScrollRect> srGift_;
  std::vector<engine::Handle<engine::Node>> rectGifts_;
  std::vector<engine::Handle<engine::Node>> tempTectGifts_;
  std::vector<engine::Handle<ItemPointCtr>> itemPointCtrs_;
  bool isAutoAdvance_;
  int giftIndex_ = 0;
  engine::Timer advance_;
  engine::Host host_;
};

}  // namespace ladle::store
