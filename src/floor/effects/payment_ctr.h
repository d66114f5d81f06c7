// A few words that rise from the floor and fade: a payment, or the news of a special dish.
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "floor/names.h"

namespace ladle::floor {

class PaymentCtr : public engine::Component {
 public:
  // It is gone when they have faded. On their way up they pass none of `clearOf`, going all the way below it
  // or starting above it.
  void SetData(std::string_view text, engine::Color color = engine::kWhite,
               std::optional<engine::Rect> clearOf = std::nullopt);
};

}  // namespace ladle::floor
