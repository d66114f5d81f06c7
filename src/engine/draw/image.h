// A picture that fills its node's rectangle. A node without a size takes the picture's own.
// Attributes: sprite, mode, fill, amount, reverse, grey, preserveAspect.
#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/mesh.h"
#include "engine/view/graphic.h"

namespace ladle::engine {

class Picture;

class Image : public Graphic {
 public:
  // Sliced, the default, is the same as Simple for a picture that has no borders.
  enum class Mode { Simple, Sliced, Tiled };
  // From the left, from the bottom, or clockwise from the top; `reverse` starts at the other end.
  enum class Fill { None, Horizontal, Vertical, Radial };

  const std::string& SpriteName() const { return look_.name; }
  // With an empty name it is a plain rectangle of its colour.
  void SetSprite(std::string_view name);

  Vec2 NativeSize() const;
  void SetNativeSize() { GetNode().SetSize(NativeSize()); }

  void SetMode(Mode mode) { look_.mode = mode; }
  void SetPreserveAspect(bool preserve) { look_.preserveAspect = preserve; }
  bool IsGrey() const { return look_.grey; }
  void SetGrey(bool grey) { look_.grey = grey; }

  void SetFill(Fill fill, bool reverse = false);
  float FillAmount() const { return look_.amount; }
  // Kept within 0 to 1.
  void SetFillAmount(float amount) { look_.amount = amount > 0 ? std::min(amount, 1.f) : 0; }

  void Draw(Painter& painter) override;
  std::optional<Vec2> Measure(float maxWidth) override;

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;

 private:
  struct Look {
    std::string name;
    const Picture* picture = nullptr;
    Mode mode = Mode::Sliced;
    Fill fill = Fill::None;
    float amount = 1;
    bool reverse = false;
    bool grey = false;
    bool preserveAspect = false;
  };

  Rect Area() const;
  Rect FilledPart(Rect area, float shortest = 0) const;
  void AddPicture(Mesh& mesh, Painter& painter, const Rect& area) const;
  void CutToFill(Mesh& mesh, const Rect& area) const;
  int FillAxis() const { return look_.fill == Fill::Vertical ? 1 : 0; }

  Look look_;
};

}  // namespace ladle::engine
