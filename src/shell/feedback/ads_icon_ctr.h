// The badge that says "for an ad". A player who has bought the ads away never sees it.
#pragma once

#include "engine/scene/component.h"

namespace ladle::shell {

class AdsIconCtr : public engine::Component {
 protected:
  void OnStart() override;
};

}  // namespace ladle::shell
