// The usual tweens. Each has its first argument as its target, and starts from the value that it finds
// when its delay is over.
#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/tween/tween.h"

namespace ladle::engine {

class CanvasGroup;
class Graphic;
class Node;

Tween MoveTo(Node& node, Vec2 worldPosition, float seconds);
Tween LocalMoveTo(Node& node, Vec2 position, float seconds);
Tween LocalMoveXTo(Node& node, float x, float seconds);
Tween LocalMoveYTo(Node& node, float y, float seconds);
Tween AnchoredMoveTo(Node& node, Vec2 offset, float seconds);
Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween RotateTo(Node& node, float degrees, float seconds);

Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);

// Any value that can be read and written.
Tween ValueTo(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
              float seconds);
Tween PointTo(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
              float seconds);

// Counts from one number to another.
Tween NumberTo(Object& target, double from, double to, float seconds, std::function<void(double)> show);

// For anything with FillAmount and SetFillAmount.
template <class Fillable>
Tween FillTo(Fillable& image, float amount, float seconds) {
  return ValueTo(
      image, [&image] { return image.FillAmount(); }, [&image](float now) { image.SetFillAmount(now); },
      amount, seconds);
}

}  // namespace ladle::engine
