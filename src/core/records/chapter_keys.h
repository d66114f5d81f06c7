// The names under which restaurants are stored. A restaurant's value is an object with one member: its id.
#pragma once

#include <string>

#include <fmt/core.h>

namespace ladle::core {

inline std::string ChapterId(int cityId, int sceneId) { return fmt::format("{}_{}", cityId, sceneId); }

// Each endless round has restaurants of its own.
inline std::string EndlessChapterId(int count, int cityId, int sceneId) {
  return fmt::format("{}_{}_{}", count, cityId, sceneId);
}

inline std::string ChapterKey(const std::string& chapterId) { return "BeanChapter" + chapterId; }

}  // namespace ladle::core
