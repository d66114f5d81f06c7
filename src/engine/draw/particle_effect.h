// A particle effect as its file describes it. As in the file, y points down and angles turn clockwise.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/rig/curve.h"

namespace ladle::engine {

class Picture;

// Each particle draws its own value from it.
struct Spread {
  float min = 0;
  float max = 0;
};

struct Emitter {
  std::vector<const Picture*> pictures;
  std::vector<Color> colors;
  int burst;   // At the start of each round.
  float rate;  // For each second of it.
  float duration;
  float delay;
  bool loop;

  Vec2 area;  // Half the extent of where particles are born.
  Spread life;
  Spread angle;
  Spread speed;
  Spread rotation;
  Spread spin;
  Spread size;
  float gravity;
  float drag;
  bool alignToVelocity;
  Curve scaleOverLife;
  Curve alphaOverLife;
};

using ParticleEffect = std::vector<Emitter>;

// Throws on a fault, saying what it is.
ParticleEffect ReadParticleEffect(const std::string& xml);

}  // namespace ladle::engine
