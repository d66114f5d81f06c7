/*
 * Scales artwork from its own pixels to the node's units, mirroring it when flipped, and adds it
 * to the view.
 */
#include "engine/draw/artwork.h"

#include "engine/view/view_state.h"

namespace ladle::engine {

void Artwork::Shape(ViewState& view) {
  const float pixel = view.inPixels ? 1 : 1 / kPixelsPerUnit;
  toNode_ = {flipped_ ? -pixel : pixel, pixel};
  // A copy, so the pixel scale and the flip do not leak into the caller's view.
  ViewState own = view;
  own.toWorld = view.toWorld * Affine::From({}, 0, toNode_);
  own.Add(*this);
}

void Artwork::Load(const Attributes& attributes) {
  Graphic::Load(attributes);
  flipped_ = attributes.Bool("flip");
}

void Artwork::CopyFrom(const Component& original, const CloneMap& clones) {
  Graphic::CopyFrom(original, clones);
  flipped_ = static_cast<const Artwork&>(original).flipped_;
  grey_ = static_cast<const Artwork&>(original).grey_;
}

}  // namespace ladle::engine
