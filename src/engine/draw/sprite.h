// A picture at its own size, with its origin on the node's pivot. Attribute: sprite.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/artwork.h"

namespace ladle::engine {

class Picture;

class Sprite : public Artwork {
 public:
  const std::string& SpriteName() const { return name_; }
  // An empty name shows nothing.
  void SetSprite(std::string_view name);

  void Draw(Painter& painter) override;
  // Within the node's rectangle if it has one, else within the picture's.
  bool Contains(Vec2 point) const override;

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;

 private:
  std::string name_;
  const Picture* picture_ = nullptr;
};

}  // namespace ladle::engine
