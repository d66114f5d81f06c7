// What the game may know about the machine that it runs on.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "engine/math/screen.h"

namespace ladle::engine {

struct DeviceInfo {
  std::string productName = "Little Ladle";
  std::string version = "0.0.0";
  std::string system = "Linux";
  std::string model = "PC";
  std::string language = "en";  // ISO 639-1
  std::string region = "US";    // ISO 3166-1
  std::string dataFolder;       // empty when nothing is kept on disk
  bool networkReachable = true;
  Rect safeArea = kScreenRect;  // in screen space
  // The pixels that the design canvas covers, and how densely the display sets them. Without a window, those
  // of a phone.
  Vec2 screenPixels = kScreenSize;
  float dotsPerInch = 400;
};

// The date and time: the machine's, or a set one that runs with the frame loop's real clock.
class WallClock {
 public:
  base::DateTime UtcNow() const;
  base::DateTime LocalNow() const;

  // Seconds from some fixed moment. They pass while the game or the machine sleeps, and changing the date
  // does not move them.
  double Uptime() const;

  // A set clock knows no time zone.
  void Set(base::DateTime now);
  // Lets time pass on a set clock while the game stands still.
  void Skip(double seconds) { skipped_ += seconds; }

 private:
  std::optional<base::DateTime> atUptimeZero_;
  double skipped_ = 0;
};

// The running game's.
DeviceInfo& Device();
WallClock& Clock();

}  // namespace ladle::engine
