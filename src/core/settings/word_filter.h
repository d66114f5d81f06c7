// Takes unwanted words out of the names that players type.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace ladle::core {

class WordFilter {
 public:
  // Each word is a regular expression. One that is malformed is logged and left out.
  explicit WordFilter(const std::vector<std::string>& words);

  std::string Apply(std::string_view text) const;

 private:
  // Wide, so that a pattern matches whole characters and knows the case of every script.
  std::vector<std::wregex> patterns_;
};

}  // namespace ladle::core
