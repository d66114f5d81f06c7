/*
 * Escapes and unescapes extra data by passing it through the JSON library as a string literal, and
 * gives the message readers a strict way to fetch members.
 */
#include "club_client/records/content_json.h"

#include "base/errors.h"

namespace ladle::club_client {

std::string EscapeExtents(std::string_view extents) {
  const std::string literal = base::Json(extents).ToString();
  // Drops the two quotes around the literal, so a"b gives a\"b.
  return literal.substr(1, literal.size() - 2);
}

bool UnescapeExtents(std::string& extents) {
  // With the quotes put back, a bare inner quote ends the literal early, so {"a":1} does not parse
  // and stays untouched.
  const auto literal = base::Json::TryParse('"' + extents + '"');
  if (literal) extents = literal->AsString();
  return literal.has_value();
}

base::Json ParseObject(std::string_view content) {
  base::Json json = base::Json::Parse(content);
  json.Expect(base::Json::Kind::Object);
  return json;
}

const base::Json& Required(const base::Json& object, std::string_view name) {
  if (const base::Json* member = object.Find(name)) return *member;
  throw base::FormatError("the content lacks " + std::string(name));
}

}  // namespace ladle::club_client
