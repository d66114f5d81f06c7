// Makes nodes from the XML files under templates/. docs/templates.md describes the format.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/node.h"

namespace ladle::engine {

struct Element;

class TemplateLibrary {
 public:
  TemplateLibrary();
  ~TemplateLibrary();

  // Lets templates use T as `tag`. The template of the same name, if any, gets a T on its root.
  template <class T>
  void Register(std::string tag) {
    components_[std::move(tag)] = &MakeComponent<T>;
  }

  // "PriceButton" is price_button.xml, in whichever folder.
  bool Has(std::string_view name) { return FileOf(name) != nullptr; }

  // These throw a TemplateError that names the file and line.
  const Blueprint& Get(std::string_view name);
  Blueprint FromText(std::string_view xml, const std::string& fileName);

 private:
  friend class Expander;

  const std::string* FileOf(std::string_view name);
  const Element& Parsed(const std::string& file);
  ComponentFactory FactoryOf(std::string_view tag) const;

  std::map<std::string, ComponentFactory, std::less<>> components_;
  std::optional<std::map<std::string, std::string>> files_;
  std::map<std::string, std::unique_ptr<Element>> parsed_;
  std::map<std::string, Blueprint, std::less<>> blueprints_;
};

TemplateLibrary& Templates();

// Adds a template as the parent's last child. With `active` false it can be set up before it runs.
Node& Instantiate(std::string_view name, Node& parent, std::optional<bool> active = {});

// The same for XML that comes from elsewhere, such as a pack.
Node& InstantiateText(std::string_view xml, Node& parent, const std::string& fileName = "text");

}  // namespace ladle::engine
