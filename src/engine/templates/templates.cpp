/*
 * Finds the file for a template's name, parses it, has the Expander make a blueprint and keeps
 * each of these results: the file index from the first lookup, elements by path, blueprints by
 * name. The Expander calls back into the library for the tags it meets. A kept blueprint is not
 * expanded again, so a component registered later does not reach it.
 */
#include "engine/templates/templates.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/runtime/assets.h"
#include "engine/runtime/service.h"
#include "engine/templates/element.h"
#include "engine/templates/expander.h"

namespace ladle::engine {
namespace {

// What "LoadingHUD" and "loading_hud" have in common.
std::string FoldedName(std::string_view name) {
  std::string folded;
  // Unsigned, because tolower is undefined for negative values.
  for (const unsigned char letter : name) {
    if (letter != '_') folded += static_cast<char>(std::tolower(letter));
  }
  return folded;
}

std::map<std::string, std::string> IndexTemplateFiles() {
  constexpr std::string_view kExtension = ".xml";
  std::map<std::string, std::string> files;
  for (const std::string& path : Assets().List("templates")) {
    if (!path.ends_with(kExtension)) continue;
    // Without a "/", rfind gives npos and the sum wraps to 0. "templates/ui/price_button.xml"
    // starts at 13 and leaves 12 letters, for the key "pricebutton".
    const auto start = path.rfind('/') + 1;
    const auto [first, added] =
        files.emplace(FoldedName(path.substr(start, path.size() - start - kExtension.size())), path);
    if (!added) throw TemplateError(fmt::format("{}: {} has the same name", path, first->second));
  }
  return files;
}

}  // namespace

// Defined here, where Element is complete, as the map of unique_ptr needs.
TemplateLibrary::TemplateLibrary() = default;
TemplateLibrary::~TemplateLibrary() = default;

const std::string* TemplateLibrary::FileOf(std::string_view name) {
  // If the index throws over a double name, `files_` stays unset and the next lookup builds it
  // again.
  if (!files_) files_ = IndexTemplateFiles();
  const auto found = files_->find(FoldedName(name));
  return found == files_->end() ? nullptr : &found->second;
}

const Element& TemplateLibrary::Parsed(const std::string& file) {
  std::unique_ptr<Element>& element = parsed_[file];
  // An unreadable file counts as empty text, which the parser refuses. The slot then stays null,
  // and the next call tries again.
  if (!element) element = std::make_unique<Element>(ParseElement(Assets().Read(file).value_or(""), file));
  return *element;
}

ComponentFactory TemplateLibrary::FactoryOf(std::string_view tag) const {
  const auto found = components_.find(tag);
  return found == components_.end() ? nullptr : found->second;
}

const Blueprint& TemplateLibrary::Get(std::string_view name) {
  if (const auto found = blueprints_.find(name); found != blueprints_.end()) return found->second;
  const std::string* file = FileOf(name);
  const Element use{.tag = std::string(name), .origin = file ? *file : "templates"};
  // Stored only once the expansion has succeeded. The reference stays good as more are added,
  // since a std::map does not move its entries.
  return blueprints_.emplace(name, Expander(*this).Expand(use)).first->second;
}

Blueprint TemplateLibrary::FromText(std::string_view xml, const std::string& fileName) {
  return Expander(*this).Expand(ParseElement(xml, fileName));
}

TemplateLibrary& Templates() { return Service<TemplateLibrary>(); }

Node& Instantiate(std::string_view name, Node& parent, std::optional<bool> active) {
  return parent.AddChild(Templates().Get(name), active);
}

Node& InstantiateText(std::string_view xml, Node& parent, const std::string& fileName) {
  return parent.AddChild(Templates().FromText(xml, fileName));
}

}  // namespace ladle::engine
