#include "engine/paths/path_finder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <utility>

namespace ladle::engine {
namespace {

// Leaning towards the goal visits far fewer cells, and smoothing takes out most of the detour it can cause.
constexpr float kGreed = 1.2f;
// Ways remembered before they are all forgotten, which bounds the memory on the largest floors.
constexpr std::size_t kWaysKept = 512;

// The steps to the eight cells around, row by row from below. They are offered in this order, which decides
// between ways of the same length.
constexpr std::array<NavGrid::Cell, 8> kSteps{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// The length of the shortest walk in eight directions, in cells.
float OctileDistance(NavGrid::Cell a, NavGrid::Cell b) {
  const auto dx = static_cast<float>(std::abs(a.x - b.x));
  const auto dy = static_cast<float>(std::abs(a.y - b.y));
  return std::max(dx, dy) + (std::numbers::sqrt2_v<float> - 1) * std::min(dx, dy);
}

}  // namespace

PathFinder::PathFinder(const NavGrid& grid)
    : grid_(grid), steps_(static_cast<std::size_t>(grid.Width()) * grid.Height()), visits_(steps_.size()) {
  for (int y = 0; y < grid.Height(); ++y) {
    for (int x = 0; x < grid.Width(); ++x) {
      for (std::size_t step = 0; step < kSteps.size(); ++step) {
        const Cell next{x + kSteps[step].x, y + kSteps[step].y};
        // A diagonal step needs both cells beside it, so that it cuts no corner.
        if (grid.IsOpen(next) && grid.IsOpen(Cell{next.x, y}) && grid.IsOpen(Cell{x, next.y})) {
          steps_[IndexOf({x, y})] |= 1 << step;
        }
      }
    }
  }
}

std::optional<Path> PathFinder::Find(Vec2 from, Vec2 to, LinkUse links) {
  const Vec2 start = grid_.NearestOpen(from);
  const Vec2 goal = grid_.NearestOpen(to);

  Path path{{goal}};
  if (!grid_.IsClear(start, goal)) {
    const Path* found = CellsBetween(grid_.CellAt(start), grid_.CellAt(goal), links);
    if (!found) return std::nullopt;
    Path cells = *found;
    cells.push_back({goal});
    path = Smooth(start, cells);
  }
  if (start != from) path.insert(path.begin(), {start});
  if (goal != to) path.push_back({to});
  return path;
}

const Path* PathFinder::CellsBetween(Cell start, Cell goal, LinkUse links) {
  if (std::exchange(linksWhenFound_, grid_.Links().size()) != grid_.Links().size() ||
      found_.size() >= kWaysKept)
    found_.clear();
  const std::uint64_t cells = static_cast<std::uint64_t>(grid_.Width()) * grid_.Height();
  const std::uint64_t key =
      (IndexOf(start) * cells + IndexOf(goal)) * 2 + (links == LinkUse::Allowed ? 1 : 0);
  auto [entry, isNew] = found_.try_emplace(key);
  if (isNew && Search(start, goal, links)) entry->second = Trace(start, goal);
  return entry->second ? &*entry->second : nullptr;
}

bool PathFinder::Search(Cell start, Cell goal, LinkUse links) {
  ++search_;
  frontier_.clear();
  Offer(start, start, 0, goal, false);
  while (!frontier_.empty()) {
    std::pop_heap(frontier_.begin(), frontier_.end(), std::greater{});
    const Cell cell = frontier_.back().cell;
    frontier_.pop_back();
    if (cell == goal) return true;
    if (!std::exchange(VisitOf(cell).settled, true)) OfferNeighbours(cell, goal, links);
  }
  return false;
}

void PathFinder::OfferNeighbours(Cell cell, Cell goal, LinkUse links) {
  const float cost = VisitOf(cell).cost;
  const std::uint8_t steps = steps_[IndexOf(cell)];
  for (std::size_t step = 0; step < kSteps.size(); ++step) {
    if ((steps >> step & 1) == 0) continue;
    const Cell next{cell.x + kSteps[step].x, cell.y + kSteps[step].y};
    Offer(next, cell, cost + OctileDistance(cell, next), goal, false);
  }
  if (links == LinkUse::Never) return;
  for (const NavGrid::Link& link : grid_.Links()) {
    if (link.a != cell && link.b != cell) continue;
    Offer(link.a == cell ? link.b : link.a, cell, cost + OctileDistance(link.a, link.b), goal, true);
  }
}

void PathFinder::Offer(Cell cell, Cell from, float cost, Cell goal, bool overLink) {
  Visit& visit = VisitOf(cell);
  if (visit.search == search_ && (visit.settled || visit.cost <= cost)) return;
  visit = {search_, cost, from, overLink, false};
  frontier_.push_back({cost + kGreed * OctileDistance(cell, goal), cell});
  std::push_heap(frontier_.begin(), frontier_.end(), std::greater{});
}

Path PathFinder::Trace(Cell start, Cell goal) {
  Path cells;
  for (Cell cell = goal; cell != start; cell = VisitOf(cell).from) {
    cells.push_back({grid_.CenterOf(cell), VisitOf(cell).overLink});
  }
  cells.push_back({grid_.CenterOf(start)});
  std::reverse(cells.begin(), cells.end());
  return cells;
}

// Keeps only the ends of links, and each cell beyond which the last kept one cannot see.
Path PathFinder::Smooth(Vec2 from, const Path& cells) const {
  Path path;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool isLast = i + 1 == cells.size();
    if (isLast || cells[i].overLink || cells[i + 1].overLink || !grid_.IsClear(from, cells[i + 1].position)) {
      path.push_back(cells[i]);
      from = cells[i].position;
    }
  }
  return path;
}

}  // namespace ladle::engine
