// The rows of a table in their order, with an index on one key. Of rows that share a key the first wins.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ladle::core {

// One key made of two numbers.
constexpr std::int64_t PairKey(int first, int second) {
  return (std::int64_t{first} << 32) | static_cast<std::uint32_t>(second);
}

template <class Row>
class KeyedRows {
 public:
  // `keyOf` is a field of the row or a function of it.
  template <class KeyOf>
  KeyedRows(std::vector<Row> rows, KeyOf keyOf) : rows_(std::move(rows)) {
    for (std::size_t i = 0; i < rows_.size(); ++i) index_.try_emplace(std::invoke(keyOf, rows_[i]), i);
  }

  const std::vector<Row>& All() const { return rows_; }
  int Count() const { return static_cast<int>(rows_.size()); }

  const Row* Find(std::int64_t key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &rows_[found->second];
  }

  // For tables keyed 0, 1, 2...: a key beyond either end reads the row at that end.
  const Row* FindClamped(int key) const { return Find(key < 0 ? 0 : key < Count() ? key : Count() - 1); }

  template <class Test>
  std::vector<const Row*> Where(Test test) const {
    std::vector<const Row*> matches;
    for (const Row& row : rows_) {
      if (test(row)) matches.push_back(&row);
    }
    return matches;
  }

 private:
  std::vector<Row> rows_;
  std::unordered_map<std::int64_t, std::size_t> index_;
};

}  // namespace ladle::core
