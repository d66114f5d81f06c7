// A game starts, and saves again, whatever one of its records holds. The first byte picks the record; the
// rest replaces it, or a stretch of it, so that inputs close to a real save are easy to reach.
#include <cstdint>
#include <string>
#include <vector>

#include "support/test_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 4;
  constexpr int kReplaceAll = 255;
  if (size < kHeader) return 0;
  ladle::test::TestGame game({.syncClock = true});
  game.Quit();

  std::vector<std::string> keys = game.prefs.Keys();
  std::erase_if(keys, [&](const std::string& key) { return game.prefs.GetString(key).empty(); });
  const std::string& key = keys[data[0] % keys.size()];
  std::string text = data[3] == kReplaceAll ? "" : game.prefs.GetString(key);
  const std::size_t start = (data[1] * 256U + data[2]) % (text.size() + 1);
  text.replace(start, data[3], reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
  game.prefs.SetString(key, text);

  game.Start();
  game.Quit();
  return 0;
}
