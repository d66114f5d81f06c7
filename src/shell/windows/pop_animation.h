// How windows and their sub-panels come and go: the whole fades while the panel scales.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/view/groups.h"

namespace ladle::shell {

inline constexpr float kPopInSeconds = 0.2f;
inline constexpr float kPopOutSeconds = 0.1f;

// Each ends the other's motion without its completion. What is going out takes no input.
void PopIn(engine::CanvasGroup& whole, engine::Node& panel, engine::Vec2 scale, std::function<void()> done);
void PopOut(engine::CanvasGroup& whole, engine::Node& panel, std::function<void()> done);

}  // namespace ladle::shell
