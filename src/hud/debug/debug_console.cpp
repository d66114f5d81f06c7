/*
 * Collects log entries from whichever thread writes them and paints them in Update. Hear turns an
 * entry into a coloured line and stores it under the mutex; Update takes a copy through TakeNews
 * and sets the texts from it. The flag isShown links the two: storing or clearing lowers it,
 * taking a copy raises it, so frames without news paint nothing.
 */
#include "hud/debug/debug_console.h"

#include <utility>

#include "core/requests/requests.h"
#include "core/requests/screen_requests.h"
#include "engine/text/markup.h"

namespace ladle::hud {
namespace {

constexpr std::size_t kLinesKept = 60;
constexpr std::size_t kLongestLine = 240;

// The length is counted in bytes: if a three-byte character fills bytes 239 to 241, the cut moves
// back from 240 to 239 and drops it whole.
std::string ConsoleLine(base::LogLevel level, std::string_view message) {
  if (message.size() > kLongestLine) {
    // Not in the middle of a character.
    std::size_t end = kLongestLine;
    while (end > 0 && (message[end] & 0xC0) == 0x80) --end;
    message = message.substr(0, end);
  }
  // Some entries carry colour tags of their own.
  const std::string plain = engine::ParseMarkup(message, 1).text;
  const char* color = level == base::LogLevel::Error     ? "#FF8F78"
                      : level == base::LogLevel::Warning ? "#FFCF3F"
                                                         : "#EDF3F3";
  return fmt::format("<color={}>{}</color>\n", color, engine::EscapeMarkup(plain));
}

}  // namespace

void DebugConsole::OnCreate() {
  logHook_.emplace([this](base::LogLevel level, std::string_view message) { Hear(level, message); });
  Keep(core::HandleRequest<core::DebugConsoleRequest>(
      [this](const core::DebugConsoleRequest& request) { SetActive(request.show); }));
  OnClick("btConsole", [this] { SetShown("viewLog", !Find("viewLog").IsActive()); });
  OnClick("btClearLog", &DebugConsole::Clear);
}

void DebugConsole::Hear(base::LogLevel level, std::string_view message) {
  const std::scoped_lock lock(mutex_);
  // Newest first, so the oldest line drops off the back; the counts go on rising past the lines
  // kept.
  heard_.lines.push_front(ConsoleLine(level, message));
  if (heard_.lines.size() > kLinesKept) heard_.lines.pop_back();
  if (level == base::LogLevel::Warning) ++heard_.warnings;
  if (level == base::LogLevel::Error) ++heard_.errors;
  heard_.isShown = false;
}

void DebugConsole::Clear() {
  const std::scoped_lock lock(mutex_);
  // Also lowers isShown, so the next Update paints the empty log and zero counts.
  heard_ = {};
}

// A copy, as showing it may itself write to the log.
std::optional<DebugConsole::Heard> DebugConsole::TakeNews() {
  const std::scoped_lock lock(mutex_);
  if (std::exchange(heard_.isShown, true)) return std::nullopt;
  return heard_;
}

void DebugConsole::Update() {
  const std::optional<Heard> news = TakeNews();
  if (!news) return;
  std::string log;
  for (const std::string& line : news->lines) log += line;
  SetText("tLog", log);
  SetText("tCounts", fmt::format("Log <color=#FFCF3F>{}</color> <color=#FF8F78>{}</color>", news->warnings,
                                 news->errors));
}

}  // namespace ladle::hud
