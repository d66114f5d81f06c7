// A free-form JSON value. Objects keep the order of their members, and numbers their own text (1.80).
// To read and write structs, see json_mapping.h.
//
//   Json json = Json::Object().Set("name", "Ada").Set("level", 3);
//   int level = Json::Parse(json.ToString())["level"].AsInt();
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/decimal.h"
#include "base/errors.h"

namespace ladle::base {

class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool value);
  template <std::integral Integer>
  Json(Integer value) : Json(Decimal(value)) {}
  // JSON has no infinity and no NaN: they become null.
  Json(float value);
  Json(double value);
  Json(Decimal value);
  Json(std::string value);
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  static Json Array();
  static Json Object();

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // `Parse` throws FormatError where `TryParse` gives nothing. Both are safe on any input.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // The compact JSON text.
  std::string ToString() const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // These throw FormatError for a value that is not what they ask for. A string that holds a number counts
  // as that number, a number counts as its text, and null as the empty text.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  Decimal AsDecimal() const;
  const std::string& AsString() const;

  // An array's items and an object's members; any other value has none.
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }
  std::size_t Size() const { return items_.size() + members_.size(); }

  const Json* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // A member or item that is not there reads as null.
  const Json& operator[](std::string_view name) const;
  const Json& operator[](std::size_t index) const;

  // Replaces a member where it stands, or adds it at the end. Null becomes an object first.
  Json& Set(std::string_view name, Json value);
  // Adds a member at the end without looking whether the name is taken.
  Json& Append(std::string name, Json value);
  bool Remove(std::string_view name);
  // Adds an item at the end. Null becomes an array first.
  Json& Add(Json item);

  // Throws FormatError unless the value is of this kind.
  void Expect(Kind kind) const;

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;

  Json(Kind kind, std::string text);
  void Become(Kind kind);

  Kind kind_ = Kind::Null;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

}  // namespace ladle::base
