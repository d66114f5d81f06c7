// An XML element as plain data, which remembers where it was written.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ladle::engine {

struct Element {
  std::string tag;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
  std::string origin;  // "file:line"
};

// Gives the root element, or throws a TemplateError.
Element ParseElement(std::string_view xml, const std::string& fileName);

}  // namespace ladle::engine
