// Points, sizes and directions. Everywhere in the engine y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ladle::engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }

  // Axis 0 is x and axis 1 is y, for code that treats both alike.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 0 ? v / length : Vec2{};
}

// Goes at most `step` towards `to`, and never past it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

// Neither clamps `t`, and both are exact at 0 and 1.
constexpr float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace ladle::engine
