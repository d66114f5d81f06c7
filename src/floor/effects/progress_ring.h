// The ring that fills round a small picture while a dish is made or an order is taken.
#pragma once

#include <string_view>

#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "floor/effects/pop_in.h"
#include "floor/names.h"

namespace ladle::floor {

class ProgressRing : public engine::Component {
 public:
  void Show(std::string_view icon) {
    constexpr float kPopSeconds = 0.15f;
    icon_->SetSprite(icon);
    SetProgress(0);
    PopIn(GetNode(), kPopSeconds);
  }

  void Hide() { SetActive(false); }
  void SetProgress(float fill) { fill_->SetFillAmount(fill); }

 protected:
  void Bind() override {
    fill_ = &Find<engine::Image>("fill");
    icon_ = &Find<engine::Sprite>("icon");
  }

 private:
  engine::Image* fill_ = nullptr;
  engine::Sprite* icon_ = nullptr;
};

}  // namespace ladle::floor
