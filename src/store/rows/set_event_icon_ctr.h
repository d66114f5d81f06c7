// A picture of the box of this week's event, drawn afresh each time it shows. Attribute: isSmallIcon
// (true by default): the small picture or the big one.
#pragma once

#include "engine/scene/component.h"

namespace ladle::store {

// Its node has the Image.
class SetEventIconCtr : public engine::Component {
 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnEnable() override;

 private:
  bool isSmallIcon_ = true;
};

}  // namespace ladle::store
