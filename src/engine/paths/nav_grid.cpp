/*
 * Parses a text map into open and blocked cells and answers geometric questions about it. Points
 * are converted to cells by CellAt, and the cell-based IsOpen treats everything beyond the edges
 * as blocked, so the searches need no bounds checks of their own. NearestOpen widens square rings
 * around a point, while IsClear walks a line from cell to cell. AddLink relies on NearestOpen to
 * put both ends on open cells.
 */
#include "engine/paths/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/errors.h"

namespace ladle::engine {
namespace {

constexpr std::string_view kRowSeparators = " \t\r\n";

std::vector<std::string_view> SplitRows(std::string_view text) {
  std::vector<std::string_view> rows;
  for (auto start = text.find_first_not_of(kRowSeparators); start != std::string_view::npos;) {
    const auto end = text.find_first_of(kRowSeparators, start);
    rows.push_back(text.substr(start, end - start));
    // After the last word `end` is npos, and a search from there gives npos again, which ends the
    // loop.
    start = text.find_first_not_of(kRowSeparators, end);
  }
  return rows;
}

// A line's progress through the cells along one axis, in fractions of the line.
struct AxisCrossings {
  // `from` and `to` are in cells. Going from 0.25 to 2.25 in cell 0, the interval is 0.5 and the
  // first crossing is at (1 - 0.25) * 0.5 = 0.375 of the line. Without movement on this axis,
  // `next` stays infinite.
  AxisCrossings(float from, float to, int cell) : step(to > from ? 1 : -1) {
    if (from == to) return;
    interval = 1 / std::abs(to - from);
    next = (step > 0 ? static_cast<float>(cell + 1) - from : from - static_cast<float>(cell)) * interval;
  }

  int step;
  float interval = 0;
  float next = std::numeric_limits<float>::infinity();
};

}  // namespace

NavGrid::NavGrid(std::string_view rows, Vec2 origin, float cellSize) : origin_(origin), cellSize_(cellSize) {
  const std::vector<std::string_view> words = SplitRows(rows);
  // Requiring a '.' also guarantees at least one word, which front() below depends on.
  if (cellSize <= 0 || rows.find('.') == std::string_view::npos) {
    throw base::FormatError("a grid needs a cell size and an open cell");
  }
  width_ = static_cast<int>(words.front().size());
  height_ = static_cast<int>(words.size());
  // The text has its top row first, but y points up, so rows are stored from the last to the first
  // and row 0 is the lowest.
  for (auto row = words.rbegin(); row != words.rend(); ++row) {
    if (row->size() != words.front().size() || row->find_first_not_of(".#") != std::string_view::npos) {
      throw base::FormatError("the rows of a grid must be equally long and made of '.' and '#'");
    }
    for (const char cell : *row) open_.push_back(cell == '.');
  }
}

NavGrid::Cell NavGrid::CellAt(Vec2 point) const {
  const Vec2 cells = (point - origin_) / cellSize_;
  // Floor matters left of and below the origin: -0.5 becomes cell -1, outside the grid, where a
  // plain cast would give cell 0.
  return {static_cast<int>(std::floor(cells.x)), static_cast<int>(std::floor(cells.y))};
}

Vec2 NavGrid::CenterOf(Cell cell) const {
  return origin_ + Vec2{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f} * cellSize_;
}

Vec2 NavGrid::NearestOpen(Vec2 point) const {
  if (IsOpen(point)) return point;
  const Cell at = CellAt(point);
  const Cell center{std::clamp(at.x, 0, width_ - 1), std::clamp(at.y, 0, height_ - 1)};
  // A cell in a ring is at least `radius` cells from the middle one, so at least that length less
  // `slack` from the point. With cells of size 1, a slack of 0.5 and a best distance of 1.36, ring
  // 2 starts at 1.5 and the search stops.
  const float slack = Distance(point, CenterOf(center));

  Vec2 nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  // Rings are square, so one further out can still hold a cell nearer than this one's corners.
  for (int radius = 0; radius < std::max(width_, height_); ++radius) {
    if (static_cast<float>(radius) * cellSize_ - slack > nearestDistance) break;
    const std::optional<Cell> cell = NearestInRing(point, center, radius);
    if (cell && Distance(point, CenterOf(*cell)) < nearestDistance) {
      nearest = CenterOf(*cell);
      nearestDistance = Distance(point, nearest);
    }
  }
  return nearest;
}

std::optional<NavGrid::Cell> NavGrid::NearestInRing(Vec2 point, Cell center, int radius) const {
  std::optional<Cell> nearest;
  for (int dy = -radius; dy <= radius; ++dy) {
    // The bottom and top rows of a ring are visited whole, the rows between only at their two
    // ends. Radius 0 takes the first case, which keeps the stride from being zero.
    const int stride = std::abs(dy) == radius ? 1 : 2 * radius;
    for (int dx = -radius; dx <= radius; dx += stride) {
      const Cell cell{center.x + dx, center.y + dy};
      if (!IsOpen(cell)) continue;
      if (!nearest || Distance(point, CenterOf(cell)) < Distance(point, CenterOf(*nearest))) nearest = cell;
    }
  }
  return nearest;
}

bool NavGrid::IsClear(Vec2 from, Vec2 to) const {
  constexpr float kCornerTolerance = 1e-4f;
  Cell cell = CellAt(from);
  const Cell goal = CellAt(to);
  const Vec2 start = (from - origin_) / cellSize_;
  const Vec2 end = (to - origin_) / cellSize_;
  AxisCrossings x(start.x, end.x, cell.x);
  AxisCrossings y(start.y, end.y, cell.y);

  while (IsOpen(cell)) {
    if (cell == goal) return true;
    // Steps along the axis whose border comes first, or along both when the crossings are within
    // the tolerance, meaning the line passes through a corner. An axis that has reached the goal's
    // cell is not stepped again, so rounding cannot carry the walk past it.
    const bool alongX = cell.y == goal.y || (cell.x != goal.x && x.next < y.next + kCornerTolerance);
    const bool alongY = cell.x == goal.x || (cell.y != goal.y && y.next < x.next + kCornerTolerance);
    // A line through a corner touches both cells beside the diagonal, so one blocked cell is
    // enough to stop it.
    if (alongX && alongY &&
        !(IsOpen(Cell{cell.x + x.step, cell.y}) && IsOpen(Cell{cell.x, cell.y + y.step}))) {
      return false;
    }
    if (alongX) {
      cell.x += x.step;
      x.next += x.interval;
    }
    if (alongY) {
      cell.y += y.step;
      y.next += y.interval;
    }
  }
  return false;
}

void NavGrid::AddLink(Vec2 a, Vec2 b) { links_.push_back({CellAt(NearestOpen(a)), CellAt(NearestOpen(b))}); }

}  // namespace ladle::engine
