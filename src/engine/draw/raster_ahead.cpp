#include "engine/draw/raster_ahead.h"

#include <chrono>
#include <utility>
#include <vector>

#include "engine/draw/label.h"
#include "engine/runtime/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/view/graphic.h"
#include "engine/view/groups.h"
#include "engine/view/view_state.h"

namespace ladle::engine {
namespace {

// The game's own first frames and pictures come first.
constexpr std::uint64_t kFramesBeforeStart = 120;
// Once all is done, how often it looks for hidden parts that have come since.
constexpr std::uint64_t kFramesBetweenLooks = 60;
// Of the game's thread, a frame: a hidden part's layout and text are worked out there.
constexpr std::chrono::microseconds kFrameBudget{1000};

}  // namespace

RasterAhead::RasterAhead(Painter& shown, const TextureStore& store, AtlasLimits limits,
                         const RasterCache& cache)
    : shown_(shown), store_(store), painter_(shown, store_, limits, {&cache, /*onlyFills=*/true}) {}

void RasterAhead::Step(PixelSize size) {
  ++framesSeen_;
  if (size != size_) {
    // Another size needs every bitmap again, once the window has stayed at it for a while.
    size_ = size;
    rasterised_.clear();
    isDone_ = false;
    framesSeen_ = 1;
  }
  if (framesSeen_ < kFramesBeforeStart) return;
  painter_.BeginFrame(size);
  if (!isDone_ || framesSeen_ % kFramesBetweenLooks == 0) {
    // Small parts, such as a badge, are taken together until one of them has something to rasterise.
    const auto start = std::chrono::steady_clock::now();
    while (!painter_.IsRasterising() && !shown_.IsRasterising() &&
           std::chrono::steady_clock::now() - start < kFrameBudget) {
      Node* hidden = NextHidden();
      isDone_ = hidden == nullptr;
      if (isDone_) break;
      Rasterise(*hidden);
    }
  }
  painter_.EndFrame();
}

void RasterAhead::Rasterise(Node& hidden) {
  for (Component* component : hidden.GetAll<Component>()) Guarded([&] { component->MakeAhead(); });
  // It is left as it was found, to come into sight as if it had never been looked at.
  const std::vector<Node::LaidOut> laidOut = hidden.SaveLayout();
  std::vector<std::pair<Label*, Label::Setting>> settings;
  for (Label* label : hidden.GetAll<Label>()) settings.emplace_back(label, label->CurrentSetting());
  std::vector<DrawItem> items;
  Guarded([&] { items = CollectHiddenDrawItems(hidden); });
  for (const DrawItem& item : items) {
    painter_.Place(item.toScreen, 1, item.clip, item.restingZoom);
    Guarded([&] { item.graphic->Draw(painter_); });
    painter_.EndGraphic();
  }
  for (auto& [label, setting] : settings) label->PutBack(std::move(setting));
  Node::RestoreLayout(laidOut);
  // What is hidden within it was rasterised with it.
  const auto markHidden = [this](const auto& self, Node& node) -> void {
    if (!node.IsActive()) rasterised_.insert(&node);
    for (const auto& child : node.Children()) self(self, *child);
  };
  markHidden(markHidden, hidden);
}

Node* RasterAhead::NextHidden() const {
  struct Visit {
    Node* node;
    bool inUi;
  };
  std::vector<Visit> visits{{&StageRoot(), false}};
  while (!visits.empty()) {
    const Visit visit = visits.back();
    visits.pop_back();
    const bool inUi = visit.inUi || visit.node->Get<Canvas>();
    for (auto child = visit.node->Children().rbegin(); child != visit.node->Children().rend(); ++child) {
      if ((*child)->IsActive()) {
        visits.push_back({child->get(), inUi});
      } else if (inUi && !(*child)->IsInLayout() && !rasterised_.contains(child->get())) {
        return child->get();
      }
    }
  }
  return nullptr;
}

}  // namespace ladle::engine
