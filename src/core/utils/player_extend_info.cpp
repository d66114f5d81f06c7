#include "core/utils/player_extend_info.h"

#include "base/base64.h"
#include "base/gzip.h"

namespace ladle::core::Utils {

namespace {
// A profile with every slot filled takes about a kilobyte.
constexpr std::size_t kMaxProfileBytes = 64 << 10;
}  // namespace

std::optional<base::Json> GetPlayerExtendInfo(std::string_view info) {
  try {
    base::Json profile = base::Json::Parse(base::Gunzip(base::Base64Decode(info), kMaxProfileBytes));
    profile.Expect(base::Json::Kind::Object);
    return profile;
  } catch (const base::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace ladle::core::Utils
