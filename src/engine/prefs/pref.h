// A preference of the running game, declared in one line with its key and its default:
//
//   inline const IntPref CurrCity{"CurrCity", 0};
//   CurrCity.Set(CurrCity.Get() + 1);
//
// For a key made at run time, write a function that returns one.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/date_time.h"
#include "engine/prefs/pref_store.h"

namespace ladle::engine {

template <class T>
class Pref {
 public:
  explicit Pref(std::string key, T fallback = {}) : key_(std::move(key)), fallback_(std::move(fallback)) {}

  T Get() const;
  void Set(T value) const;
  bool Has() const;
  void Delete() const;

  const std::string& Key() const { return key_; }

 private:
  // The running store's value, or null; looked up again only once the store's keys have changed.
  const PrefValue* Stored() const;

  std::string key_;
  T fallback_;
  mutable const PrefValue* stored_ = nullptr;
  mutable std::uint64_t storedAtVersion_ = 0;
};

using IntPref = Pref<int>;
using FloatPref = Pref<float>;
// Stored as the integer 0 or 1.
using BoolPref = Pref<bool>;
using TextPref = Pref<std::string>;
// Stored as the decimal text of its ticks. Any other text reads as the default.
using DateTimePref = Pref<base::DateTime>;

}  // namespace ladle::engine
