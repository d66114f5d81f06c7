// Turns an element into a blueprint: fills in parameters and slots, and resolves tags.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/templates/element.h"

namespace ladle::engine {

class TemplateLibrary;

class Expander {
 public:
  explicit Expander(TemplateLibrary& library) : library_(library) {}

  Blueprint Expand(const Element& element) { return Expand(element, Scope{}); }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  // One use of a template, while its body is expanded.
  struct Scope {
    std::string_view tag;
    Values parameters;
    const Element* use = nullptr;  // its children fill the slots
    const Scope* caller = nullptr;
    mutable std::vector<const Element*> slotted;

    bool IsInside(std::string_view name) const { return tag == name || (caller && caller->IsInside(name)); }
    std::string Fill(std::string_view text, const Element& where) const;
    bool Admits(const Element& element) const;
  };

  Blueprint Expand(const Element& element, const Scope& scope);
  Blueprint ExpandTemplate(const Element& use, const std::string& file, Values& values, const Scope& scope);
  void Append(const Element& child, const Scope& scope, Blueprint& parent);
  void AddComponent(std::string_view tag, Blueprint& blueprint) const;

  TemplateLibrary& library_;
};

}  // namespace ladle::engine
