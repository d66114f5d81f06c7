// What a progress bar shows.
#pragma once

#include <string>

namespace ladle::core {

struct Progress {
  float fill = 0;  // from 0 to 1
  std::string text;

  // "3/8", with a bar that is full once `have` reaches `need`.
  static Progress Of(int have, int need) {
    return {have >= need ? 1 : static_cast<float>(have) / static_cast<float>(need),
            std::to_string(have) + "/" + std::to_string(need)};
  }

  bool operator==(const Progress&) const = default;
};

}  // namespace ladle::core
