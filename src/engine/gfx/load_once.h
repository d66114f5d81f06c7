// Assets of one kind by name, each read at its first use and kept for as long as this lives.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/log.h"

namespace ladle::engine {

template <class T>
class LoadOnce {
 public:
  // Null for an empty name. Null too when `load` throws, which is logged as an error the first time.
  template <class Load>
  const T* Find(std::string_view kind, std::string_view name, Load load) {
    if (name.empty()) return nullptr;
    auto entry = loaded_.find(name);
    if (entry == loaded_.end()) {
      entry = loaded_.emplace(name, std::nullopt).first;
      try {
        entry->second = load();
      } catch (const std::runtime_error& error) {
        base::LogError("Cannot load the {} {}: {}", kind, name, error.what());
      }
    }
    return entry->second ? &*entry->second : nullptr;
  }

 private:
  std::map<std::string, std::optional<T>, std::less<>> loaded_;
};

}  // namespace ladle::engine
