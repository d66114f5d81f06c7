#include "base/random.h"

#include <cmath>
#include <random>

namespace ladle::base {

// The standard fixes this generator's sequence but not what its distributions make of it, which is why
// the ranges below are worked out here.
struct Random::Generator {
  std::mt19937_64 bits;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>()) { Seed(seed); }
Random::Random(Random&&) noexcept = default;
Random& Random::operator=(Random&&) noexcept = default;
Random::~Random() = default;

std::uint64_t Random::FreshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

void Random::Seed(std::uint64_t seed) { generator_->bits.seed(seed); }

int Random::Range(int min, int max) {
  const std::uint64_t draw = Next();
  if (min == max) return min;
  const std::int64_t span = std::int64_t{max} - min;
  const auto step = static_cast<std::int64_t>(draw % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

float Random::Value() {
  constexpr std::uint64_t kLargestDraw = (1 << 24) - 1;  // All that a float holds exactly.
  return static_cast<float>(Next() & kLargestDraw) / static_cast<float>(kLargestDraw);
}

std::uint64_t Random::Next() { return generator_->bits(); }

}  // namespace ladle::base
