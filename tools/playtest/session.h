// The game as a script drives it: on virtual time, without a display, and drawn only for a picture.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "base/log.h"
#include "base/random.h"
#include "desktop/bridge_class.h"
#include "engine/sdl/sdl_screen.h"

namespace ladle::playtest {

// Fails the command that is running.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

class Session {
 public:
  static constexpr double kDefaultPatience = 60;

  explicit Session(app::Options options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Those of the next start.
  const app::Options& Options() const { return options_; }
  // Quits, if the game is running, so that it starts again on the same save and clock with other options.
  void ChangeOptions(const std::function<void(app::Options&)>& change);

  // The running game, which is launched if this is its first use. Call it before touching the engine.
  app::Application& Game();
  // The same, but a game that has not started yet is set up with no scene.
  app::Application& EmptyGame();
  void Restart();
  // A crash, then a start on the same save and clock.
  void Kill();
  void Quit() { application_.reset(); }
  // Quits, and notes the save and the clock. GoBack quits and returns to them, as often as asked. The game
  // starts again when it is next used.
  void Keep();
  void GoBack();

  // Works before the game has started too.
  void EditPrefs(const std::function<void(engine::PrefStore&)>& edit);

  // The seconds of all frames so far, across restarts.
  double Elapsed() const { return frames_ * engine::Runtime::kFrameSeconds; }
  void Frame();
  void Wait(double seconds);
  // False if it is still not so after that long.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = kDefaultPatience);
  // The same, with each frame in step with the real clock, for what happens beyond the game.
  bool WaitUntilReal(const std::function<bool()>& condition, double seconds);

  void Shot(const std::string& file);

  // Makes a native method go wrong, from now on and after every restart.
  void SetFault(const std::string& method, desktop::Fault fault);

  // For the choices of a simulated player. It is apart from the game's own source.
  base::Random& Dice() { return dice_; }

  void AllowErrors() { errorsAllowed_ = true; }
  // Fails if an error has been logged.
  void CheckLog();

 private:
  app::Options options_;
  base::Random dice_;
  long frames_ = 0;
  bool errorsAllowed_ = false;
  std::mutex errorMutex_;
  std::optional<std::string> firstError_;
  std::map<std::string, desktop::Fault> faults_;
  std::filesystem::path kept_;
  std::optional<base::DateTime> keptNow_;
  base::LogHook errorHook_;
  std::optional<engine::SdlScreen> screen_;
  std::optional<app::Application> application_;
};

}  // namespace ladle::playtest
