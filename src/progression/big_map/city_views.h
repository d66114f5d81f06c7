// The views that show a city as an island with its name.
#pragma once

#include <functional>
#include <string>

#include "shell/windows/view.h"

namespace ladle::progression {

// Its template has an image "imgCityIcon" and a label "tCityName".
class CityIsland : public shell::View {
 public:
  void ShowCity(int cityId);
  void ShowEndlessMode();
  // `name` is asked again whenever the language changes.
  void Show(const std::string& picture, std::function<std::string()> name);
};

// The big map's header: the city being played, between those before and after it.
class ItemBigMapCityCtr : public shell::View {
 protected:
  void OnCreate() override;

 private:
  void ShowNeighbours();
};

// One end of the flight. Attribute: isNextCity, true for the destination.
class ItemFlyingCityCtr : public CityIsland {
 protected:
  void Load(const engine::Attributes& attributes) override { isNextCity_ = attributes.Bool("isNextCity"); }
  void OnStart() override;

 private:
  bool isNextCity_ = false;
};

}  // namespace ladle::progression
