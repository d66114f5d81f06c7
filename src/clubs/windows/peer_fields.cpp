/*
 * Reads optional JSON fields and turns a FormatError into none, so that callers need not catch it.
 */
#include "clubs/windows/peer_fields.h"

#include "base/errors.h"

namespace ladle::clubs {

std::optional<std::int64_t> WholeNumberOf(const base::Json* field) {
  if (!field) return std::nullopt;
  try {
    return field->AsInt64();
  } catch (const base::FormatError&) {
    return std::nullopt;
  }
}

std::optional<double> NumberOf(const base::Json* field) {
  // A text is turned away here, though WholeNumberOf takes one.
  if (!field || !field->IsNumber()) return std::nullopt;
  try {
    return field->AsDouble();
  } catch (const base::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace ladle::clubs
