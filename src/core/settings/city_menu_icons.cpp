/*
 * Reads a city's menu pictures from its JSON asset.
 */
#include "core/settings/city_menu_icons.h"

#include <fmt/core.h>

#include "base/json_mapping.h"
#include "engine/runtime/assets.h"

namespace ladle::core {

// Boost.Describe exposes just the members listed here, so a new field must be added to the list.
BOOST_DESCRIBE_STRUCT(MenuIcon, (), (name, sceneId, icons))
BOOST_DESCRIBE_STRUCT(CityMenuIcons, (), (menuIcons))

CityMenuIcons LoadCityMenuIcons(int cityId) {
  const auto text = engine::Assets().Read(fmt::format("GameAsset/CityMenuIcons_{}.json", cityId));
  return text ? base::FromJson<CityMenuIcons>(*text) : CityMenuIcons();
}

}  // namespace ladle::core
