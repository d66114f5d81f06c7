/*
 * Turns the strip's pages and keeps the dots in step. Dot taps, drags and the timer all end in
 * SelectItem, which scrolls, marks the dot and restarts the timer. Pages are the cards that were
 * active at the last CheckPoint, so that must run again after cards are shown or hidden.
 */
#include "store/shop/gift_carousel.h"

#include <algorithm>

#include "shell/widgets/ui_utils.h"

namespace ladle::store {
namespace {

constexpr float kAdvanceSeconds = 3.5f;

}  // namespace

GiftCarousel::GiftCarousel(shell::NestedScrollRect& strip, engine::Node& dotTemplate, bool isAutoAdvance)
    : srGift_(&strip), isAutoAdvance_(isAutoAdvance) {
  engine::Node& cards = strip.Content();
  for (int i = 0; i < cards.ChildCount(); ++i) rectGifts_.emplace_back(&cards.Child(i));
  for (std::size_t i = 0; i < rectGifts_.size(); ++i) {
    engine::Node& dot = dotTemplate.Clone(dotTemplate.Parent(), true);
    auto* point = dot.Get<ItemPointCtr>();
    point->index = static_cast<int>(i);
    point->onClick = [this](int index) { SelectItem(index); };
    itemPointCtrs_.emplace_back(point);
  }
  dotTemplate.SetActive(false);
  host_.Keep(strip.onPageTurn.Connect([this](shell::PageTurn turn) {
    if (turn == shell::PageTurn::DragLeft) DragLeft();
    if (turn == shell::PageTurn::DragRight) DragRight();
    if (turn == shell::PageTurn::DragCurr) DragCurr();
  }));
}

void GiftCarousel::CheckPoint() {
  tempTectGifts_.clear();
  for (const auto& card : rectGifts_) {
    if (card && card->IsActive()) tempTectGifts_.push_back(card);
  }
  for (std::size_t i = 0; i < itemPointCtrs_.size(); ++i) {
    // Dots stand for pages, not cards: with five cards of which three are active, dots 0 to 2
    // show.
    if (itemPointCtrs_[i]) itemPointCtrs_[i]->SetActive(static_cast<int>(i) < PageCount());
  }
}

void GiftCarousel::SelectItem(int index) {
  if (PageCount() > 0) {
    // Also catches an index left over from before pages went away: 4 with three pages becomes 2.
    index = std::clamp(index, 0, PageCount() - 1);
    giftIndex_ = index;
    if (srGift_ && tempTectGifts_[index])
      shell::Utils::ScrollRectNavigate(*srGift_, *tempTectGifts_[index], true);
  }
  for (const auto& point : itemPointCtrs_) {
    if (point) point->UpdateHud(index);
  }
  RestartAdvance();
}

void GiftCarousel::RestartAdvance() {
  if (!isAutoAdvance_) return;
  // Dropping the old timer keeps a single one running and gives each chosen page its full time.
  advance_.Cancel();
  advance_ = host_.Invoke(kAdvanceSeconds, [this] { LoopPlayback(); });
}

void GiftCarousel::LoopPlayback() {
  int next = giftIndex_ + 1;
  if (next >= PageCount()) next = 0;
  SelectItem(next);
}

}  // namespace ladle::store
