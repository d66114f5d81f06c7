/*
 * Lets one child of "options" be chosen: its label is copied to the button, its index becomes the
 * value, and the list folds.
 */
#include "hud/debug/drop_down.h"

#include "engine/draw/label.h"
#include "engine/ui/button.h"

namespace ladle::hud {

void DropDown::OnCreate() {
  engine::Node& options = Find("options");
  OnClick("btChoice", [&options] { options.SetActive(!options.IsActive()); });
  for (int i = 0; i < options.ChildCount(); ++i)
    Keep(options.Child(i).Find<engine::Button>("").onClick.Connect([this, i] { Choose(i); }));
  // Shows choice 0 from the start and folds the list, so "options" needs at least one child.
  Choose(value_);
}

void DropDown::Choose(int index) {
  value_ = index;
  SetText("btChoice/tText", Find("options").Child(index).Find<engine::Label>("tText").Text());
  SetShown("options", false);
}

}  // namespace ladle::hud
