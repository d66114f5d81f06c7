// Skins dealt round and round in a random order, so that twins are as far apart as they can be.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/utils/random_utils.h"
#include "engine/draw/rig.h"

namespace ladle::floor {

class SkinDeck {
 public:
  SkinDeck() = default;
  explicit SkinDeck(std::vector<std::string> skins) : skins_(std::move(skins)) {
    core::Utils::Shuffle(skins_);
  }

  bool IsEmpty() const { return skins_.empty(); }

  // An empty deck leaves the rig as it is.
  void Dress(engine::Rig& rig) {
    if (IsEmpty()) return;
    rig.SetSkin(skins_[next_]);
    next_ = (next_ + 1) % skins_.size();
  }

 private:
  std::vector<std::string> skins_;
  std::size_t next_ = 0;
};

}  // namespace ladle::floor
