/*
 * Runs one game at a time and starts it when it is first needed. Quitting destroys the
 * application, while the options, the faults, the frame count and a kept save live on here for the
 * next start. The clock would go with the game, so Restart, Kill, ChangeOptions and Keep read it
 * before they quit. The waits are built on Frame, which moves the game on and then throws if an
 * error has been logged.
 */
#include "playtest/session.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "base/guid.h"
#include "desktop/desktop_layer.h"

namespace ladle::playtest {

Session::Session(app::Options options)
    : options_(std::move(options)),
      dice_(options_.seed),
      errorHook_([this](base::LogLevel level, std::string_view message) {
        const std::scoped_lock lock(errorMutex_);
        // Only noted here, under the lock, as a message may come from another thread. CheckLog
        // throws it later.
        if (level == base::LogLevel::Error && !firstError_) firstError_ = message;
      }) {}

Session::~Session() {
  Quit();
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::error_code ignored;
  if (!kept_.empty()) std::filesystem::remove_all(kept_, ignored);
}

void Session::ChangeOptions(const std::function<void(app::Options&)>& change) {
  if (application_) options_.now = engine::Clock().UtcNow();
  Quit();
  change(options_);
}

void Session::Keep() {
  keptNow_ = application_ ? engine::Clock().UtcNow() : options_.now;
  Quit();
  if (kept_.empty()) kept_ = std::filesystem::temp_directory_path() / ("playtest-kept-" + base::NewGuid());
  // An earlier copy goes first, so that its files do not mix with the new ones. The data folder is
  // created next in case no game has written one yet, as copying from a missing folder fails.
  std::filesystem::remove_all(kept_);
  std::filesystem::create_directories(options_.dataFolder);
  std::filesystem::copy(options_.dataFolder, kept_, std::filesystem::copy_options::recursive);
  options_.now = keptNow_;
}

void Session::GoBack() {
  if (kept_.empty()) Fail("nothing was kept to go back to");
  Quit();
  std::filesystem::remove_all(options_.dataFolder);
  std::filesystem::copy(kept_, options_.dataFolder, std::filesystem::copy_options::recursive);
  options_.now = keptNow_;
}

app::Application& Session::EmptyGame() {
  if (application_) return *application_;
  application_.emplace(options_);
  if (desktop::DesktopLayer* layer = application_->NativeLayer()) {
    for (const auto& [method, fault] : faults_) layer->SetFault(method, fault);
  }
  return *application_;
}

app::Application& Session::Game() {
  // A game that EmptyGame has already made is returned as it is, without a launch.
  if (!application_) EmptyGame().Launch();
  return *application_;
}

void Session::Restart() {
  Game();
  options_.now = engine::Clock().UtcNow();
  Quit();
  Game();
}

void Session::Kill() {
  Game().Crash();
  options_.now = engine::Clock().UtcNow();
  Quit();
  Game();
}

void Session::EditPrefs(const std::function<void(engine::PrefStore&)>& edit) {
  if (application_) return edit(engine::Prefs());
  engine::PrefStore prefs(options_.dataFolder);
  edit(prefs);
}

void Session::Frame() {
  using Wish = app::Application::Wish;
  if (Game().GetWish() == Wish::Restart) Restart();
  // A game that has asked to quit stands still until the script restarts it or ends.
  if (Game().GetWish() == Wish::Run) Game().Frame(engine::Runtime::kFrameSeconds);
  // Counts even while the game stands still, so that Elapsed keeps step with the waits.
  ++frames_;
  CheckLog();
}

void Session::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
  Game();
  // The condition is tested before each frame and once after the last. If a frame were 0.02
  // seconds, 1 second would allow 50 of them. Zero seconds or less tests once and runs none.
  for (long frames = std::lround(seconds / engine::Runtime::kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

bool Session::WaitUntilReal(const std::function<bool()>& condition, double seconds) {
  Game();
  const auto start = std::chrono::steady_clock::now();
  const std::chrono::duration<double> frame(engine::Runtime::kFrameSeconds);
  const long most = std::lround(seconds / engine::Runtime::kFrameSeconds);
  for (long done = 0; !condition(); ++done) {
    if (done >= most) return false;
    Frame();
    // Each frame is due by the start time and not by the frame before, so the delay of a slow one
    // is made up and does not pile up.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              frame * static_cast<double>(done + 1)));
  }
  return true;
}

void Session::Shot(const std::string& file) {
  if (!screen_) screen_.emplace(engine::ScreenOptions{.size = options_.size, .offscreen = true});
  Game().DrawWhole(*screen_);
  engine::SavePng(screen_->Capture(), file);
}

void Session::SetFault(const std::string& method, desktop::Fault fault) {
  faults_[method] = fault;
  // A game that is yet to start takes it as it starts.
  if (!application_) return;
  desktop::DesktopLayer* layer = application_->NativeLayer();
  if (!layer) Fail("this native layer cannot be made to fail");
  layer->SetFault(method, fault);
}

void Session::CheckLog() {
  const std::scoped_lock lock(errorMutex_);
  if (firstError_ && !errorsAllowed_) Fail("error in the log: {}", *firstError_);
}

}  // namespace ladle::playtest
