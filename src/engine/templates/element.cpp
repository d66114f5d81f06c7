/*
 * Parses XML with pugixml and copies it into a tree that owns its strings, so the parsed document
 * can go when ParseElement returns. One LineCounter follows the walk: ToElement asks for a node's
 * line before it turns to the children, so the offsets rise as the counter needs.
 */
#include "engine/templates/element.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/scene/attributes.h"

namespace ladle::engine {
namespace {

// Turns offsets, which must come in rising order, into "file:line".
class LineCounter {
 public:
  LineCounter(std::string_view text, std::string_view fileName) : text_(text), fileName_(fileName) {}

  std::string At(std::ptrdiff_t offset) {
    // An offset before the last one counts as the last one, and one past the end as the end, so
    // only the newlines in between are counted and none twice.
    offset = std::clamp(offset, counted_, std::ssize(text_));
    line_ += std::count(text_.begin() + counted_, text_.begin() + offset, '\n');
    counted_ = offset;
    return fmt::format("{}:{}", fileName_, line_);
  }

 private:
  std::string_view text_;
  std::string_view fileName_;
  std::ptrdiff_t counted_ = 0;
  std::ptrdiff_t line_ = 1;
};

Element ToElement(const pugi::xml_node& node, LineCounter& lines) {
  Element element{.tag = node.name(), .origin = lines.At(node.offset_debug())};
  // If a name is repeated, its last value stays.
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node& child : node.children()) {
    // Text and comments between the elements are dropped.
    if (child.type() == pugi::node_element) element.children.push_back(ToElement(child, lines));
  }
  return element;
}

}  // namespace

Element ParseElement(std::string_view xml, const std::string& fileName) {
  LineCounter lines(xml, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw TemplateError(fmt::format("{}: {}", lines.At(result.offset), result.description()));
  return ToElement(document.document_element(), lines);
}

}  // namespace ladle::engine
