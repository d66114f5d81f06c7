// Where feet may be: a grid of open and blocked cells, and links that join distant cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"

namespace ladle::engine {

class NavGrid {
 public:
  struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
  };

  // It can be crossed both ways.
  struct Link {
    Cell a;
    Cell b;
  };

  // `rows` is one word a row, top row first, with '.' for an open cell and '#' for a blocked one; `origin`
  // is the lower left corner. Throws base::FormatError unless that makes a rectangle with an open cell.
  NavGrid(std::string_view rows, Vec2 origin, float cellSize);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Cell CellAt(Vec2 point) const;
  Vec2 CenterOf(Cell cell) const;

  // Everything outside the grid is blocked.
  bool IsOpen(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_ &&
           open_[cell.y * width_ + cell.x] != 0;
  }
  bool IsOpen(Vec2 point) const { return IsOpen(CellAt(point)); }

  // The point itself if it is open, else the centre of the nearest open cell.
  Vec2 NearestOpen(Vec2 point) const;

  // Whether the straight line touches only open cells. It may not squeeze between two blocked corners.
  bool IsClear(Vec2 from, Vec2 to) const;

  // Joins the open cells nearest to the two points.
  void AddLink(Vec2 a, Vec2 b);
  const std::vector<Link>& Links() const { return links_; }

 private:
  std::optional<Cell> NearestInRing(Vec2 point, Cell center, int radius) const;

  Vec2 origin_;
  float cellSize_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> open_;
  std::vector<Link> links_;
};

}  // namespace ladle::engine
