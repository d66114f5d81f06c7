// A template with its parameters filled in and its tags resolved, ready to be made into nodes.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/attributes.h"
#include "engine/scene/component.h"

namespace ladle::engine {

struct Blueprint {
  std::shared_ptr<Attributes> attributes;
  std::vector<ComponentFactory> components;
  std::vector<Blueprint> children;
};

}  // namespace ladle::engine
