// What is seen, in which order: the one walk of the scene that both drawing and hit testing go by.
#pragma once

#include <vector>

#include "engine/math/affine.h"
#include "engine/math/rect.h"
#include "engine/math/screen.h"

namespace ladle::engine {

class Graphic;
class Node;

// Graphics that are sorted as one, and keep their tree order among themselves.
struct Layer {
  bool isUi = false;  // all UI is in front of the world
  int order = 0;
  float height = 0;  // in the world, lower things are in front
};

struct DrawItem {
  Graphic* graphic = nullptr;
  Affine toScreen;
  float alpha = 1;
  Rect clip;  // in screen space
  bool takesInput = true;
  float restingZoom = 1;  // how much larger it will be drawn once the scales being animated come to rest
};

// What a node inherits from those above it. Its components change it in Component::Shape.
struct ViewState {
  class Collector;

  Affine toWorld;
  Affine worldToScreen;
  bool inPixels = false;  // as against world units
  float alpha = 1;
  Rect clip = kScreenRect;
  bool takesInput = true;
  float restingZoom = 1;
  // Walked ahead of being shown, only to see what it would draw: nothing may change for it.
  bool isHidden = false;
  int layer = -1;
  Collector* collector = nullptr;

  Affine ToScreen() const { return worldToScreen * toWorld; }
  bool IsUi() const;

  // What follows on this node and below it is sorted by itself.
  void BeginLayer(const Layer& next);
  void Add(Graphic& graphic) const;
};

// Every active graphic, from back to front. Those with no alpha are included, as they can be hit.
std::vector<DrawItem> CollectDrawItems();

// The graphics that `hidden` and everything below it would show if they were active, as the scene above it
// stands, in no order; but for inactive nodes that a layout places, whose place is not known until then.
std::vector<DrawItem> CollectHiddenDrawItems(const Node& hidden);

// From a node's own space to screen space, whether it is in the world or the UI.
Affine ToScreen(const Node& node);

}  // namespace ladle::engine
