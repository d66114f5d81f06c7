// The way to a registered window, from the least set-up that makes its button show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/script.h"
#include "playtest/way.h"

namespace ladle::playtest {

class Session;

class Reach {
 public:
  // Starts the game as the window needs, keeps its save, sets up, finds the way and goes along it. Fails if
  // there is none.
  Reach(Session& session, std::string window);

  const std::vector<WayStep>& Way() const { return way_; }
  // Begins again from the kept save, does `first`, such as choosing a language, and goes along the way.
  void Follow(const std::function<void()>& first = {}) const;

 private:
  void Begin() const;

  Session& session_;
  std::string window_;
  Commands commands_;
  std::vector<Step> setup_;
  std::vector<WayStep> way_;
};

}  // namespace ladle::playtest
