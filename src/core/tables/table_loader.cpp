/*
 * Turns a table's path into its JSON text by reading the asset and unpacking it, and builds the
 * paths of the restaurants' own tables.
 */
#include "core/tables/table_loader.h"

#include "base/gzip.h"
#include "base/log.h"
#include "engine/runtime/assets.h"

namespace ladle::core {

std::string ReadTableText(std::string_view path, std::string_view rowName) {
  const std::string file = fmt::format("Datas/{}.json.gz", path);
  const std::optional<std::string> bytes = engine::Assets().Read(file);
  if (!bytes) {
    base::LogError("The game's assets lack the table {}", file);
    throw TableError(fmt::format("'{}'not found", rowName));
  }
  return base::Gunzip(*bytes);
}

std::string ChapterTablePath(int cityId, int sceneId, std::string_view rowName) {
  // City 2, scene 3 and row "Food" give "DataChapter_2_3/Food", to which ReadTableText adds the
  // folder and the ending.
  return fmt::format("DataChapter_{}_{}/{}", cityId, sceneId, rowName);
}

void ReportMissingRow(std::string_view rowName) {
  base::LogError("The table '{}' lacks a row that was asked for", rowName);
}

}  // namespace ladle::core
