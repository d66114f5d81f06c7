/*
 * Finds a picture by name and draws it at its own bounds, which also serve for hit tests when the
 * node has no rectangle; a null picture draws nothing and is hit nowhere there.
 */
#include "engine/draw/sprite.h"

#include "engine/gfx/painter.h"
#include "engine/gfx/picture_library.h"

namespace ladle::engine {

void Sprite::SetSprite(std::string_view name) {
  picture_ = FindPicture(name);
  name_ = name;
}

void Sprite::Draw(Painter& painter) {
  if (picture_) painter.Draw(*picture_, picture_->Bounds(), GetColor(), IsGrey());
}

bool Sprite::Contains(Vec2 point) const {
  if (!GetNode().LocalRect().IsEmpty()) return Artwork::Contains(point);
  return picture_ && picture_->Bounds().Contains(point);
}

void Sprite::Load(const Attributes& attributes) {
  Artwork::Load(attributes);
  SetSprite(attributes.Text("sprite"));
}

void Sprite::CopyFrom(const Component& original, const CloneMap& clones) {
  Artwork::CopyFrom(original, clones);
  // Setting it by name keeps name and picture a pair.
  SetSprite(static_cast<const Sprite&>(original).name_);
}

}  // namespace ladle::engine
