/*
 * Builds ready-made tweens from a way to read a value, a way to write it and a goal. Most go
 * through `Between`, which takes the start value when the tween begins and writes an interpolated
 * value at each step; `PropertyTo` and `LocalAxisTo` adapt node and graphic members to it.
 * `NumberTo` stands apart, as its start is given by the caller.
 */
#include "engine/tween/motions.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/scene/node.h"
#include "engine/view/graphic.h"
#include "engine/view/groups.h"

namespace ladle::engine {
namespace {

// The spans are the distances that a speed-based tween divides by its speed: (0, 0) to (3, 4) at
// 10 units a second takes 0.5 seconds.
float Span(float from, float to) { return std::abs(to - from); }
float Span(Vec2 from, Vec2 to) { return Distance(from, to); }
// Colours count as one unit apart whatever they are, so a speed of 4 means a quarter of a second.
float Span(Color, Color) { return 1; }

template <class Value, class Get, class Set>
Tween Between(Object& target, Get get, Set set, Value to, float seconds) {
  // Both functions share this value: the first fills it when the tween begins, the second reads
  // it. It is filled once, so later loops start from the same place.
  const auto from = std::make_shared<Value>();
  return Tween(
      target, seconds, [=] { return Span(*from = get(), to); }, [=](float t) { set(Lerp(*from, to, t)); });
}

template <class Target, class Value>
Tween PropertyTo(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to,
                 float seconds) {
  return Between(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween LocalAxisTo(Node& node, int axis, float to, float seconds) {
  // The position is read afresh at each step and one axis replaced, so an x and a y tween can run
  // on the same node together.
  const auto set = [&node, axis](float value) {
    Vec2 position = node.LocalPosition();
    position[axis] = value;
    node.SetLocalPosition(position);
  };
  return Between(
      node, [&node, axis] { return node.LocalPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween MoveTo(Node& node, Vec2 worldPosition, float seconds) {
  return PropertyTo(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween LocalMoveTo(Node& node, Vec2 position, float seconds) {
  return PropertyTo(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween LocalMoveXTo(Node& node, float x, float seconds) { return LocalAxisTo(node, 0, x, seconds); }
Tween LocalMoveYTo(Node& node, float y, float seconds) { return LocalAxisTo(node, 1, y, seconds); }

Tween AnchoredMoveTo(Node& node, Vec2 offset, float seconds) {
  return PropertyTo(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, offset, seconds);
}

Tween ScaleTo(Node& node, Vec2 scale, float seconds) {
  return PropertyTo<Node, Vec2>(node, &Node::Scale, &Node::SetScale, scale, seconds);
}

// As a speed this counts the diagonal: (1, 1) to (2, 2) is about 1.41 units.
Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, Vec2{scale, scale}, seconds); }

Tween RotateTo(Node& node, float degrees, float seconds) {
  return PropertyTo(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  return PropertyTo(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
  return PropertyTo(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  return PropertyTo(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween ValueTo(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
              float seconds) {
  return Between(target, std::move(get), std::move(set), to, seconds);
}

Tween PointTo(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
              float seconds) {
  return Between(target, std::move(get), std::move(set), to, seconds);
}

// Works in doubles, as a float cannot hold every whole number above 16,777,216. `show` gets
// fractions on the way, and exactly `to` at progress 1.
Tween NumberTo(Object& target, double from, double to, float seconds, std::function<void(double)> show) {
  return Tween(
      target, seconds, [=] { return static_cast<float>(std::abs(to - from)); },
      [=, show = std::move(show)](float t) { show(std::lerp(from, to, double{t})); });
}

}  // namespace ladle::engine
