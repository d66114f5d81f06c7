/*
 * Converts single values to and from Json, and runs the loops over a struct's fields. The
 * templates in the header pair each field's name and address with a function that knows its type.
 * ReadFields and WriteFields call those functions, which lead back to a ReadJson or WriteJson
 * overload, so nested structs recurse.
 */
#include "base/json_mapping.h"

#include <algorithm>

#include <fmt/format.h>

namespace ladle::base {

void ReadJson(const Json& json, bool& value) { value = json.AsBool(); }
void ReadJson(const Json& json, int& value) { value = json.AsInt(); }
void ReadJson(const Json& json, std::int64_t& value) { value = json.AsInt64(); }
void ReadJson(const Json& json, float& value) { value = json.AsFloat(); }
void ReadJson(const Json& json, double& value) { value = json.AsDouble(); }
void ReadJson(const Json& json, Decimal& value) { value = json.AsDecimal(); }
void ReadJson(const Json& json, DateTime& value) { value = DateTime::Parse(json.AsString()); }
void ReadJson(const Json& json, std::string& value) { value = json.AsString(); }
void ReadJson(const Json& json, Json& value) { value = json; }

void WriteJson(Json& json, bool value) { json = value; }
void WriteJson(Json& json, int value) { json = value; }
void WriteJson(Json& json, std::int64_t value) { json = value; }
void WriteJson(Json& json, float value) { json = value; }
void WriteJson(Json& json, double value) { json = value; }
void WriteJson(Json& json, Decimal value) { json = value; }
void WriteJson(Json& json, DateTime value) { json = value.ToString(); }
void WriteJson(Json& json, const std::string& value) { json = value; }
void WriteJson(Json& json, const Json& value) { json = value; }

namespace detail {

// Walks the members of the JSON, not the fields, so a field without a member is left untouched,
// and of two members with one name the later wins.
void ReadFields(const Json& object, std::initializer_list<FieldToRead> fields) {
  object.Expect(Json::Kind::Object);
  for (const auto& [name, member] : object.Members()) {
    const auto* field = std::ranges::find(fields, name, &FieldToRead::name);
    if (field == fields.end()) continue;
    try {
      field->read(member, field->value);
    } catch (const FormatError& error) {
      // Each level of nesting puts its name in front, so a bad id inside shop reports "shop: id:
      // ...".
      throw FormatError(fmt::format("{}: {}", name, error.what()));
    }
  }
}

void WriteFields(Json& object, std::initializer_list<FieldToWrite> fields) {
  for (const FieldToWrite& field : fields) {
    // Starts as null. An empty optional writes nothing into it, so its field still appears, as
    // null.
    Json member;
    field.write(member, field.value);
    object.Append(std::string(field.name), std::move(member));
  }
}

}  // namespace detail
}  // namespace ladle::base
