// Searches that answer with a pointer to the element, or null.
#pragma once

#include <iterator>

namespace ladle::core {

template <class Range, class Test>
auto FindFirst(Range& range, Test test) -> decltype(&*std::begin(range)) {
  for (auto& element : range) {
    if (test(element)) return &element;
  }
  return nullptr;
}

// The first element whose `field` is `value`.
template <class Range, class Element, class Value>
auto FindFirst(Range& range, Value Element::*field, const Value& value) {
  return FindFirst(range, [&](const Element& element) { return element.*field == value; });
}

}  // namespace ladle::core
