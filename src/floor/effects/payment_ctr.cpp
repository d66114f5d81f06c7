#include "floor/effects/payment_ctr.h"

#include <algorithm>

#include "engine/draw/label.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "floor/effects/pop_in.h"

namespace ladle::floor {
namespace {

constexpr float kWordsLifetime = 1.5f;
constexpr float kWordsPopSeconds = 0.2f;
constexpr float kWordsFadeSeconds = 0.4f;
constexpr Vec2 kWordsRise{0, 0.9f};
constexpr float kLeastRise = 0.3f;
// Room for the outline of the words, which lies outside their rectangle.
constexpr Vec2 kWordsOutline{0.05f, 0.05f};

struct Way {
  Vec2 from;
  Vec2 to;
};

// Moves the way of words that cover `words` at its start so that they pass none of `area`: all of it below
// the area, or its start above it, whichever is the shorter move.
Way Avoiding(Way way, const engine::Rect& words, const engine::Rect& area) {
  const engine::Rect swept{words.min - kWordsOutline, words.max + (way.to - way.from) + kWordsOutline};
  if (!swept.Overlaps(area)) return way;
  const Vec2 down{0, swept.max.y - area.min.y};
  const Vec2 up{0, area.max.y - swept.min.y};
  if (down.y <= up.y) return {way.from - down, way.to - down};
  const Vec2 from = way.from + up;
  return {from, {way.to.x, std::max(way.to.y, from.y + kLeastRise)}};
}

}  // namespace

void PaymentCtr::SetData(std::string_view text, engine::Color color, std::optional<engine::Rect> clearOf) {
  auto& label = Find<engine::Label>("tPayment");
  label.SetText(text);
  label.SetColor(color);

  Node& node = GetNode();
  Way way{node.AnchoredPosition(), node.AnchoredPosition() + kWordsRise};
  if (clearOf) {
    const Node& words = label.GetNode();
    way = Avoiding(way, words.ToWorld().Bounds(words.LocalRect()), *clearOf);
  }
  node.SetAnchoredPosition(way.from);
  PopIn(label.GetNode(), kWordsPopSeconds);
  engine::AnchoredMoveTo(node, way.to, kWordsLifetime);
  engine::FadeTo(*node.Get<engine::CanvasGroup>(), 0, kWordsFadeSeconds)
      .SetDelay(kWordsLifetime - kWordsFadeSeconds);
  Invoke(kWordsLifetime, [&node] { node.Destroy(); });
}

}  // namespace ladle::floor
