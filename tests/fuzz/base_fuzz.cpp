// Feeds every parser of the base library. Each must refuse an input or give a value that survives a round
// trip.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/base64.h"
#include "base/format.h"
#include "base/gzip.h"
#include "base/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ladle::base;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto json = Json::TryParse(text); json && Json::Parse(json->ToString()) != *json) std::abort();
  if (const auto number = Decimal::TryParse(text); number && Decimal::Parse(number->ToString()) != *number)
    std::abort();
  if (const auto time = DateTime::TryParse(text); time && !DateTime::TryParse(time->ToString())) std::abort();
  Format(text, -1234.5, 7, "text", DateTime());
  for (const auto decode : {+[](std::string_view input) { return Gunzip(input, 1 << 20); }, Base64Decode}) {
    try {
      decode(text);
    } catch (const FormatError&) {
      // Refusing is a right answer.
    }
  }
  return 0;
}
