#include "playtest/way.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ranges>

#include "base/text.h"
#include "engine/ui/toggle.h"
#include "engine/view/groups.h"
#include "playtest/gestures.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace ladle::playtest {
namespace {

constexpr int kDeepest = 4;
constexpr int kMostTaps = 900;
// The screen has settled once what can be tapped on it has stood still this long.
constexpr double kStillSeconds = 0.5;
// Where the way begins, a window may be on its way by itself, as some follow a start or a purchase.
constexpr double kFirstLookSeconds = 3;
constexpr double kLongestSettling = 8;
constexpr int kBackPresses = 3;

// What opens a page outside the game.
constexpr std::string_view kWaysOut[] = {"btPrivacy", "btService"};

// Buttons that lead back to where the player came from, tried last.
constexpr std::string_view kWaysBack[] = {"btClose", "ImgShieldBg", "btCancel", "btBack", "btExit"};

std::string Lower(std::string_view text) {
  std::string lower;
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsInWorld(const engine::Node& node) { return node.GetInParents<engine::Canvas>() == nullptr; }

// What can be tapped outside the world, which moves on by itself. Two screens alike are one place.
std::string ScreenOf(const Sight& sight) {
  std::vector<std::string> paths;
  for (const Sight::Tappable& each : sight.Tappables()) {
    if (!IsInWorld(*each.node)) paths.push_back(each.node->Path());
  }
  std::ranges::sort(paths);
  std::string screen;
  for (const std::string& path : paths) screen += path + '\n';
  return screen;
}

// "SummerPassWindow" is about "summer" and "pass". Short words such as "in" say little.
std::vector<std::string> WordsOf(std::string_view window) {
  constexpr std::size_t kShortest = 3;
  if (window.ends_with("Window")) window.remove_suffix(std::string_view("Window").size());
  std::vector<std::string> words;
  for (const char c : window) {
    if (words.empty() || std::isupper(static_cast<unsigned char>(c))) words.emplace_back();
    words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  std::erase_if(words, [](const std::string& word) { return word.size() < kShortest; });
  return words;
}

// How likely a tap on it is to lead to the window, judged by names.
int Likelihood(const engine::Node& node, const std::vector<std::string>& words) {
  constexpr int kOwnName = 4;
  constexpr int kAbove = 1;
  constexpr int kBack = -6;
  constexpr int kWorld = -2;
  // A tab shows more without leaving the window.
  constexpr int kTab = 1;
  const std::string name = Lower(node.Name());
  const std::string path = Lower(node.Path());
  int score = 0;
  for (const std::string& word : words) {
    if (name.find(word) != name.npos) {
      score += kOwnName;
    } else if (path.find(word) != path.npos) {
      score += kAbove;
    }
  }
  const auto leadsBack = [&node](std::string_view back) { return node.Name().starts_with(back); };
  if (std::ranges::any_of(kWaysBack, leadsBack)) score += kBack;
  if (IsInWorld(node)) score += kWorld;
  if (node.Get<engine::Toggle>()) score += kTab;
  return score;
}

// The shortest name that `tap` takes to the node: its own, or with an ancestor's, or its whole path.
std::string ShortName(const Sight& sight, const engine::Node& node) {
  const auto isOnly = [&](const std::string& name) {
    const std::vector<engine::Node*> visible = sight.Visible(name);
    return visible.size() == 1 && visible.front() == &node;
  };
  if (isOnly(node.Name())) return node.Name();
  for (const engine::Node* above = node.Parent(); above; above = above->Parent()) {
    if (std::string name = above->Name() + "/" + node.Name(); isOnly(name)) return name;
  }
  return node.Path();
}

// Runs frames until the window shows, or the screen has settled.
bool Settle(Session& session, std::string_view window, double stillSeconds = kStillSeconds) {
  const double start = session.Elapsed();
  double stillSince = start;
  std::string screen;
  for (;;) {
    const Sight sight;
    if (!sight.Visible(window).empty()) return true;
    // Nothing to tap is a screen still on its way, such as a loading one.
    if (std::string now = ScreenOf(sight); now != screen || now.empty()) {
      screen = std::move(now);
      stillSince = session.Elapsed();
    } else if (session.Elapsed() - stillSince >= stillSeconds) {
      return false;
    }
    if (session.Elapsed() - start >= std::max(kLongestSettling, stillSeconds)) return false;
    session.Frame();
  }
}

class Search {
 public:
  Search(Session& session, std::string_view window, const WayHints& hints, const Beginning& begin)
      : session_(session), window_(window), words_(WordsOf(window)), strict_(hints.strict), begin_(begin) {
    for (const std::string& word : base::Split(hints.about, ' ')) {
      if (!word.empty()) words_.push_back(Lower(word));
    }
  }

  std::optional<std::vector<WayStep>> Find() {
    begin_();
    if (Settle(session_, window_, kFirstLookSeconds)) return way_;
    for (int depth = 1; depth <= kDeepest; ++depth) {
      seen_.clear();
      if (From(depth)) return way_;
    }
    return std::nullopt;
  }

  int Taps() const { return taps_; }

 private:
  // Taps the first thing of that path that can be tapped now.
  std::optional<WayStep> TapAt(const std::string& path) {
    if (path.empty()) {
      PressBack(session_);
      return WayStep{};
    }
    const Sight sight;
    for (const Sight::Tappable& each : sight.Tappables()) {
      if (each.node->Path() != path) continue;
      WayStep step{path, ShortName(sight, *each.node)};
      Tap(session_, each.point);
      return step;
    }
    return std::nullopt;
  }

  // The likeliest first, and of those what the last tap brought; of several alike, such as the rows of a
  // list, the first alone. Past the beginning, the last tap of a way is one that the names or the tap before
  // speak for.
  std::vector<std::string> Choices(const std::string& before, bool isLast) const {
    constexpr int kNew = 2;
    struct Choice {
      std::string path;
      int likelihood;
    };
    std::vector<Choice> choices;
    for (const Sight::Tappable& each : Sight().Tappables()) {
      std::string path = each.node->Path();
      const bool leaves = std::ranges::count(kWaysOut, each.node->Name());
      if (leaves || EndsTheRun(*each.node) || std::ranges::count(choices, path, &Choice::path)) continue;
      const bool isNew = !IsInWorld(*each.node) && before.find(path + '\n') == before.npos;
      const int likelihood = Likelihood(*each.node, words_) + (isNew ? kNew : 0);
      if (!before.empty() && isLast && likelihood <= 0) continue;
      choices.push_back({std::move(path), likelihood});
    }
    std::ranges::stable_sort(choices, std::ranges::greater(), &Choice::likelihood);
    std::vector<std::string> paths;
    paths.reserve(choices.size() + 1);
    for (Choice& choice : choices) paths.push_back(std::move(choice.path));
    paths.emplace_back();
    return paths;
  }

  bool From(int depth, const std::string& before = {}) {
    const std::string screen = ScreenOf(Sight());
    if (const auto seen = seen_.find(screen); seen != seen_.end() && seen->second >= depth) return false;
    seen_[screen] = depth;
    for (const std::string& path : Choices(before, depth == 1)) {
      if (++taps_ > kMostTaps) Fail("no way to {} within {} taps", window_, kMostTaps);
      std::optional<WayStep> step = TapAt(path);
      if (!step) continue;
      way_.push_back(std::move(*step));
      if (Settle(session_, window_)) return true;
      if (depth > 1 && ScreenOf(Sight()) != screen && From(depth - 1, screen)) return true;
      way_.pop_back();
      ReturnTo(screen);
    }
    return false;
  }

  // By the back key if it will do; otherwise from the start, along the way so far.
  void ReturnTo(const std::string& screen) {
    for (int press = 0; !strict_ && press < kBackPresses && ScreenOf(Sight()) != screen; ++press) {
      PressBack(session_);
      Settle(session_, window_);
    }
    if (!strict_ && ScreenOf(Sight()) == screen) return;
    begin_();
    Settle(session_, window_, kFirstLookSeconds);
    for (const WayStep& step : way_) {
      TapAt(step.path);
      Settle(session_, window_);
    }
  }

  Session& session_;
  std::string window_;
  std::vector<std::string> words_;
  bool strict_;
  const Beginning& begin_;
  std::vector<WayStep> way_;
  // The depth to which each screen has been tried.
  std::map<std::string, int> seen_;
  int taps_ = 0;
};

}  // namespace

std::vector<WayStep> FindWay(Session& session, std::string_view window, const WayHints& hints,
                             const Beginning& begin) {
  Search search(session, window, hints, begin);
  if (std::optional<std::vector<WayStep>> way = search.Find()) return std::move(*way);
  Fail("no way to {} within {} taps, none deeper than {}", window, search.Taps(), kDeepest);
}

void FollowWay(Session& session, const std::vector<WayStep>& way, std::string_view window,
               const Beginning& begin) {
  begin();
  bool shows = Settle(session, window, kFirstLookSeconds);
  for (const WayStep& step : way) {
    if (step.path.empty()) {
      PressBack(session);
    } else {
      // What the last tap set going, such as an ad, may take longer than the screen stood still.
      session.WaitUntil([&step] { return Sight().PointOn(step.name).has_value(); }, kLongestSettling);
      Tap(session, Aim(session, step.name));
    }
    shows = Settle(session, window);
  }
  if (!shows) Fail("the way no longer leads to {}", window);
}

}  // namespace ladle::playtest
