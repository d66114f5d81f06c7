/*
 * Draws outlines by adding shifted, recoloured copies of a mesh's vertices in front of the
 * originals. ModifiedShadow::ModifyMesh does this for all the kinds and asks the subclass's
 * Offsets where the copies go: on a grid or on rings. Offsets are fractions of effectDistance_, so
 * the shape and the size are set apart. The mesh grows by its own size for each offset, which
 * makes high sample counts costly.
 */
#include "shell/effects/outlines.h"

#include <algorithm>
#include <cmath>

namespace ladle::shell {
namespace {

constexpr int kMaxHalfSampleCount = 20;

// Both halves must be at least 1, since they are divisors. Halves of 2 and 1 give 5 * 3 - 1 = 14
// offsets, with x at -1, -0.5, 0, 0.5 and 1; the centre is left out because the original mesh lies
// there.
std::vector<engine::Vec2> GridOffsets(int halfX, int halfY) {
  std::vector<engine::Vec2> offsets;
  for (int x = -halfX; x <= halfX; ++x) {
    for (int y = -halfY; y <= halfY; ++y) {
      if (x != 0 || y != 0) offsets.push_back({static_cast<float>(x) / halfX, static_cast<float>(y) / halfY});
    }
  }
  return offsets;
}

}  // namespace

void ModifiedShadow::Load(const engine::Attributes& attributes) {
  effectColor_ = attributes.Colour("effectColor", effectColor_);
  effectDistance_ = attributes.Vector("effectDistance", effectDistance_);
  useGraphicAlpha_ = attributes.Bool("useGraphicAlpha", true);
}

// The unshifted mesh comes last, so that it is drawn on top.
void ModifiedShadow::ModifyMesh(engine::Mesh& mesh) {
  // The copies are gathered apart, because growing the mesh inside the loop would invalidate its
  // iterators.
  engine::Mesh copies;
  for (const engine::Vec2 offset : Offsets()) {
    for (engine::MeshVertex vertex : mesh) {
      vertex.position += offset * effectDistance_;
      // An effect alpha of 0.5 on a vertex of alpha 0.5 gives 0.25, so the outline fades with its
      // graphic; without useGraphicAlpha_ it stays 0.5.
      vertex.color = effectColor_.WithAlpha(effectColor_.a * (useGraphicAlpha_ ? vertex.color.a : 1));
      copies.push_back(vertex);
    }
  }
  mesh.insert(mesh.begin(), copies.begin(), copies.end());
}

void BoxOutline::SetHalfSampleCountX(int count) {
  // The lower bound keeps GridOffsets from dividing by zero; the upper one limits a grid to 41 *
  // 41 - 1 = 1680 copies.
  halfSampleCountX_ = std::clamp(count, 1, kMaxHalfSampleCount);
}

void BoxOutline::SetHalfSampleCountY(int count) {
  halfSampleCountY_ = std::clamp(count, 1, kMaxHalfSampleCount);
}

void BoxOutline::Load(const engine::Attributes& attributes) {
  ModifiedShadow::Load(attributes);
  SetHalfSampleCountX(attributes.Int("halfSampleCountX", 1));
  SetHalfSampleCountY(attributes.Int("halfSampleCountY", 1));
}

std::vector<engine::Vec2> BoxOutline::Offsets() const {
  return GridOffsets(halfSampleCountX_, halfSampleCountY_);
}

std::vector<engine::Vec2> Outline8::Offsets() const { return GridOffsets(1, 1); }

void CircleOutline::Load(const engine::Attributes& attributes) {
  ModifiedShadow::Load(attributes);
  SetCircleCount(attributes.Int("circleCount", circleCount_));
  SetFirstSample(attributes.Int("firstSample", firstSample_));
  SetSampleIncrement(attributes.Int("sampleIncrement", sampleIncrement_));
}

std::vector<engine::Vec2> CircleOutline::Offsets() const {
  std::vector<engine::Vec2> offsets;
  for (int ring = 1; ring <= circleCount_; ++ring) {
    // With the defaults the three rings have 6, 9 and 12 copies, at 1/3, 2/3 and the whole of the
    // distance.
    const int samples = firstSample_ + (ring - 1) * sampleIncrement_;
    const float radius = static_cast<float>(ring) / circleCount_;
    // Odd rings are turned by half a step, so neighbouring rings do not all start at the same
    // angle: ring 1 with 6 samples starts at 30 degrees, ring 2 at 0.
    const float stagger = ring % 2 == 1 ? 0.5f : 0;
    for (int i = 0; i < samples; ++i) {
      const float angle = engine::Radians(360 * (i + stagger) / samples);
      offsets.push_back(engine::Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
  }
  return offsets;
}

}  // namespace ladle::shell
