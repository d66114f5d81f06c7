// The draw that every task list shares.
#pragma once

#include <algorithm>
#include <vector>

#include "core/codes/task_type.h"
#include "core/utils/random_utils.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {

// A row of that kind, at random. Null if the table has none.
template <class Row>
const Row* DrawTask(const std::vector<Row>& table, TaskType Row::*kindOf, TaskType kind) {
  std::vector<const Row*> rows;
  for (const Row& row : table) {
    if (row.*kindOf == kind) rows.push_back(&row);
  }
  return rows.empty() ? nullptr : Utils::GetRandomElement(rows);
}

// Up to `count` rows, no two of one kind and no header among them.
template <class Row>
std::vector<const Row*> DrawTasks(const std::vector<Row>& table, TaskType Row::*kindOf, int count) {
  std::vector<TaskType> kinds;
  for (const Row& row : table) {
    const TaskType kind = row.*kindOf;
    if (kind != TaskType::Header && std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
  }
  std::vector<const Row*> drawn;
  for (; count > 0 && !kinds.empty(); --count) {
    const auto kind = kinds.begin() + engine::Rng().Range(0, static_cast<int>(kinds.size()));
    drawn.push_back(DrawTask(table, kindOf, *kind));
    kinds.erase(kind);
  }
  return drawn;
}

}  // namespace ladle::core
