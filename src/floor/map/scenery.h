// The parts of a map that are only there to be seen.
#pragma once

#include "engine/math/rect.h"
#include "floor/names.h"

namespace ladle::floor {

// Attributes: layer, sway (how far it leans in the breeze, as a share of its height).
// Things sort by their feet; the ground keeps the order of the map.
class Scenery : public engine::Component {
 public:
  void Shape(engine::ViewState& view) override;

 protected:
  enum class Layer { Ground = -100, Things = 0, Roof = 10 };

  void Load(const Attributes& attributes) override;

 private:
  Layer layer_ = Layer::Things;
  float sway_ = 0;
};

// A rectangle of ground. Attribute: area.
class Ground : public Scenery {
 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override;

 private:
  engine::Rect area_;
};

}  // namespace ladle::floor
