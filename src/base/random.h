// A seeded source of random numbers. One seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <memory>

namespace ladle::base {

class Random {
 public:
  explicit Random(std::uint64_t seed);
  Random(Random&&) noexcept;
  Random& operator=(Random&&) noexcept;
  ~Random();

  // A seed that differs from run to run.
  static std::uint64_t FreshSeed();

  void Seed(std::uint64_t seed);

  // From `min` up to but not including `max`; `min` when they are equal. With `max` below `min` the
  // result still includes `min` and excludes `max`. Every call takes exactly one draw.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);
  // From 0 to 1, both included.
  float Value();
  // 64 random bits, for example to seed another source.
  std::uint64_t Next();

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace ladle::base
