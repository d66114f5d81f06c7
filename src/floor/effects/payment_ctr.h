// A few words that rise from the floor and fade: a payment, or the news of a special dish.
#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "floor/names.h"

namespace ladle::floor {

class PaymentCtr : public engine::Component {
 public:
  // It is gone when they have faded.
  void SetData(std::string_view text, engine::Color color = engine::kWhite);
};

}  // namespace ladle::floor
