// How cities and restaurants are named and pictured. One that the tables lack has no name and no picture.
#pragma once

#include <string>

namespace ladle::progression {

std::string CityName(int cityId);
std::string CityPicture(int cityId);
std::string EndlessPicture();

// Of the city being played. A restaurant that is not open yet is "coming soon".
std::string SceneTitle(int sceneId);
std::string ScenePicture(int sceneId);
// "2-4": the city or the endless round, and the restaurant. An event's restaurants are just counted.
std::string SceneNumber(int sceneId);

}  // namespace ladle::progression
