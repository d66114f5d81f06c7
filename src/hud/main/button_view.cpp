/*
 * Applies one row of button rules to its node. The constructor looks up only the signs that the
 * row has rules for, so a null pointer afterwards means that the sign is not used. Refresh settles
 * visibility first and goes on to signs, dressing and the appearance hook only for a shown button.
 */
#include "hud/main/button_view.h"

#include "core/utils/time_utils.h"
#include "hud/guide/guide_arrow.h"

namespace ladle::hud {

ButtonView::ButtonView(HudButton row, engine::Node& node) : row_(std::move(row)), node_(&node) {
  if (row_.redDot) redDot_ = node.GetAll<shell::MarkCtr>().at(0);
  if (row_.arrow) arrow_ = &node.GetAll<GuideArrow>().at(0)->GetNode();
  if (row_.countdown) time_ = node.Find("TimePill").GetAll<engine::Label>().at(0);
}

bool ButtonView::Refresh(bool isWindowOpen, bool mayPoint) const {
  const UnderWindow hidden = isWindowOpen ? row_.underWindow : UnderWindow::Nothing;
  const bool isShown = hidden != UnderWindow::Button && row_.shown();
  // Read before SetActive changes it, so that onAppear runs only on the step from hidden to shown.
  const bool appears = isShown && !node_->IsActive();
  node_->SetActive(isShown);
  if (!isShown) return false;

  const bool showsSigns = hidden == UnderWindow::Nothing;
  // A null arrow_ stops the test here, which keeps an empty row_.arrow from being called.
  const bool wantsArrow = arrow_ && showsSigns && row_.arrow();
  if (redDot_) redDot_->Set(showsSigns && row_.redDot());
  if (arrow_) arrow_->SetActive(wantsArrow && mayPoint);
  if (time_) ShowCountdown();
  if (row_.dress) row_.dress(*node_);
  if (appears && row_.onAppear) row_.onAppear();
  return wantsArrow;
}

void ButtonView::ShowCountdown() const {
  const std::optional<base::TimeSpan> left = row_.countdown();
  time_->GetNode().Parent()->SetActive(left.has_value());
  if (left) time_->SetText(core::Utils::GetFormatTime(*left));
}

}  // namespace ladle::hud
