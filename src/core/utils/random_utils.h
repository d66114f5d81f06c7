// Random picks, drawn from the game's one source so that a seed always plays the same game.
#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/random.h"
#include "engine/math/rect.h"
#include "engine/runtime/runtime.h"

namespace ladle::core::Utils {

// Throws std::out_of_range for an empty list.
template <class List>
auto& GetRandomElement(List& list) {
  if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
  return list[engine::Rng().Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
List& Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)) - 1; i >= 0; --i)
    std::swap(list[i], list[engine::Rng().Range(0, i + 1)]);
  return list;
}

// Up to `count` different entries of a map, in the order in which they were drawn.
template <class Map>
auto RandomValues(const Map& map, int count) {
  using Entry = std::pair<typename Map::key_type, typename Map::mapped_type>;
  const std::vector<Entry> entries(map.begin(), map.end());
  const int size = static_cast<int>(entries.size());
  // A source of its own, so that the draws it has to repeat do not shift the game's.
  base::Random random(engine::Rng().Next());
  std::vector<bool> taken(entries.size());
  std::vector<Entry> picked;
  while (std::ssize(picked) < std::min(count, size)) {
    const int index = random.Range(0, size);
    if (!taken[index]) picked.push_back(entries[index]);
    taken[index] = true;
  }
  return picked;
}

inline engine::Vec2 GetRandomBoxLocation(const engine::Rect& box) {
  const float x = engine::Rng().Range(box.min.x, box.max.x);
  return {x, engine::Rng().Range(box.min.y, box.max.y)};
}

}  // namespace ladle::core::Utils
