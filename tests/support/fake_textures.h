// A graphics card that only keeps count.
#pragma once

#include <map>

#include "engine/gfx/texture_store.h"

namespace ladle::test {

struct FakeTextures final : engine::TextureStore {
  int MaxTextureSide() const override { return 4096; }
  engine::TextureId CreateTexture(engine::PixelSize size) override {
    // Ids count up from 1 and are not used again: after three creations and one destruction, made
    // is 3 and live holds two, so a stale id cannot match a newer texture.
    return live.emplace(engine::TextureId{++made}, size).first->first;
  }
  void WriteTexture(engine::TextureId, int, int, const engine::Bitmap&) override { ++writes; }
  void DestroyTexture(engine::TextureId texture) override { live.erase(texture); }

  std::map<engine::TextureId, engine::PixelSize> live;
  int made = 0;
  int writes = 0;
};

}  // namespace ladle::test
