// Outlines made of shifted, recoloured copies of the image or label on their node.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/draw/mesh_effect.h"

namespace ladle::shell {

// Attributes: effectColor, effectDistance, useGraphicAlpha.
class ModifiedShadow : public engine::MeshEffect {
 public:
  void ModifyMesh(engine::Mesh& mesh) override;

 protected:
  // Of each copy, as multiples of the effect's distance.
  virtual std::vector<engine::Vec2> Offsets() const = 0;

  void Load(const engine::Attributes& attributes) override;

 private:
  engine::Color effectColor_ = engine::kBlack.WithAlpha(0.5f);
  engine::Vec2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

// Copies on a grid. Attributes: halfSampleCountX, halfSampleCountY, each from 1 to 20.
class BoxOutline : public ModifiedShadow {
 public:
  int HalfSampleCountX() const { return halfSampleCountX_; }
  int HalfSampleCountY() const { return halfSampleCountY_; }
  void SetHalfSampleCountX(int count);
  void SetHalfSampleCountY(int count);

 protected:
  std::vector<engine::Vec2> Offsets() const override;
  void Load(const engine::Attributes& attributes) override;

 private:
  int halfSampleCountX_ = 1;
  int halfSampleCountY_ = 1;
};

// One copy in each of the eight directions.
class Outline8 : public ModifiedShadow {
 protected:
  std::vector<engine::Vec2> Offsets() const override;
};

// Copies on rings. Attributes: circleCount, firstSample, sampleIncrement.
class CircleOutline : public ModifiedShadow {
 public:
  int CircleCount() const { return circleCount_; }
  int FirstSample() const { return firstSample_; }
  int SampleIncrement() const { return sampleIncrement_; }
  void SetCircleCount(int count) { circleCount_ = std::max(count, 1); }
  void SetFirstSample(int samples) { firstSample_ = std::max(samples, 2); }
  void SetSampleIncrement(int samples) { sampleIncrement_ = std::max(samples, 1); }

 protected:
  std::vector<engine::Vec2> Offsets() const override;
  void Load(const engine::Attributes& attributes) override;

 private:
  int circleCount_ = 3;
  int firstSample_ = 6;
  int sampleIncrement_ = 3;
};

}  // namespace ladle::shell
