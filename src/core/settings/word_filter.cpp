/*
 * Compiles each word into a case-insensitive wide pattern once, then deletes every match from a
 * text by running the patterns in list order, each on what the earlier ones left.
 */
#include "core/settings/word_filter.h"

#include <locale>
#include <stdexcept>
#include <utility>

#include <boost/locale/encoding_utf.hpp>

#include "base/log.h"

namespace ladle::core {
namespace {

using boost::locale::conv::utf_to_utf;

// std::locale throws when the system lacks the named locale; the classic one exists everywhere.
std::locale UnicodeLocale() {
  try {
    return std::locale("C.UTF-8");
  } catch (const std::runtime_error&) {
    return std::locale::classic();
  }
}

}  // namespace

WordFilter::WordFilter(const std::vector<std::string>& words) {
  const std::locale locale = UnicodeLocale();
  for (const std::string& word : words) {
    try {
      std::wregex pattern;
      // The locale has to be set before assign, since imbue discards a compiled pattern and the
      // pattern is compiled with the locale in force.
      pattern.imbue(locale);
      pattern.assign(utf_to_utf<wchar_t>(word), std::regex::ECMAScript | std::regex::icase);
      patterns_.push_back(std::move(pattern));
    } catch (const std::regex_error&) {
      base::LogError("The filtered word \"{}\" is not a regular expression", word);
    }
  }
}

std::string WordFilter::Apply(std::string_view text) const {
  std::wstring left = utf_to_utf<wchar_t>(std::string(text));
  for (const std::wregex& pattern : patterns_) left = std::regex_replace(left, pattern, L"");
  return utf_to_utf<char>(left);
}

}  // namespace ladle::core
