#include "clubs/found_club.h"

#include <algorithm>
#include <utility>

#include "clubs/answers.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_player.h"
#include "core/settings/game_setting.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::clubs {

bool CanAffordClub() { return core::DataMgr::PlayerGems() >= core::Settings().createClubCost; }

void FoundClub(const std::string& name, int minLv, bool isPrivate, std::function<void(JoinAnswer)> done) {
  const auto mgr = GuildMgr::Instance();
  if (!mgr || !CanAffordClub()) return;
  mgr->CreateGuild(name, minLv + 1, isPrivate, [done = std::move(done)](JoinAnswer answer) {
    if (answer == JoinAnswer::Success) {
      // The gems may have gone meanwhile; what is left is taken, and never more.
      const std::int64_t cost =
          std::min<std::int64_t>(core::Settings().createClubCost, core::DataMgr::PlayerGems());
      core::DataMgr::SetPlayerGems(core::DataMgr::PlayerGems() - cost);
      // Stored in the frame that hears of the club, as any price is.
      core::DataMgr::beanPlayer().Save();
      core::OrkMgr::Event_gem_use(core::OrkGemType::create_team, static_cast<double>(cost));
      shell::AudioMgr::PlaySound(shell::SoundName::ItemPurchase);
      Notify(core::ChangeNotifys::GemChange);
    }
    Call(done, answer);
    if (answer == JoinAnswer::Success) Notify(core::ChangeNotifys::CreateGuildSucc);
  });
}

}  // namespace ladle::clubs
