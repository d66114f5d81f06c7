// Big-number arithmetic, of which every sale does several steps.
#include <benchmark/benchmark.h>

#include "core/numbers/long3.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {

namespace {

template <class Operation>
void Long3Op(benchmark::State& state, const char* left, const char* right, Operation operation) {
  Long3 a(left);
  Long3 b(right);
  for ([[maybe_unused]] auto _ : state) {
    // The operands are hidden from the compiler along with the result; otherwise it could work the
    // result out once and lift it out of the loop.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(operation(a, b));
  }
}

// Gold that has been played with for a while uses all its digits.
constexpr const char* kWorn = "734.1234567890123456789012345c";

BENCHMARK_CAPTURE(Long3Op, Add, "12.5c", "340.25b", std::plus());
// The carry cases go past 1000 before the letter: 912.5 + 340.25 is 1252.75 here, and 912.5 times
// 340.25 in MultiplyAndCarry is 310478.125.
BENCHMARK_CAPTURE(Long3Op, AddAndCarry, "912.5c", "340.25c", std::plus());
BENCHMARK_CAPTURE(Long3Op, AddWorn, kWorn, "340.2512345678901234567890123b", std::plus());
BENCHMARK_CAPTURE(Long3Op, AddWornAndCarry, kWorn, kWorn, std::plus());
BENCHMARK_CAPTURE(Long3Op, Multiply, "12.5c", "3.25b", std::multiplies());
BENCHMARK_CAPTURE(Long3Op, MultiplyAndCarry, "912.5c", "340.25b", std::multiplies());
BENCHMARK_CAPTURE(Long3Op, MultiplyWornAndCarry, kWorn, kWorn, std::multiplies());
// The lambda ignores its second operand, which is there only because Long3Op takes two. The factor
// is a float here and a double in the next case.
BENCHMARK_CAPTURE(Long3Op, MultiplyByFloat, "912.5c", "",
                  [](const Long3& a, const Long3&) { return a * 1.35f; });
BENCHMARK_CAPTURE(Long3Op, MultiplyByDouble, "912.5c", "",
                  [](const Long3& a, const Long3&) { return a * 1.35; });
BENCHMARK_CAPTURE(Long3Op, Compare, kWorn, "340.25b", std::less());

// Only the turning into text is timed; the runtime and the value are made once, before the loop.
void Long3Show(benchmark::State& state) {
  const engine::Runtime runtime;
  const Long3 value(kWorn);
  for (auto _ : state) benchmark::DoNotOptimize(value.ToFormatString());
}
BENCHMARK(Long3Show);

}  // namespace

}  // namespace ladle::core
