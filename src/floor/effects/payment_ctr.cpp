#include "floor/effects/payment_ctr.h"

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

}  // namespace

void PaymentCtr::SetData(std::string_view text, engine::Color color) {
  auto& label = Find<engine::Label>("tPayment");
  label.SetText(text);
  label.SetColor(color);

  Node& node = GetNode();
  PopIn(label.GetNode(), kWordsPopSeconds);
  engine::AnchoredMoveTo(node, node.AnchoredPosition() + kWordsRise, kWordsLifetime);
  engine::FadeTo(*node.Get<engine::CanvasGroup>(), 0, kWordsFadeSeconds)
      .SetDelay(kWordsLifetime - kWordsFadeSeconds);
  Invoke(kWordsLifetime, [&node] { node.Destroy(); });
}

}  // namespace ladle::floor
