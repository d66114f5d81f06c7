// Finds short, smooth paths on a grid. It keeps its working memory from one search to the next, and the
// cells of the ways that it found lately: the staff walk between the same few places all day.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/paths/nav_grid.h"
#include "engine/paths/path.h"

namespace ladle::engine {

enum class LinkUse { Never, Allowed };

class PathFinder {
 public:
  // The grid must outlive the finder. Its cells are read once, as a grid never changes them.
  explicit PathFinder(const NavGrid& grid);

  // An end that is not open is joined to the nearest open cell by a straight step. None if walls part the
  // two.
  std::optional<Path> Find(Vec2 from, Vec2 to, LinkUse links = LinkUse::Never);

 private:
  using Cell = NavGrid::Cell;

  struct Visit {
    std::uint32_t search = 0;  // The other members count only while this is the running search.
    float cost = 0;
    Cell from;
    bool overLink = false;
    bool settled = false;
  };

  struct Candidate {
    float estimate;
    Cell cell;

    friend bool operator>(const Candidate& a, const Candidate& b) { return a.estimate > b.estimate; }
  };

  Visit& VisitOf(Cell cell) { return visits_[IndexOf(cell)]; }
  std::size_t IndexOf(Cell cell) const { return static_cast<std::size_t>(cell.y) * grid_.Width() + cell.x; }
  // The cells from the start to the goal, found once; null if walls part them.
  const Path* CellsBetween(Cell start, Cell goal, LinkUse links);
  bool Search(Cell start, Cell goal, LinkUse links);
  void OfferNeighbours(Cell cell, Cell goal, LinkUse links);
  void Offer(Cell cell, Cell from, float cost, Cell goal, bool overLink);
  Path Trace(Cell start, Cell goal);
  Path Smooth(Vec2 from, const Path& cells) const;

  const NavGrid& grid_;
  // By cell, a bit for each step out of it that may be taken.
  std::vector<std::uint8_t> steps_;
  std::vector<Visit> visits_;
  std::vector<Candidate> frontier_;
  std::uint32_t search_ = 0;
  // By start, goal and the use of links. Links are only ever added, so their count tells when the grid
  // changed.
  std::unordered_map<std::uint64_t, std::optional<Path>> found_;
  std::size_t linksWhenFound_ = 0;
};

}  // namespace ladle::engine
