// The engine's own work in a busy frame: updating, sorting, setting text and building the draw list.
// The budget is 1 ms and 20 draw calls. The graphics card's share is left out.
#include <array>
#include <cmath>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/components.h"
#include "engine/draw/label.h"
#include "engine/draw/paint_scene.h"
#include "engine/gfx/painter.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "support/fake_textures.h"

namespace ladle::engine {
namespace {

constexpr int kLabels = 40;
constexpr PixelSize kCanvas{1080, 1920};

// Circles at half a unit around a random home, picked once at the start, while its rotation swings
// between -10 and 10. The home's x is added to the time so that the movers are out of step with
// one another. Every one moves on every frame, so its place can't be carried over from the last.
class Wanderer : public Component {
  void OnStart() override { home_ = kScreenRect.At({Rng().Value(), Rng().Value()}) * 0.85f / kPixelsPerUnit; }

  void Update() override {
    const float phase = static_cast<float>(Time().Now()) + home_.x;
    GetNode().SetLocalPosition(home_ + Vec2{std::cos(phase), std::sin(phase)} / 2);
    GetNode().SetRotation(10 * std::sin(phase));
  }

  Vec2 home_;
};

// Picks a new number each frame, from 1.00ab to 999.00ab, so that the labels' text has to be set
// again and again.
class Counter : public Component {
  void Update() override { Find<Label>("").SetText(fmt::format("{:.2f}ab", Rng().Range(1.f, 999.f))); }
};

// `mover` gives the markup for each index from 0 to count - 1. It is a plain function pointer, so
// a lambda passed here must capture nothing.
void RunFrames(benchmark::State& state, int count, std::string (*mover)(int)) {
  Runtime runtime({.assetFolder = LADLE_ASSETS});
  RegisterComponents();
  for (int i = 0; i < count; ++i) InstantiateText(mover(i), StageRoot()).Add<Wanderer>();
  Node& canvas = InstantiateText("<Canvas/>", StageRoot());
  for (int i = 0; i < kLabels; ++i) {
    // The labels stand 45 apart, from -900 for the first to 855 for the last.
    InstantiateText(fmt::format("<Label style='button' size='240 48' pos='0 {}'/>", 45 * i - 900), canvas)
        .Add<Counter>();
  }

  test::FakeTextures textures;
  Painter painter(textures);
  const auto frame = [&] {
    runtime.Frame();
    PaintScene(painter, kCanvas);
  };
  // Sixty frames go by untimed, so that work done only the first time a thing is drawn stays out
  // of the figure.
  for (int warmUp = 0; warmUp < 60; ++warmUp) frame();
  for (auto _ : state) frame();
  // Both counters describe the last frame alone. A quad is two triangles, hence six vertices.
  state.counters["draw_calls"] = painter.Frame().Batches().size();
  state.counters["quads"] = painter.Frame().Vertices().size() / 6;
}

void SixHundredSpritesAndFortyCounters(benchmark::State& state) {
  RunFrames(state, 600, [](int i) {
    // Eight pictures shared among 600 sprites, 75 of each.
    constexpr std::array kNames{"coin", "gem", "star", "clock", "lock", "chest", "trophy", "gift"};
    return fmt::format("<Sprite sprite='icons/{}'/>", kNames[i % kNames.size()]);
  });
}
BENCHMARK(SixHundredSpritesAndFortyCounters)->Unit(benchmark::kMillisecond);

// The four skins are dealt out in turn, 15 walkers to each, and all of them play the same clip.
void SixtyWalkersAndFortyCounters(benchmark::State& state) {
  RunFrames(state, 60,
            [](int i) { return fmt::format("<Rig rig='person' skin='waiter_{}' clip='walk'/>", i % 4); });
}
BENCHMARK(SixtyWalkersAndFortyCounters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ladle::engine
