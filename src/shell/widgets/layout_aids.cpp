/*
 * Each component changes only its own node, and does so in a single lifecycle hook. The grid's
 * padding is worked out whenever the node is enabled; the other three act once, at creation or
 * start. SetViewMoveSafeArea first reads its attributes, which then decide how OnStart spends the
 * room.
 */
#include "shell/widgets/layout_aids.h"

#include <cmath>

#include "core/utils/device_utils.h"
#include "engine/runtime/device.h"
#include "engine/ui/grid.h"
#include "shell/widgets/ui_utils.h"

namespace ladle::shell {

void AutoGridLayoutSize::OnEnable() {
  engine::Grid& grid = Find<engine::Grid>("");
  const float width = GetNode().Size().x;
  const float pitch = grid.Cell().x + grid.Gap().x;
  // The last column needs no gap after it, so one gap is added before dividing: a width of 350
  // with cells of 100 and gaps of 10 gives 360 / 110, so 3 columns. They take 320, which leaves 15
  // on each side.
  const float columns = std::max(std::floor((width + grid.Gap().x) / pitch), 1.0f);
  engine::Insets padding = grid.Padding();
  padding.left = padding.right = std::trunc((width - (pitch * columns - grid.Gap().x)) / 2);
  grid.SetPadding(padding);
}

void ImageScaler::OnStart() {
  const engine::Vec2 screen = core::Utils::ScreenMetrics::OfDevice().pixels;
  const float designAspect = engine::kScreenSize.x / engine::kScreenSize.y;
  GetNode().SetSize(GetNode().Size() * (screen.x / screen.y / designAspect));
}

void SafeSceen::OnCreate() {
  const engine::Rect& safe = engine::Device().safeArea;
  const engine::Vec2 perPixel{1 / engine::kScreenSize.x, 1 / engine::kScreenSize.y};
  const engine::Vec2 min = (safe.min - engine::kScreenRect.min) * perPixel;
  GetNode().SetAnchors({{min.x, 0}, (safe.max - engine::kScreenRect.min) * perPixel});
}

void SetViewMoveSafeArea::Load(const engine::Attributes& attributes) {
  dir_ = attributes.Int("dir", dir_);
  isSetViewSize_ = attributes.Bool("isSetViewSize");
  isMoveViewPos_ = attributes.Bool("isMoveViewPos");
}

void SetViewMoveSafeArea::OnStart() {
  if (core::Utils::CheckDeviceType() != core::Utils::DeviceType::Phone) return;
  engine::Node& view = GetNode();
  const float room = Utils::ButtonSafeHeight() * static_cast<float>(dir_);
  float rise = isMoveViewPos_ ? room : 0;
  // A node stretched vertically takes its height from its parent, so it grows through its margins,
  // half of the room at each end. Otherwise the height itself is set.
  if (isSetViewSize_ && view.Anchors().Height() > 0) {
    engine::Insets margin = view.Margin();
    margin.top -= room / 2;
    margin.bottom -= room / 2;
    view.SetMargin(margin);
    if (view.Anchors() == engine::Rect{{0, 0}, {1, 1}}) rise += std::abs(room / 2);
  } else if (isSetViewSize_) {
    view.SetHeight(view.Size().y + room);
  }
  view.SetAnchoredPosition(view.AnchoredPosition() + engine::Vec2{0, rise});
}

}  // namespace ladle::shell
