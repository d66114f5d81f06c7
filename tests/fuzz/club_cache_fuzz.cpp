// The club client reads the times that its chat keeps between runs whatever their files hold. The first byte
// says whether the rest is written as it is or gzipped, as the client writes it.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/gzip.h"
#include "club_client/store/desk_cache_utils.h"
#include "club_client/store/guild_sd_cache_helper.h"
#include "support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ladle::club_client;
  if (size < 1) return 0;
  const ladle::test::TempFolder folder;
  const LogUtils log;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    // Made first, for the folder that the files go in.
    const DeskCacheUtils files(folder.Path(), log);
    for (const char* key : {"u1g2", "HelpTimeu1"}) {
      std::ofstream(folder.Path() / "DovekCach" / std::to_string(StringHash(DeskCacheUtils::GetKey(key))),
                    std::ios::binary)
          << (data[0] % 2 ? text : ladle::base::Gzip(text));
    }
    files.GetString("u1g2");
    files.GetLong("HelpTimeu1");
  }
  GuildSDCacheHelper cache(folder.Path(), log);
  const std::int64_t last = cache.GetLastMessageTime("u1", "g2");
  cache.GetLastHelpMessageTime("u1");
  // A time read from a damaged file is never after one written since.
  if (cache.UpdateLastMessageTime("u1", "g2", 5) && last >= 5) std::abort();
  return 0;
}
