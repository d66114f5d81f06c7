// Decimal arithmetic, on short numbers and on ones that use every digit, as the player's gold soon does.
#include <functional>

#include <benchmark/benchmark.h>

#include "base/decimal.h"

namespace ladle::base {
namespace {

// Twenty-nine digits, 26 of them after the point. Squared, as in MultiplyFull, it would take 52
// decimals to hold exactly.
constexpr const char* kFull = "123.45678901234567890123456789";

// Both operands are parsed before the loop, so only the operation is timed. DoNotOptimize keeps
// the unused result from being dropped.
template <class Operation>
void Arithmetic(benchmark::State& state, const char* left, Operation operation, const char* right) {
  const Decimal a = Decimal::Parse(left);
  const Decimal b = Decimal::Parse(right);
  for (auto _ : state) benchmark::DoNotOptimize(operation(a, b));
}
BENCHMARK_CAPTURE(Arithmetic, AddShort, "123.45", std::plus(), "6.789");
BENCHMARK_CAPTURE(Arithmetic, AddFull, kFull, std::plus(), "0.1234567890123456789012345678");
BENCHMARK_CAPTURE(Arithmetic, MultiplyShort, "123.45", std::multiplies(), "1.08");
BENCHMARK_CAPTURE(Arithmetic, MultiplyFull, kFull, std::multiplies(), kFull);
BENCHMARK_CAPTURE(Arithmetic, DivideShort, "1234.5", std::divides(), "1000");
BENCHMARK_CAPTURE(Arithmetic, DivideFull, kFull, std::divides(), "1000");
BENCHMARK_CAPTURE(Arithmetic, Compare, kFull, std::less(), "1000");

// Here the conversion is what is timed, so the Decimal is built anew on each pass. 1.08 has no
// exact float.
void FromFloat(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Decimal(1.08f));
}
BENCHMARK(FromFloat);

}  // namespace
}  // namespace ladle::base
