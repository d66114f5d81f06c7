// Pictures by name: "props/stove", "ui/button:leaf,sky" (recoloured with palette ramps) or "emoji:🍕".
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/gfx/load_once.h"
#include "engine/gfx/picture.h"

namespace ladle::engine {

class PictureLibrary {
 public:
  // Null for an empty name; null, with one error in the log, for a picture that cannot be read.
  // A picture lives as long as the library.
  const Picture* Find(std::string_view name);

 private:
  // A colour's light, base and shade, as CSS.
  using Ramp = std::array<std::string, 3>;

  Picture Load(std::string_view name);
  std::string Stylesheet(std::string_view rampNames);
  const Ramp& FindRamp(std::string_view name);

  LoadOnce<Picture> pictures_;
  std::map<std::string, Ramp, std::less<>> ramps_;
};

// From the running game's library.
const Picture* FindPicture(std::string_view name);

}  // namespace ladle::engine
