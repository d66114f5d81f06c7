// What kind of device the game is laid out for.
#pragma once

#include <cmath>

#include "engine/math/screen.h"

namespace ladle::core::Utils {

enum class DeviceType { None = 0, Phone = 1, Pad = 2 };

// A window shows the whole design canvas whatever its size, so unless told otherwise that is the screen.
struct ScreenMetrics {
  engine::Vec2 pixels = engine::kScreenSize;
  float dotsPerInch = 400;
};

inline DeviceType CheckDeviceType(const ScreenMetrics& screen = {}) {
  constexpr float kNarrowestPad = 9.0f / 16;
  constexpr float kSmallestPadInches = 7;
  if (screen.pixels.x / screen.pixels.y < kNarrowestPad) return DeviceType::Phone;
  const float inches = std::hypot(screen.pixels.x, screen.pixels.y) / screen.dotsPerInch;
  return inches >= kSmallestPadInches ? DeviceType::Pad : DeviceType::Phone;
}

constexpr bool IsPhonePlatform() {
#if defined(__ANDROID__) || defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
  return true;
#else
  return false;
#endif
}

}  // namespace ladle::core::Utils
