// The attributes of one template element, as its node and components read them.
// A value that cannot be read throws, and so does an attribute that nobody asked for.
#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace ladle::engine {

// A fault in a template. Its text begins with the file and line.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Attributes {
 public:
  explicit Attributes(std::string origin = {}) : origin_(std::move(origin)) {}

  bool Has(std::string_view name) const { return Lookup(name) != nullptr; }

  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  bool Bool(std::string_view name, bool fallback = false) const;
  int Int(std::string_view name, int fallback = 0) const;
  float Float(std::string_view name, float fallback = 0) const;
  Color Colour(std::string_view name, Color fallback = kWhite) const;

  // "x y", or one number for both.
  Vec2 Vector(std::string_view name, Vec2 fallback = {}) const;

  // "left top right bottom", "horizontal vertical", or one number for all.
  Insets Edges(std::string_view name, Insets fallback = {}) const;

  // Lists are separated by white space; points may be written "x,y x,y".
  std::vector<std::string> Words(std::string_view name) const;
  std::vector<float> Floats(std::string_view name) const;
  std::vector<Vec2> Points(std::string_view name) const;

  // One of a few named values: Choice("align", {{"left", Align::Left}, ...}, Align::Left).
  template <class T>
  T Choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices,
           T fallback) const {
    const std::string* text = Lookup(name);
    if (!text) return fallback;
    for (const auto& [word, value] : choices) {
      if (word == *text) return value;
    }
    Reject(name);
  }

  [[noreturn]] void Reject(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view why) const;

  // "file:line"
  const std::string& Origin() const { return origin_; }
  void SetOrigin(std::string origin) { origin_ = std::move(origin); }
  void Set(std::string_view name, std::string value);
  void RejectUnread() const;

 private:
  struct Entry {
    std::string name;
    std::string value;
    mutable bool read = false;
  };

  const std::string* Lookup(std::string_view name) const;

  std::string origin_;
  std::vector<Entry> entries_;
};

}  // namespace ladle::engine
