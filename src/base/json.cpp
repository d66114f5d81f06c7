/*
 * Holds a JSON value as a kind with its text, items or members. Numbers and flags are kept as text
 * and converted when read, so a Decimal keeps all its digits. Looking up something absent with the
 * brackets yields a shared null, while a reader that cannot use the value throws FormatError
 * through ThrowUnexpected. The functions that add to a value turn a null into the list or object
 * they need.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/text.h"

namespace ladle::base {
namespace {

std::string_view KindName(Json::Kind kind) {
  // Indexed by Kind, so the order has to match its enumerators.
  constexpr std::string_view kNames[] = {"null", "a flag", "a number", "a text", "a list", "an object"};
  return kNames[static_cast<int>(kind)];
}

const Json& Absent() {
  static const Json kNull;
  return kNull;
}

[[noreturn]] void ThrowUnexpected(const Json& json, std::string_view expected) {
  const bool scalar = json.IsNumber() || json.IsString();
  throw FormatError(
      fmt::format("expected {}, found {}", expected, scalar ? json.ToString() : KindName(json.GetKind())));
}

}  // namespace

Json::Json() = default;
Json::Json(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
Json::Json(bool value) : Json(Kind::Bool, value ? "true" : "false") {}
// NaN and the infinities have no form in JSON and become null.
Json::Json(float value)
    : Json(std::isfinite(value) ? Json(Kind::Number, fmt::format("{}", value)) : Json()) {}
Json::Json(double value)
    : Json(std::isfinite(value) ? Json(Kind::Number, fmt::format("{}", value)) : Json()) {}
Json::Json(Decimal value) : Json(Kind::Number, value.ToString()) {}
Json::Json(std::string value) : Json(Kind::String, std::move(value)) {}
Json Json::Array() { return {Kind::Array, {}}; }
Json Json::Object() { return {Kind::Object, {}}; }

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// By way of a copy, since `other` may be a part of this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::AsBool() const {
  Expect(Kind::Bool);
  return text_ == "true";
}

int Json::AsInt() const {
  const std::int64_t value = AsInt64();
  if (!std::in_range<int>(value)) ThrowUnexpected(*this, "a 32-bit integer");
  return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
  // The kind is not checked first, so a text that holds an integer is read as well.
  if (const auto value = TryParseInt64(text_)) return *value;
  // Some writers give every number a fraction: 3.0.
  if (const auto number = IsNumber() ? Decimal::TryParse(text_) : std::nullopt) {
    // Trimming turns 3.0 into 3, while 3.5 keeps its fraction and is refused.
    if (const auto value = TryParseInt64(number->Trimmed().ToString())) return *value;
  }
  ThrowUnexpected(*this, "an integer");
}

float Json::AsFloat() const {
  const auto value = static_cast<float>(AsDouble());
  if (!std::isfinite(value)) ThrowUnexpected(*this, "a 32-bit float");
  return value;
}

double Json::AsDouble() const {
  if (const auto value = TryParseDouble(text_)) return *value;
  ThrowUnexpected(*this, "a number");
}

Decimal Json::AsDecimal() const {
  if (const auto value = Decimal::TryParse(text_)) return *value;
  ThrowUnexpected(*this, "a decimal number");
}

const std::string& Json::AsString() const {
  // A null or a number passes too and gives its stored text.
  if (!IsNull() && !IsNumber()) Expect(Kind::String);
  return text_;
}

const Json* Json::Find(std::string_view name) const {
  const auto found = std::ranges::find(members_, name, &Member::first);
  return found == members_.end() ? nullptr : &found->second;
}

// A missing name gives null, so lookups can be chained. Find tells it apart from a null that is
// there.
const Json& Json::operator[](std::string_view name) const {
  const Json* member = Find(name);
  return member ? *member : Absent();
}

const Json& Json::operator[](std::size_t index) const {
  return index < items_.size() ? items_[index] : Absent();
}

Json& Json::Set(std::string_view name, Json value) {
  // A match is replaced where it stands, which keeps the order of members.
  const auto found = std::ranges::find(members_, name, &Member::first);
  if (found == members_.end()) return Append(std::string(name), std::move(value));
  found->second = std::move(value);
  return *this;
}

// Does not look for the name, so it can add a duplicate; Find then sees the first, and Remove
// takes them all.
Json& Json::Append(std::string name, Json value) {
  Become(Kind::Object);
  members_.emplace_back(std::move(name), std::move(value));
  return *this;
}

bool Json::Remove(std::string_view name) {
  return std::erase_if(members_, [name](const Member& member) { return member.first == name; }) > 0;
}

Json& Json::Add(Json item) {
  Become(Kind::Array);
  items_.push_back(std::move(item));
  return *this;
}

void Json::Expect(Kind kind) const {
  if (kind_ != kind) ThrowUnexpected(*this, KindName(kind));
}

bool Json::operator==(const Json& other) const {
  // Numbers compare by their text, so 1 and 1.0 differ, and the order of members counts.
  return kind_ == other.kind_ && text_ == other.text_ && items_ == other.items_ && members_ == other.members_;
}

void Json::Become(Kind kind) {
  // Only a null changes its kind. Any other mismatch throws before the caller has added anything.
  if (IsNull()) kind_ = kind;
  Expect(kind);
}

}  // namespace ladle::base
