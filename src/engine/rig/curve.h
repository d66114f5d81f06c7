// A number that changes over a span of time running from 0 to 1, as rigs and particles write it:
// "time:value" pairs, or bare values that are spread evenly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ladle::engine {

struct WrittenKey {
  float time;
  std::string value;
};

// These throw on a text that they cannot read.
std::vector<std::string> SplitWords(std::string_view text);
float ReadNumber(std::string_view text);
std::vector<WrittenKey> ReadKeys(std::string_view text);

class Curve {
 public:
  // `ease` is "linear", "smooth", "step", "in", "out" or "back". Throws on anything that it cannot read.
  Curve(std::string_view keys, std::string_view ease);

  float At(float time) const;

 private:
  struct Key {
    float time;
    float value;
  };

  std::vector<Key> keys_;
  float (*ease_)(float);
};

}  // namespace ladle::engine
