/*
 * Runs the frame loop over a scripted window, to check that a minimised window gets no frames,
 * that the loop waits for events instead, and that the game hears of the pause once at its start
 * and once at its end.
 */
#include "app/frame_loop.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/runtime/app_events.h"
#include "played_game.h"

namespace ladle {
namespace {

// A window that is minimised or shown as its script says, one entry for each pump, and closed after the last.
class ScriptedWindow final : public app::FrameWindow {
 public:
  explicit ScriptedWindow(std::vector<bool> minimised) : script_(std::move(minimised)) {}

  bool PumpEvents() override {
    if (next_ == script_.size()) return false;
    minimised_ = script_[next_++];
    return true;
  }
  bool IsMinimised() const override { return minimised_; }
  void WaitForEvent() override { ++waits; }
  // Keeps the state at the moment of showing, so a frame drawn while minimised would stand in the
  // list as true.
  void Show(app::Application& /*application*/) override { shownWhileMinimised.push_back(minimised_); }

  std::vector<bool> shownWhileMinimised;
  int waits = 0;

 private:
  std::vector<bool> script_;
  std::size_t next_ = 0;
  bool minimised_ = false;
};

TEST(FrameLoopTest, DrawsNothingWhileMinimisedAndPausesTheGameMeanwhile) {
  test::PlayedGame game;
  app::Application& application = game.session.EmptyGame();
  std::vector<bool> pauses;
  const base::Subscription paused =
      engine::Events().pauseChanged.Connect([&](bool on) { pauses.push_back(on); });

  // Six pumps: the first, fifth and sixth each show a frame, and the three between them each wait.
  // The pause begins at the second pump and ends at the fifth.
  ScriptedWindow window({false, true, true, true, false, false});
  EXPECT_EQ(app::RunFrames(application, window), app::Application::Wish::Quit);

  EXPECT_EQ(window.shownWhileMinimised, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(window.waits, 3);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace ladle
