/*
 * Walks an element tree and builds a tree of blueprints from it by recursion. Expand fills in the
 * attributes, then either adds the component and the children itself or hands a template's tag to
 * ExpandTemplate, which calls Expand again on the template's root in a new scope. Append checks
 * the conditions and puts the caller's children where a Slot stands. Scopes live on the stack and
 * point to their caller, so none may be kept after the expansion.
 */
#include "engine/templates/expander.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/templates/templates.h"

namespace ladle::engine {
namespace {

[[noreturn]] void FailAt(const Element& where, std::string_view why) {
  throw TemplateError(fmt::format("{}: {}", where.origin, why));
}

std::string_view AttributeOf(const Element& element, std::string_view name) {
  const auto found = element.attributes.find(name);
  return found == element.attributes.end() ? std::string_view() : found->second;
}

// These steer the expansion, and never reach a node.
bool IsDirective(std::string_view name) { return name == "if" || name == "unless" || name == "slot"; }

}  // namespace

// Replaces $name and ${name}. A "$" before anything else stays.
std::string Expander::Scope::Fill(std::string_view text, const Element& where) const {
  // Each call replaces one parameter and leaves the rest of the text to the next. The value goes
  // in as it is, so a "$" inside it is not filled in again. With size 40, "${size}px" gives
  // "40px", while "$sizepx" looks for "sizepx".
  const auto dollar = text.find('$');
  if (dollar == text.npos) return std::string(text);
  const bool braced = text.substr(dollar).starts_with("${");
  const auto start = dollar + (braced ? 2 : 1);
  auto end = start;
  while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
  // No name begins here, as in "$5": the "$" is kept and the search goes on behind it.
  if (end == start || std::isdigit(static_cast<unsigned char>(text[start]))) {
    return std::string(text.substr(0, start)) + Fill(text.substr(start), where);
  }
  const std::string_view name = text.substr(start, end - start);
  const auto found = parameters.find(name);
  if (found == parameters.end()) FailAt(where, fmt::format("there is no parameter \"{}\"", name));
  if (braced && end < text.size()) ++end;
  return std::string(text.substr(0, dollar)) + found->second + Fill(text.substr(end), where);
}

bool Expander::Scope::Admits(const Element& element) const {
  // A missing condition and one that fills to nothing both count as false. Hence the separate
  // check for "if": an empty one shuts the element out, none at all lets it in.
  const auto holds = [&](std::string_view condition) {
    const std::string value = Fill(AttributeOf(element, condition), element);
    return !value.empty() && value != "false";
  };
  return (!element.attributes.contains("if") || holds("if")) && !holds("unless");
}

Blueprint Expander::Expand(const Element& element, const Scope& scope) {
  Values values;
  for (const auto& [name, text] : element.attributes) {
    if (!IsDirective(name)) values[name] = scope.Fill(text, element);
  }

  // Inside its own template a tag means the component of that name.
  const std::string* file = scope.IsInside(element.tag) ? nullptr : library_.FileOf(element.tag);
  Blueprint blueprint;
  if (file) {
    blueprint = ExpandTemplate(element, *file, values, scope);
  } else {
    blueprint.attributes = std::make_shared<Attributes>(element.origin);
    if (element.tag != "Node") AddComponent(element.tag, blueprint);
    for (const Element& child : element.children) Append(child, scope, blueprint);
  }

  // With an empty parameter, label="$text" leaves the attribute alone, but a plain label="" does
  // set it to nothing.
  for (auto& [name, value] : values) {
    // A parameter that was left empty sets nothing.
    if (value.empty() && !AttributeOf(element, name).empty()) continue;
    blueprint.attributes->Set(name, std::move(value));
  }
  // Read back from the blueprint, so words from the template's root may come by a second time;
  // AddComponent skips what is there.
  for (const std::string& tag : blueprint.attributes->Words("with")) AddComponent(tag, blueprint);
  return blueprint;
}

// Takes the template's parameters out of `values`; the rest are for its root.
Blueprint Expander::ExpandTemplate(const Element& use, const std::string& file, Values& values,
                                   const Scope& scope) {
  const Element& source = library_.Parsed(file);
  const bool hasParameters = source.tag == "Template";
  if (hasParameters && source.children.size() != 1) FailAt(source, "a Template holds exactly one element");

  Scope inner{.tag = use.tag, .use = &use, .caller = &scope};
  if (hasParameters) inner.parameters = source.attributes;
  // The Template's own attributes are the defaults. With size="40" there, a use with size="60" and
  // width="9" makes size 60, and only width is left in `values`.
  for (auto& [name, value] : inner.parameters) {
    if (auto given = values.extract(name)) value = std::move(given.mapped());
  }

  Blueprint blueprint = Expand(hasParameters ? source.children.front() : source, inner);
  if (library_.FactoryOf(use.tag)) {
    AddComponent(use.tag, blueprint);
    blueprint.attributes->SetOrigin(source.origin);
  } else if (!values.empty()) {
    blueprint.attributes->SetOrigin(use.origin);
  }
  for (const Element& child : use.children) {
    // `slotted` was filled while the body was expanded above, so this loop has to come after it.
    // Children that no Slot took go last under the root, with the caller's parameters.
    if (std::ranges::count(inner.slotted, &child) > 0) continue;
    if (child.attributes.contains("slot")) FailAt(child, fmt::format("{} has no such slot", use.tag));
    Append(child, scope, blueprint);
  }
  return blueprint;
}

void Expander::Append(const Element& child, const Scope& scope, Blueprint& parent) {
  if (!scope.Admits(child)) return;
  if (child.tag != "Slot") {
    parent.children.push_back(Expand(child, scope));
    return;
  }
  if (!scope.use) FailAt(child, "a Slot belongs in a template");
  for (const Element& guest : scope.use->children) {
    // Missing attributes compare as empty, so a Slot without a name takes the children that ask
    // for no slot.
    if (AttributeOf(guest, "slot") != AttributeOf(child, "name")) continue;
    // Noted before the guest's conditions are checked: one that they leave out still counts as
    // placed.
    scope.slotted.push_back(&guest);
    // The guest was written in the caller's scope, so its parameters are looked up there, and a
    // Slot among the guests passes on the caller's own children.
    Append(guest, *scope.caller, parent);
  }
}

void Expander::AddComponent(std::string_view tag, Blueprint& blueprint) const {
  const ComponentFactory factory = library_.FactoryOf(tag);
  if (!factory) blueprint.attributes->Fail(fmt::format("there is no template or component \"{}\"", tag));
  if (std::ranges::count(blueprint.components, factory) == 0) blueprint.components.push_back(factory);
}

}  // namespace ladle::engine
