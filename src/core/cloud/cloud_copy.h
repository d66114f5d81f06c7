// A save that has come back from the cloud. One exists only if all of it can be applied.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/date_time.h"
#include "base/json.h"
#include "core/numbers/long3.h"

namespace ladle::core {

class CloudCopy {
 public:
  // Nothing, with the reason in the log, if a value is bad or this game lacks the copy's restaurant.
  static std::optional<CloudCopy> Parse(std::string_view json);

  // What the save choice shows.
  int City() const { return city_; }
  int Scene() const { return scene_; }
  std::int64_t Gems() const { return gems_; }
  Long3 Gold() const { return gold_; }
  // The zero date if the copy does not say.
  base::DateTime SavedAt() const;
  // The endless mode's city, or -1 if the copy does not say.
  int Endless() const;
  // By city, then scene, then gems. A tie goes to the copy.
  bool IsNewerThanLocal() const;

  // Writes the copy over the local save, loads its records and its chapter, and uploads the result. What
  // belongs to the week in which the copy was made is left as it is in another week, or if the copy does not
  // say when it was made; the challenge's list likewise outside the challenge that was drawn when it was
  // made.
  void Apply() const;

 private:
  // None where the copy does not say.
  base::DateTime MadeAt() const;
  bool IsOfThisWeek() const;
  bool IsOfThisChallenge() const;

  // Throws base::FormatError.
  explicit CloudCopy(base::Json values);

  base::Json values_;
  int city_ = 0;
  int scene_ = 0;
  std::int64_t gems_ = 0;
  Long3 gold_;
};

}  // namespace ladle::core
