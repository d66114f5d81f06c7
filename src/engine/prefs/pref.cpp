#include "engine/prefs/pref.h"

#include <type_traits>

#include "base/text.h"
#include "engine/prefs/pref_store.h"

namespace ladle::engine {

template <class T>
T Pref<T>::Get() const {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(Prefs().GetInt(key_, fallback_));
  } else if constexpr (std::is_same_v<T, float>) {
    return Prefs().GetFloat(key_, fallback_);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Prefs().GetString(key_, fallback_);
  } else {
    const auto ticks = base::TryParseInt64(Prefs().GetString(key_));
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
  return Prefs().HasKey(key_);
}

template <class T>
void Pref<T>::Delete() const {
  Prefs().DeleteKey(key_);
}

template class Pref<int>;
template class Pref<float>;
template class Pref<bool>;
template class Pref<std::string>;
template class Pref<base::DateTime>;

}  // namespace ladle::engine
