// Reads and writes values as JSON. A struct takes part by describing its fields beside it:
//
//   struct ShopAttr { int id = 0; DateTime time; };
//   BOOST_DESCRIBE_STRUCT(ShopAttr, (), (id, time))
//
//   std::string text = ToJson(attrs);
//   auto attrs = FromJson<std::vector<ShopAttr>>(text);
//
// Fields may be flags, numbers, enums (as their values), texts, Decimal, DateTime, Json, described structs,
// and vectors, optionals, unique pointers and text-keyed maps of those. A description holds at most 52
// fields; a larger struct lists described bases, whose fields come first.
//
// Reading keeps the default of a field that the text lacks, skips names that the struct lacks, converts
// between numbers and texts, and throws FormatError for all else.
//
// A struct with `void WriteComputed(Json& object) const` may put members that are never read back ahead of
// its fields. Any other type joins in with its own `ReadJson` and `WriteJson`, declared in its namespace.
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "base/date_time.h"
#include "base/decimal.h"
#include "base/json.h"

namespace ladle::base {

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, std::int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, Decimal& value);
void ReadJson(const Json& json, DateTime& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, Json& value);

void WriteJson(Json& json, bool value);
void WriteJson(Json& json, int value);
void WriteJson(Json& json, std::int64_t value);
void WriteJson(Json& json, float value);
void WriteJson(Json& json, double value);
void WriteJson(Json& json, Decimal value);
void WriteJson(Json& json, DateTime value);
void WriteJson(Json& json, const std::string& value);
void WriteJson(Json& json, const Json& value);

namespace detail {

template <class T>
concept Enum = std::is_enum_v<T>;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept TextMap = std::same_as<typename T::key_type, std::string> && requires {
  typename T::mapped_type;
};

template <class T>
using Fields =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// One field of one struct with its type erased, so that the loops over fields are compiled only once.
struct FieldToRead {
  std::string_view name;
  void* value;
  void (*read)(const Json&, void*);
};

struct FieldToWrite {
  std::string_view name;
  const void* value;
  void (*write)(Json&, const void*);
};

void ReadFields(const Json& object, std::initializer_list<FieldToRead> fields);
void WriteFields(Json& object, std::initializer_list<FieldToWrite> fields);

template <class T>
void ReadErased(const Json& json, void* value) {
  ReadJson(json, *static_cast<T*>(value));
}

template <class T>
void WriteErased(Json& json, const void* value) {
  WriteJson(json, *static_cast<const T*>(value));
}

template <class T, class Field>
using FieldType = std::remove_cvref_t<decltype(std::declval<T&>().*Field::pointer)>;

template <class T, template <class...> class List, class... Field>
void ReadStruct(const Json& object, [[maybe_unused]] T& value, List<Field...>) {
  ReadFields(object,
             {FieldToRead{Field::name, &(value.*Field::pointer), &ReadErased<FieldType<T, Field>>}...});
}

template <class T, template <class...> class List, class... Field>
void WriteStruct(Json& object, [[maybe_unused]] const T& value, List<Field...>) {
  WriteFields(object,
              {FieldToWrite{Field::name, &(value.*Field::pointer), &WriteErased<FieldType<T, Field>>}...});
}

}  // namespace detail

template <detail::Enum T>
void ReadJson(const Json& json, T& value) {
  value = static_cast<T>(json.AsInt());
}

template <detail::Enum T>
void WriteJson(Json& json, T value) {
  WriteJson(json, static_cast<int>(value));
}

template <detail::Described T>
void ReadJson(const Json& json, T& value) {
  detail::ReadStruct(json, value, detail::Fields<T>());
}

template <detail::Described T>
void WriteJson(Json& json, const T& value) {
  json = Json::Object();
  if constexpr (requires { value.WriteComputed(json); }) value.WriteComputed(json);
  detail::WriteStruct(json, value, detail::Fields<T>());
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
  value.reset();
  if (!json.IsNull()) ReadJson(json, value.emplace());
}

template <class T>
void WriteJson(Json& json, const std::optional<T>& value) {
  if (value) WriteJson(json, *value);
}

// For entries that must keep their address while their list grows. Reading never leaves one empty.
template <class T>
void ReadJson(const Json& json, std::unique_ptr<T>& value) {
  value = std::make_unique<T>();
  ReadJson(json, *value);
}

template <class T>
void WriteJson(Json& json, const std::unique_ptr<T>& value) {
  if (value) WriteJson(json, *value);
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& list) {
  if (!json.IsNull()) json.Expect(Json::Kind::Array);
  list.clear();
  list.reserve(json.Size());
  for (const Json& item : json.Items()) {
    T value{};
    ReadJson(item, value);
    list.push_back(std::move(value));
  }
}

template <class T>
void WriteJson(Json& json, const std::vector<T>& list) {
  json = Json::Array();
  for (const T& value : list) {
    Json item;
    WriteJson(item, value);
    json.Add(std::move(item));
  }
}

template <detail::TextMap T>
void ReadJson(const Json& json, T& map) {
  if (!json.IsNull()) json.Expect(Json::Kind::Object);
  map.clear();
  for (const auto& [name, member] : json.Members()) ReadJson(member, map[name]);
}

template <detail::TextMap T>
void WriteJson(Json& json, const T& map) {
  json = Json::Object();
  for (const auto& [name, value] : map) {
    Json member;
    WriteJson(member, value);
    json.Append(name, std::move(member));
  }
}

template <class T>
Json ToJsonValue(const T& value) {
  Json json;
  WriteJson(json, value);
  return json;
}

template <class T>
T FromJsonValue(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  return ToJsonValue(value).ToString();
}

template <class T>
T FromJson(std::string_view text) {
  return FromJsonValue<T>(Json::Parse(text));
}

}  // namespace ladle::base
