// The dishes that are pictured for each restaurant of a city.
#pragma once

#include <string>
#include <vector>

namespace ladle::core {

struct MenuIcon {
  std::string name;
  int sceneId = 0;
  std::vector<std::string> icons;
};

struct CityMenuIcons {
  std::vector<MenuIcon> menuIcons;  // by scene
};

// Empty for a city that has no such asset.
CityMenuIcons LoadCityMenuIcons(int cityId);

}  // namespace ladle::core
