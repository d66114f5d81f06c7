// What kind of device the game is laid out for.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/screen.h"
#include "engine/runtime/device.h"

namespace ladle::core::Utils {

enum class DeviceType { None = 0, Phone = 1, Pad = 2 };

// A window shows the whole design canvas whatever its shape, so the canvas is the screen that the game lays
// out on: a large window on a desktop is a tablet, a small one a phone.
struct ScreenMetrics {
  engine::Vec2 pixels;
  float dotsPerInch = 0;

  static ScreenMetrics OfDevice() { return {engine::Device().screenPixels, engine::Device().dotsPerInch}; }
};

inline DeviceType CheckDeviceType(const ScreenMetrics& screen = ScreenMetrics::OfDevice()) {
  constexpr float kNarrowestPad = 9.0f / 16;
  constexpr double kSmallestPadInches = 7;
  if (screen.pixels.x / screen.pixels.y < kNarrowestPad) return DeviceType::Phone;
  const auto width = static_cast<std::int64_t>(screen.pixels.x);
  const auto height = static_cast<std::int64_t>(screen.pixels.y);
  const double inches = std::sqrt(static_cast<double>(width * width + height * height)) / screen.dotsPerInch;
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
