// The fish of the summer event.
#pragma once

#include <vector>

#include "core/tables/keyed_rows.h"
#include "core/tables/rows/event_rows.h"

namespace ladle::core {

// The rows are loaded once, by the constructor, and only read afterwards. What the getters hand
// out belongs to this object and must not outlive it.
class DataFish {
 public:
  DataFish();

  const std::vector<GameDatas::Fish>& DataFishes() const { return fishes_.All(); }
  const GameDatas::Fish* GetFishData(int fishId) const { return fishes_.Find(fishId); }

 private:
  KeyedRows<GameDatas::Fish> fishes_;
};

}  // namespace ladle::core
