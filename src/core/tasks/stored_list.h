// Reads a list that is stored under a key of its own, and writes nothing back.
#pragma once

#include <string_view>
#include <vector>

#include "core/records/beans.h"

namespace ladle::core {

// Empty when nothing is stored, or nothing that can be read.
template <class Record>
std::vector<Record> LoadList(std::string_view key) {
  return TryLoadAttribute<std::vector<Record>>(key, base::LogLevel::Warning).value_or(std::vector<Record>());
}

}  // namespace ladle::core
