/*
 * ShowState works out the whole look afresh from the style, the size and whether the button is
 * pressed or interactable. MyButton calls it when those last two change, and SetStyle when the
 * style does, so no look is stored that could fall out of step.
 */
#include "shell/widgets/styled_button.h"

#include <array>
#include <utility>

#include "engine/draw/image.h"

namespace ladle::shell {
namespace {

// By ButtonStyle.
constexpr std::array kButtonRamps{"leaf", "sky", "tomato", "butter", "plum", "carrot", "stone"};

constexpr float kPressedDepth = 8;
// A small button has a thinner lip, so the middle of its face is lower.
constexpr float kSmallFaceDrop = 4;

}  // namespace

void StyledButton::Load(const engine::Attributes& attributes) {
  using enum ButtonStyle;
  MyButton::Load(attributes);
  small_ = attributes.Bool("small");
  style_ = attributes.Choice("style",
                             {{"primary", Primary},
                              {"secondary", Secondary},
                              {"danger", Danger},
                              {"finished", Finished},
                              {"ad", Ad},
                              {"plain", Plain}},
                             style_);
}

void StyledButton::CopyFrom(const Component& original, const engine::CloneMap& clones) {
  MyButton::CopyFrom(original, clones);
  style_ = static_cast<const StyledButton&>(original).style_;
}

void StyledButton::SetStyle(ButtonStyle style) {
  // A style set while the button is disabled is kept, but shows only once it is enabled again.
  if (std::exchange(style_, style) != style) ShowState();
}

void StyledButton::ShowState() {
  // A small button has no pressed shape, so it never sinks.
  const bool sunk = IsPressed() && !small_;
  const std::string shape = small_ ? "ui/button_small:" : sunk ? "ui/button_pressed:" : "ui/button:";
  const ButtonStyle style = IsInteractable() ? style_ : ButtonStyle::Unaffordable;
  // The style is the index into kButtonRamps, so the two must keep the same order. A disabled
  // small button gets "ui/button_small:stone", whatever its own style.
  Find<engine::Image>("").SetSprite(shape + kButtonRamps[static_cast<int>(style)]);
  Find("face").SetAnchoredPosition({0, small_ ? -kSmallFaceDrop : sunk ? -kPressedDepth : 0});
}

}  // namespace ladle::shell
