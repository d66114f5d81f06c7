#include "core/records/endless_mgr.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "core/records/beans.h"
#include "core/records/chapter_keys.h"
#include "core/tables/data_city.h"
#include "core/utils/random_utils.h"

namespace ladle::core {

namespace {

constexpr std::string_view kCityBagKey = "RandomCityList";

// Costs grow by each of these for ten steps, and from then on by the last rate.
constexpr float kEarlyGrowthRates[] = {1.2f, 1.15f, 1.1f};
constexpr float kLateGrowthRate = 1.08f;
constexpr double kStepsPerRate = 10;
// Any price times this still fits a big number's mantissa.
constexpr double kLargestCostMultiple = 1e24;

// The cities left in this cycle. When none is left but the one just played, a new cycle begins.
std::vector<int> LoadCityBag(int lastCity) {
  const std::vector<int>& cities = DataMgr::dataCity().NormalCityIds();
  std::vector<int> bag = TryLoadAttribute<std::vector<int>>(kCityBagKey).value_or(cities);
  std::erase_if(bag, [&](int city) { return std::ranges::count(cities, city) == 0; });
  return std::ranges::all_of(bag, [&](int city) { return city == lastCity; }) ? cities : bag;
}

void ForgetEndlessChapter() {
  if (DataMgr::HasChapter()) DataMgr::beanChapter().DeleteEndlessChapterData();
}

}  // namespace

std::string EndlessMgr::CurrentChapterId() {
  return EndlessChapterId(EndlessCount.Get(), EndlessCity.Get(), EndlessScene.Get());
}

void EndlessMgr::StartRandomCity() {
  const int lastCity = EndlessCity.Get();
  std::vector<int> bag = LoadCityBag(lastCity);
  std::vector<int> others = bag;
  std::erase(others, lastCity);
  const int city = others.empty() ? lastCity : Utils::GetRandomElement(others);

  InEndless.Set(1);
  EndlessCity.Set(city);
  EndlessScene.Set(0);
  std::erase(bag, city);
  SaveAttribute(kCityBagKey, bag);
}

void EndlessMgr::NextScene() {
  ForgetEndlessChapter();
  EndlessScene.Set(EndlessScene.Get() + 1);
}

void EndlessMgr::NextRandomCity() {
  ForgetEndlessChapter();
  EndlessCount.Set(EndlessCount.Get() + 1);
  StartRandomCity();
}

float EndlessMgr::GetCostMultiple() {
  // Later cities are dearer to begin with, so they start fewer steps up.
  double steps =
      static_cast<double>(EndlessCount.Get()) + DataMgr::dataCity().GetNormalCityCount() - EndlessCity.Get();
  double multiple = 1;
  for (const double rate : kEarlyGrowthRates) {
    const double taken = std::clamp(steps, 0.0, kStepsPerRate);
    multiple *= std::pow(rate, taken);
    steps -= taken;
  }
  multiple *= std::pow(double{kLateGrowthRate}, std::max(steps, 0.0));
  return static_cast<float>(std::min(multiple, kLargestCostMultiple));
}

}  // namespace ladle::core
