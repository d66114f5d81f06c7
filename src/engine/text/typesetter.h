// Sets a text to fit its box, wrapping it in lines of even length and then shrinking it. It needs no screen:
// `Service<Typesetter>()`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"

namespace ladle::engine {

class Shaper;

class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  // A side of `box` that is 0 sets no limit.
  TextLayout Set(std::string_view text, const TextFormat& format, Vec2 box);

 private:
  TextLayout SetCounter(std::string_view text);
  const TextLayout& Piece(std::string_view characters);

  std::unique_ptr<Shaper> shaper_;
  std::map<std::string, TextLayout, std::less<>> pieces_;
};

}  // namespace ladle::engine
