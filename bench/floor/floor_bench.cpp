// A frame of the largest restaurant with everything bought. Undrawn, the budget is 1,000 times real time;
// drawn, it is 1 ms of our own work and 30 draw calls.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/draw/paint_scene.h"
#include "engine/gfx/painter.h"
#include "support/fake_textures.h"
#include "support/filled_restaurant.h"

namespace ladle::floor {
namespace {

constexpr int kLastCity = 10;
constexpr int kLastScene = 6;
constexpr double kSecondsToFillUp = 60;
constexpr engine::PixelSize kCanvas{1080, 1920};

void Undrawn(benchmark::State& state) {
  test::FilledRestaurant game(kLastCity, kLastScene);
  game.Run(kSecondsToFillUp);
  for (auto _ : state) game.Runtime().Frame();
  state.counters["times_real_time"] = {engine::Runtime::kFrameSeconds,
                                       benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(Undrawn)->Unit(benchmark::kMicrosecond)->MinTime(2);

void Drawn(benchmark::State& state) {
  test::FilledRestaurant game(kLastCity, kLastScene);
  test::FakeTextures textures;
  engine::Painter painter(textures);
  std::size_t mostDrawCalls = 0;
  const auto frame = [&] {
    game.Runtime().Frame();
    engine::PaintScene(painter, kCanvas);
    mostDrawCalls = std::max(mostDrawCalls, painter.Frame().Batches().size());
  };
  // Long enough for nearly every picture to have been drawn once.
  while (engine::Time().Now() < kSecondsToFillUp) frame();
  for (auto _ : state) frame();
  state.counters["most_draw_calls"] = static_cast<double>(mostDrawCalls);
}
BENCHMARK(Drawn)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace
}  // namespace ladle::floor
