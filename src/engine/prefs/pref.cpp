/*
 * Gives typed access to the running store's values. A read looks its key up again only when the
 * store's keys version has moved, and otherwise goes through the pointer found last time. Writes
 * go straight to the store and leave that pointer alone, because adding or deleting a key moves
 * the version.
 */
#include "engine/prefs/pref.h"

#include <optional>
#include <type_traits>
#include <variant>

#include "base/text.h"

namespace ladle::engine {
namespace {

// Null when the value is absent or of another type, which reads as the fallback.
template <class V>
const V* As(const PrefValue* value) {
  return value ? std::get_if<V>(value) : nullptr;
}

}  // namespace

template <class T>
const PrefValue* Pref<T>::Stored() const {
  const PrefStore& store = Prefs();
  // Versions start at 1, so the initial 0 forces a lookup on first use. An absent key is
  // remembered too, as null.
  if (storedAtVersion_ != store.KeysVersion()) {
    stored_ = store.Value(key_);
    storedAtVersion_ = store.KeysVersion();
  }
  return stored_;
}

template <class T>
T Pref<T>::Get() const {
  if constexpr (std::is_integral_v<T>) {
    const int* value = As<int>(Stored());
    return value ? static_cast<T>(*value) : fallback_;
  } else if constexpr (std::is_same_v<T, float>) {
    const float* value = As<float>(Stored());
    return value ? *value : fallback_;
  } else if constexpr (std::is_same_v<T, std::string>) {
    const std::string* value = As<std::string>(Stored());
    return value ? *value : fallback_;
  } else {
    const std::string* text = As<std::string>(Stored());
    const auto ticks = text ? base::TryParseInt64(*text) : std::nullopt;
    return ticks ? base::DateTime::FromTicks(*ticks) : fallback_;
  }
}

template <class T>
void Pref<T>::Set(T value) const {
  if constexpr (std::is_integral_v<T>) {
    Prefs().SetInt(key_, value);
  } else if constexpr (std::is_same_v<T, float>) {
    Prefs().SetFloat(key_, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    Prefs().SetString(key_, std::move(value));
  } else {
    Prefs().SetString(key_, std::to_string(value.Ticks()));
  }
}

template <class T>
bool Pref<T>::Has() const {
  // True for a value of another type as well: with the text "5" under its key, an IntPref has a
  // value yet reads as its default.
  return Stored() != nullptr;
}

template <class T>
void Pref<T>::Delete() const {
  Prefs().DeleteKey(key_);
}

// The members are defined in this source file, so a Pref of another type links only once it is
// listed here.
template class Pref<int>;
template class Pref<float>;
template class Pref<bool>;
template class Pref<std::string>;
template class Pref<base::DateTime>;

}  // namespace ladle::engine
