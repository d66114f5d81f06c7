// How a player record keeps a value: as JSON text under a key of the preference store.
//
// Loading always gives a value. Where the text is absent or unreadable, the default takes its place in
// the store at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json_mapping.h"
#include "base/log.h"
#include "engine/prefs/pref.h"
#include "engine/prefs/pref_store.h"

namespace ladle::core {

void ReportUnreadable(std::string_view name, base::LogLevel level, std::string_view reason);
void ReportUnknown(std::string_view name, std::string_view what, long long id);
void ReportUnusable(std::string_view name, std::string_view reason);

// A stored figure outside [lowest, highest], as a damaged save may hold, is read as the nearer end, with an
// error. A table with no rows bounds nothing.
int ClampStored(std::string_view name, std::string_view what, int value, int lowest, int highest);
// The same for a preference, which then holds what was read.
void ClampStored(const engine::IntPref& pref, int lowest, int highest);

// Leaves out the stored entries that name what the tables no longer hold, each with an error. What is left
// out goes from the store at the record's next save.
template <class Entry, class IsKnown, class Id>
void DropUnknown(std::string_view name, std::string_view what, std::vector<Entry>& entries, IsKnown isKnown,
                 Id id) {
  std::erase_if(entries, [&](const Entry& entry) {
    if (isKnown(entry)) return false;
    ReportUnknown(name, what, static_cast<long long>(std::invoke(id, entry)));
    return true;
  });
}

template <class T>
void SaveAttribute(std::string_view name, const T& value) {
  engine::Prefs().SetString(name, base::ToJson(value));
}

// The stored value, if there is one that can be read. It writes nothing.
template <class T>
std::optional<T> TryLoadAttribute(std::string_view name, base::LogLevel level = base::LogLevel::Info) {
  const std::string text = engine::Prefs().GetString(name);
  if (text.empty()) return std::nullopt;
  try {
    return base::FromJson<T>(text);
  } catch (const base::FormatError& error) {
    ReportUnreadable(name, level, error.what());
    return std::nullopt;
  }
}

// A stored list, less each entry that cannot be read, which is left out with an error, so that one damaged
// entry loses only itself. Nothing where the text is absent, or is not a list.
template <class Entry>
std::optional<std::vector<Entry>> TryLoadEntries(std::string_view name) {
  const std::string text = engine::Prefs().GetString(name);
  if (text.empty()) return std::nullopt;
  base::Json list;
  try {
    list = base::Json::Parse(text);
    list.Expect(base::Json::Kind::Array);
  } catch (const base::FormatError& error) {
    ReportUnreadable(name, base::LogLevel::Error, error.what());
    return std::nullopt;
  }
  std::vector<Entry> entries;
  for (const base::Json& item : list.Items()) {
    try {
      Entry entry{};
      base::ReadJson(item, entry);
      entries.push_back(std::move(entry));
    } catch (const base::FormatError& error) {
      ReportUnusable(name, error.what());
    }
  }
  return entries;
}

// `initAttribute(T&)` completes a fresh default before it is saved.
template <class T, class Init>
T LoadAttribute(std::string_view name, Init initAttribute, base::LogLevel level = base::LogLevel::Info) {
  if (std::optional<T> stored = TryLoadAttribute<T>(name, level)) return std::move(*stored);
  T value{};
  initAttribute(value);
  SaveAttribute(name, value);
  return value;
}

template <class T>
T LoadAttribute(std::string_view name) {
  return LoadAttribute<T>(name, [](T&) {});
}

// The same, but that an unreadable text is logged as an error.
template <class T>
T LoadOtherAttribute(std::string_view name) {
  return LoadAttribute<T>(
      name, [](T&) {}, base::LogLevel::Error);
}

}  // namespace ladle::core
