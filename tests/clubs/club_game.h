// The game with its club manager, signed in to the stand-in, beside other players who reach the stand-in
// over real sockets. Frames run in real time while they wait, so that the network can answer.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "clubs/club_settings.h"
#include "clubs/guild_club_state.h"
#include "clubs/guild_mgr.h"
#include "core/native/native_bridge.h"
#include "core/native/native_bridge_stub.h"
#include "engine/scene/stage.h"
#include "support/live_clubs.h"
#include "support/native_spy.h"
#include "support/test_game.h"

namespace ladle::clubs {

// The stub's account.
inline const std::string kOwnId = "stub-account";

// The stub, with an account that a test may switch.
class AccountStub final : public core::NativeBridgeStub {
 public:
  explicit AccountStub(const std::string& userId) : userId_(userId) {}
  std::string GetLoginUserID() override { return userId_; }

 private:
  const std::string& userId_;
};

class ClubGame {
 public:
  ClubGame() {
    setup.assetFolder = BUILT_ASSETS;
    setup.now = base::DateTime::FromUnixSeconds(clubs.now / 1000);
    setup.prepare = [this] {
      core::NativeBridge::Use(std::make_unique<AccountStub>(userId));
      UseClubService({.baseUrl = clubs.server->BaseUrl(),
                      .chatPort = clubs.server->ChatPort(),
                      .dataPath = (clubs.folder.Path() / "game").string()});
      core::WireClubState(MakeGuildClubState());
    };
    game.emplace(setup);
    SignIn();
  }

  // The game quits, and starts again on the same save and the same client files.
  void Restart() {
    game->Quit();
    Start();
  }

  // After a quit.
  void Start() {
    game->Start();
    SignIn();
  }

  void SignIn() {
    spy.emplace();
    mgr = &engine::StageRoot().AddChild().Add<GuildMgr>();
    Frames(1);
    mgr->InitGuild();
    Settle();
    if (!mgr->IsReady()) throw std::runtime_error("the club login failed");
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) game->Runtime().Frame();
  }

  // Runs frames until the condition holds, and throws after ten seconds.
  void RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline)
        throw std::runtime_error("what was waited for never came");
      game->Runtime().Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Until nothing has been out for a few frames.
  void Settle() {
    int quiet = 0;
    RunUntil([&] {
      quiet = mgr->IsBusy() ? 0 : quiet + 1;
      return quiet >= 20;
    });
  }

  // Another player, signed in and, with a club id, a member of it.
  test::ClubPlayer& Other(const std::string& id, int level = 5) { return clubs.Start(id, level); }

  std::string userId = kOwnId;
  test::LiveClubs clubs;
  test::GameSetup setup;
  // Its setup is the one above, as it stood when the game was made.
  std::optional<test::TestGame> game;
  std::optional<test::NativeSpy> spy;
  GuildMgr* mgr = nullptr;
};

}  // namespace ladle::clubs
