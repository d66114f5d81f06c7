/*
 * Fills a gift record from JSON content, and turns a format error into false for the caller.
 */
#include "club_client/records/offline_records.h"

#include "base/errors.h"
#include "club_client/records/content_json.h"

namespace ladle::club_client {

bool GiftsMsg::ParseJSONContent(std::string_view content) {
  try {
    const base::Json json = ParseObject(content);
    funame = Required(json, "fname").AsString();
    type = Required(json, "type").AsInt();
    count = Required(json, "count").AsInt();
    // Extra data is optional, so it is read without Required, after the members that must be
    // there.
    extentInfo = json["extentinfo"].AsString();
    return true;
  } catch (const base::FormatError&) {
    return false;
  }
}

}  // namespace ladle::club_client
