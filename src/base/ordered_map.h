// A small map with text keys that keeps its entries in the order in which they were added.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ladle::base {

// Look-up is linear, and adding or erasing an entry invalidates pointers to the others.
template <class Value>
class OrderedMap {
 public:
  using key_type = std::string;
  using mapped_type = Value;
  using value_type = std::pair<std::string, Value>;

  const Value* Find(std::string_view key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  Value& operator[](std::string_view key) {
    if (Value* found = Find(key)) return *found;
    return entries_.emplace_back(std::string(key), Value()).second;
  }

  bool contains(std::string_view key) const { return Find(key) != nullptr; }
  bool erase(std::string_view key) {
    return std::erase_if(entries_, [key](const value_type& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace ladle::base
