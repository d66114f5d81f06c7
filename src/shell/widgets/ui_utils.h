// Motions and small jobs that many screens share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/draw/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace ladle::shell::Utils {

using Action = std::function<void()>;

// `action` runs when the motion ends. None of them deactivates the node.
engine::Tween PopShowWindow(engine::Node& node, const Action& beforeAction = {}, Action action = {});
engine::Tween PopHideWindow(engine::Node& node, Action action = {});

// Slides a panel in from below its grandparent's bottom edge, and out again.
engine::Tween PullUpWindow(engine::Node& panel, Action action = {});
engine::Tween PushDownWindow(engine::Node& panel, Action action = {});

// Count a label from one value to another: as "1.2b"; as `info` and plain digits; as "1,260".
engine::Tween DoValueChange(engine::Label& label, std::int64_t startValue, std::int64_t endValue);
engine::Tween DoValueChange(engine::Label& label, std::int64_t startValue, std::int64_t endValue,
                            float duration, std::string info = {});
engine::Tween DoGroupedValueChange(engine::Label& label, std::int64_t startValue, std::int64_t endValue);

// Disables the button and greys every image and figure on it, or the reverse.
void SetButtonToGray(engine::Button& button, bool toGray);

// Scrolls the item's centre as near to the view's as the content allows.
void ScrollRectNavigate(engine::ScrollView& scrollRect, const engine::Node& item, bool useAction);

// The centre of a node's rectangle: in its own world, and on the screen.
engine::Vec2 ConvertLocalPosToWorldPos(const engine::Node& target);
engine::Vec2 ScreenCenterOf(const engine::Node& target);

// Half of the display's bottom inset.
float ButtonSafeHeight();

}  // namespace ladle::shell::Utils
