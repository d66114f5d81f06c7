// Json to and from its text.
#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/json.h"

namespace ladle::base {

// Builds a value from the parser's events.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
 public:
  using Size = rapidjson::SizeType;

  bool Null() { return Place(Json()); }
  bool Bool(bool value) { return Place(Json(value)); }
  bool RawNumber(const char* text, Size length, bool) {
    // Keeps the digits as they were written, so 1.80 does not turn into 1.8.
    return Place(Json(Json::Kind::Number, {text, length}));
  }
  bool String(const char* text, Size length, bool) { return Place(Json(std::string(text, length))); }
  // Adds the member with a null in it, which Place overwrites when the value is complete. Names
  // are not compared, so a repeated name gives two members.
  bool Key(const char* text, Size length, bool) {
    open_.back().Append({text, length}, Json());
    return true;
  }
  bool StartObject() { return Open(Json::Object()); }
  bool EndObject(Size) { return Close(); }
  bool StartArray() { return Open(Json::Array()); }
  bool EndArray(Size) { return Close(); }

  Json TakeResult() { return std::move(result_); }

 private:
  // Parsing, writing and destroying all recurse, so outside input must not choose the depth.
  static constexpr std::size_t kMaxDepth = 100;

  // Returning false makes the parser stop with an error, which Parse turns into a FormatError. 100
  // nested containers pass and the 101st stops it.
  bool Open(Json container) {
    open_.push_back(std::move(container));
    return open_.size() <= kMaxDepth;
  }

  // The container has to leave the stack before it is placed, so that Place sees its parent on
  // top, or an empty stack if it is the root.
  bool Close() {
    Json container = std::move(open_.back());
    open_.pop_back();
    return Place(std::move(container));
  }

  bool Place(Json value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (open_.back().IsArray()) {
      open_.back().items_.push_back(std::move(value));
    } else {
      // The parser reports a name before its value, so the last member is the one that waits for
      // this value.
      open_.back().members_.back().second = std::move(value);
    }
    return true;
  }

  // The containers begun but not yet ended, outermost first. For {"a":[1]} the object is pushed,
  // its member "a" added as null, and the array pushed; 1 goes into the array, which then moves
  // into "a", and the object ends up in result_.
  std::vector<Json> open_;
  Json result_;
};

namespace {

using JsonTextWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void WriteString(JsonTextWriter& writer, const std::string& text) {
  writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// Recurses once per level of nesting. The depth limit of JsonBuilder covers parsed values only,
// not those put together in code.
void WriteValue(JsonTextWriter& writer, const Json& json) {
  switch (json.GetKind()) {
    case Json::Kind::Null:
      writer.Null();
      break;
    case Json::Kind::Bool:
      writer.Bool(json.AsBool());
      break;
    case Json::Kind::Number:
      // Copies the number's stored text as it stands, without quotes or reformatting.
      writer.RawValue(json.AsString().data(), json.AsString().size(), rapidjson::kNumberType);
      break;
    case Json::Kind::String:
      WriteString(writer, json.AsString());
      break;
    case Json::Kind::Array:
      writer.StartArray();
      for (const Json& item : json.Items()) WriteValue(writer, item);
      writer.EndArray();
      break;
    case Json::Kind::Object:
      writer.StartObject();
      for (const auto& [name, member] : json.Members()) {
        WriteString(writer, name);
        WriteValue(writer, member);
      }
      writer.EndObject();
      break;
  }
}

}  // namespace

Json Json::Parse(std::string_view text) {
  rapidjson::MemoryStream stream(text.data(), text.size());
  JsonBuilder builder;
  // The flag makes the parser report numbers through RawNumber as text rather than as converted
  // values.
  rapidjson::ParseResult result =
      rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
  // The parser takes a zero byte for the end of the text.
  if (result && stream.Tell() != text.size())
    result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
  // A failed parse can leave a half-built value in the builder, which is dropped here and never
  // returned.
  if (!result) {
    throw FormatError(
        fmt::format("bad JSON at byte {}: {}", result.Offset(), rapidjson::GetParseError_En(result.Code())));
  }
  return builder.TakeResult();
}

// Turns only a FormatError into an empty result; other exceptions, such as running out of memory,
// pass through. A text of null gives a Json that holds null, not an empty optional.
std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string Json::ToString() const {
  rapidjson::StringBuffer buffer;
  JsonTextWriter writer(buffer);
  WriteValue(writer, *this);
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace ladle::base
