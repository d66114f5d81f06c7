/*
 * Converts through Boost.Locale, so the result's size() counts units: an emoji takes two.
 */
#include "club_client/common/utf16.h"

#include <boost/locale/encoding_utf.hpp>

namespace ladle::club_client {

std::u16string ToUtf16(std::string_view text) {
  return boost::locale::conv::utf_to_utf<char16_t>(text.data(), text.data() + text.size());
}

}  // namespace ladle::club_client
