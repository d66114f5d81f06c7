/*
 * Builds the triangles of an image and hands them to the painter. Draw works out the area,
 * AddPicture fills a mesh with one quad, a nine-slice or tiles, CutToFill trims it to the fill
 * amount, and the mesh effects run last. What it draws from is held in look_, whose picture may be
 * null, so it is tested before use.
 */
#include "engine/draw/image.h"

#include <array>

#include "engine/draw/mesh_effect.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/picture_library.h"

namespace ladle::engine {
namespace {

// One of the three bands of a nine-slice along an axis: where it lies, and which part of the tile it shows.
struct SliceBand {
  float from;
  float to;
  float firstPart;
  float lastPart;
};

// Borders are whole pixels of the tile, so that they land on the screen one to one.
std::array<SliceBand, 3> Slice(float from, float to, float before, float after, int tilePixels, float scale) {
  before = std::round(before * scale);
  after = std::round(after * scale);
  // Borders shrink together when the span is too short for them. With borders of 10 pixels at
  // scale 2, a span of 100 has pixels of 0.5 and inner edges at 5 and 95. A span of 6 has pixels
  // of 0.3, so both edges meet at 3 and the middle is empty.
  const float pixel = std::min(1 / scale, (to - from) / std::max(before + after, 1.f));
  const float first = from + before * pixel;
  const float last = to - after * pixel;
  // A stretched middle keeps half a pixel clear of the borders, which filtering would smear into it.
  const float clear = (to - from) * scale > tilePixels + 1 ? 0.5f : 0;
  return {{{from, first, 0, before / tilePixels},
           {first, last, (before + clear) / tilePixels, 1 - (after + clear) / tilePixels},
           {last, to, 1 - after / tilePixels, 1}}};
}

void AddNineSlice(Mesh& mesh, const Rect& area, const Tile& tile, const Insets& borders, float scale,
                  Color color) {
  const auto columns = Slice(area.min.x, area.max.x, borders.left, borders.right, tile.size.width, scale);
  const auto rows = Slice(area.min.y, area.max.y, borders.bottom, borders.top, tile.size.height, scale);
  for (const SliceBand& y : rows) {
    for (const SliceBand& x : columns) {
      const Rect cell{{x.from, y.from}, {x.to, y.to}};
      if (!cell.IsEmpty())
        AddQuad(mesh, cell, tile, color, {{x.firstPart, y.firstPart}, {x.lastPart, y.lastPart}});
    }
  }
}

// From the top left, with the last row and column cut short.
void AddTiles(Mesh& mesh, const Painter& painter, const Rect& area, const Tile& tile, Vec2 step,
              Color color) {
  // Both parts of `step` must be above zero, or the loops would not end. A step of 10 over a width
  // of 25 gives cells of 10, 10 and 5, the last showing the left half of the tile.
  for (float top = area.max.y; top > area.min.y; top -= step.y) {
    for (float left = area.min.x; left < area.max.x; left += step.x) {
      const Rect cell = Rect{{left, top - step.y}, {left + step.x, top}}.Intersection(area);
      const Rect part{{0, 1 - cell.Height() / step.y}, {cell.Width() / step.x, 1}};
      if (painter.Sees(cell))
        AddQuad(mesh, {painter.Snap(cell.min), painter.Snap(cell.max)}, tile, color, part);
    }
  }
}

}  // namespace

void Image::SetSprite(std::string_view name) {
  // An unchanged name costs neither a lookup nor a new layout.
  if (name == look_.name) return;
  look_.picture = FindPicture(name);
  look_.name = name;
  GetNode().InvalidateLayout();
}

Vec2 Image::NativeSize() const { return look_.picture ? look_.picture->Bounds().Size() : Vec2{}; }

// The width on offer plays no part. Without a picture there is no size to give.
std::optional<Vec2> Image::Measure(float) {
  return look_.picture ? std::optional(NativeSize()) : std::nullopt;
}

void Image::SetFill(Fill fill, bool reverse) {
  look_.fill = fill;
  look_.reverse = reverse;
}

void Image::Draw(Painter& painter) {
  const Rect area = Area();
  const bool isEmpty = look_.fill != Fill::None && look_.amount == 0;
  if (isEmpty || Alpha() <= 0 || !painter.Sees(area)) return;
  Mesh& mesh = painter.NewMesh();
  if (look_.picture) {
    AddPicture(mesh, painter, area);
  } else if (look_.name.empty()) {
    // Only an image without a name becomes a plain rectangle. One whose picture was not found adds
    // no triangles.
    AddQuad(mesh, {painter.Snap(area.min), painter.Snap(area.max)}, painter.WhiteTile(), GetColor());
  }
  // Cut before the effects run, so that they work on the shape that is left.
  if (look_.fill != Fill::None && look_.amount < 1) CutToFill(mesh, area);
  ApplyMeshEffects(GetNode(), mesh);
  painter.Draw(mesh);
}

Rect Image::Area() const {
  const Rect rect = GetNode().LocalRect();
  return look_.preserveAspect && look_.picture ? look_.picture->FittedIn(rect) : rect;
}

// The part of `area` along the fill axis that is filled, but no shorter than `shortest` while the
// area has room. At 0.3 of a width of 100 the right edge moves in by 70, or the left edge if
// reversed; with a `shortest` of 40 it moves by only 60.
Rect Image::FilledPart(Rect area, float shortest) const {
  if (look_.fill != Fill::Horizontal && look_.fill != Fill::Vertical) return area;
  const int axis = FillAxis();
  const float unfilled =
      std::max(0.f, area.Size()[axis] - std::max(area.Size()[axis] * look_.amount, shortest));
  if (look_.reverse) {
    area.min[axis] += unfilled;
  } else {
    area.max[axis] -= unfilled;
  }
  return area;
}

void Image::AddPicture(Mesh& mesh, Painter& painter, const Rect& area) const {
  const Picture& picture = *look_.picture;
  const auto tile = [&](Vec2 size) -> const Tile& { return painter.PictureTile(picture, size, look_.grey); };
  if (look_.mode == Mode::Tiled) {
    AddTiles(mesh, painter, area, tile(NativeSize()), NativeSize(), GetColor());
  } else if (look_.mode == Mode::Sliced && picture.Borders()) {
    // A bar that is partly filled keeps its rounded end for as long as there is room for it.
    const Rect bar = FilledPart(area, picture.Borders()->Total()[FillAxis()]);
    // The bar is made long enough for both borders, and CutToFill then trims it to the true
    // amount. With a width of 100, borders of 40 in total and an amount of 0.2, a bar of 40 is
    // sliced and then cut at 20.
    AddNineSlice(mesh, {painter.Snap(bar.min), painter.Snap(bar.max)}, tile(NativeSize()), *picture.Borders(),
                 painter.RasterScale(), GetColor());
  } else {
    AddQuad(mesh, painter.Crisp(area), tile(area.Size()), GetColor());
  }
}

void Image::CutToFill(Mesh& mesh, const Rect& area) const {
  if (look_.fill == Fill::Radial) return CutMeshToSector(mesh, area.Center(), look_.amount, !look_.reverse);
  const Rect part = FilledPart(area);
  Vec2 inward;
  // Points from the cut towards the side that stays: back to the left or bottom, or the other way
  // if reversed.
  inward[FillAxis()] = look_.reverse ? 1 : -1;
  CutMesh(mesh, look_.reverse ? part.min : part.max, inward);
}

void Image::Load(const Attributes& attributes) {
  Graphic::Load(attributes);
  SetSprite(attributes.Text("sprite", look_.name));
  SetMode(attributes.Choice(
      "mode", {{"simple", Mode::Simple}, {"sliced", Mode::Sliced}, {"tiled", Mode::Tiled}}, Mode::Sliced));
  SetFill(
      attributes.Choice(
          "fill", {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}},
          Fill::None),
      attributes.Bool("reverse"));
  SetFillAmount(attributes.Float("amount", 1));
  SetGrey(attributes.Bool("grey"));
  SetPreserveAspect(attributes.Bool("preserveAspect"));
}

void Image::CopyFrom(const Component& original, const CloneMap& clones) {
  Graphic::CopyFrom(original, clones);
  // Whatever is added to Look is cloned with it. The picture is shared, not owned.
  look_ = static_cast<const Image&>(original).look_;
}

}  // namespace ladle::engine
